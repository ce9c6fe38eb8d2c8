#pragma once
// The setup's pages are a Qt program of their own, vexil-setup-pages, so that the setup file
// itself starts on any machine. It is looked for in this order:
//   1. installing: in the setup file's bundle ("runtime/vexil-runtime/bin/..."), with the
//      libraries beside it, all unpacked into a private temporary folder;
//      uninstalling: in the bundle installed under {sys} (vexil-runtime/bin/...);
//   2. beside the running program (the build tree, and the package, which install the two
//      programs side by side).
// Without it, or where it cannot start, the setup asks in the terminal. Qt-free.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/BundleLayout.h"
#include "tools/vexilbuild/SetupPayload.h"

namespace vexil {

// A folder only this user can enter (0700), removed with everything in it when the object
// goes. Empty path when it could not be made.
class PrivateTempFolder {
  public:
    PrivateTempFolder();
    ~PrivateTempFolder();
    PrivateTempFolder(const PrivateTempFolder&) = delete;
    PrivateTempFolder& operator=(const PrivateTempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Installing: unpacks the payload's bundle into `temp` (as "vexil-runtime/...") when it
// holds the pages, and returns them there; else the pages beside `programFolder` if there.
std::optional<std::filesystem::path> PagesForSetup(const std::vector<PayloadFile>& payload,
                                                   const std::filesystem::path& temp,
                                                   const std::filesystem::path& programFolder);

// Uninstalling: the pages of the bundle under `systemFolder`, else beside `programFolder`.
std::optional<std::filesystem::path> PagesForUninstall(const std::filesystem::path& systemFolder,
                                                       const std::filesystem::path& programFolder);

// Runs `pages` with `arguments` and waits for it: its exit code (128 + the signal when
// Ctrl+C, SIGTERM or SIGHUP ended it). Nothing when it could not start: it is not a
// program this machine can run, the loader missed a library (the loader's exit code 127),
// or it crashed (Qt ends so when it cannot open the display).
std::optional<int> RunPages(const std::filesystem::path& pages,
                            const std::vector<std::string>& arguments);

// Whether this session has a display to show pages on.
bool HasDisplay();

}  // namespace vexil
