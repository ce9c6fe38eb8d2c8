#pragma once
// One installer build up to the compiler: names, the built settings file with the packed
// content, the licence and readme texts, the installer script "temp.iss" and, for the
// image and video savers, their bundle "bundle/" (build/bundle/SaverBundle.h) in the work
// folder. The builder window and the command line both call BuildInstallerScript and then
// start the compiler on `scriptFile`.

#include <filesystem>
#include <string>
#include <vector>

#include "build/BuildInputs.h"
#include "build/ScriptText.h"

namespace vexil {

struct BuildResult {
    BuildNames names;
    std::vector<PackEntry> files;  // the content files, as the script lists them
    std::vector<std::string> script;
    std::filesystem::path scriptFile;  // work folder + "temp.iss"
    std::vector<std::string> leftOut;  // ticked items whose files are not there
    // The saver's bundle for the compiler ("--bundle"); empty for kinds without one.
    std::filesystem::path bundleFolder;
};

// Throws BuildError with a message for the user; the script is then not written.
BuildResult BuildInstallerScript(const BuildInputs& in);

// Whether the saver of `kind` carries its libraries. The web and Flash savers do not:
// Qt WebEngine with its process and resources would weigh a hundred megabytes, so they use
// the system's Qt, and the setup names the packages to install.
bool CarriesBundle(SaverKind kind);

// The progress line that tells of an item the build left out.
std::string LeftOutLine(const std::string& item);

}  // namespace vexil
