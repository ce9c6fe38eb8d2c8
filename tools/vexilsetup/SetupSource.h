#pragma once
// What a setup file carries, read from its payload. The installer compiler writes:
//
//   setup.iss           the installer script as compiled (CR LF lines)
//   license.txt         the licence text, when the script has a LicenseFile directive
//   files/<N>/<name>    the file(s) of the [Files] entry on script line N (1-based): one
//                       file named by the entry's DestName, or the source's own name(s)
//   runtime/<name>      runtime plugins of the saver, put into {sys} only when not there
//                       yet and never uninstalled
//   runtime/vexil-runtime/<path>
//                       the saver's bundle (its libraries, Qt plugins and texts), installed
//                       into {sys} at the same relative path and shared by the savers
//                       installed there
//
// Anything else in the payload, or files of a line that holds no [Files] entry, means the
// setup file does not belong to this program and is refused.
//
// Qt-free.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/vexilbuild/InstallScript.h"
#include "tools/vexilbuild/SetupPayload.h"

namespace vexil {

struct SetupSource {
    std::string scriptText;
    InstallScript script;
    std::optional<std::string> license;
    std::map<int, std::vector<PayloadFile>> entryFiles;  // by [Files] line; names without prefix
    std::vector<PayloadFile> runtimeFiles;               // names without "runtime/"
    std::vector<PayloadFile> bundleFiles;                // names without "runtime/"

    std::string appName() const { return script.directive("appname"); }
    std::string groupName() const { return script.directive("defaultgroupname", appName()); }
};

// Whether a name below "runtime/" is one of the bundle's: "vexil-runtime/...".
bool IsBundleName(const std::string& name);

// Sorts the payload's files by the contract above. Throws SetupError for a script that
// does not read, a missing script or AppName, or a file the contract has no place for.
SetupSource ReadSetupSource(std::vector<PayloadFile> files);

}  // namespace vexil
