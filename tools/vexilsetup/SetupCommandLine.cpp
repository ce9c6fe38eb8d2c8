/*
 * Turns the setup's arguments into a SetupCommandLine. Uninstalling is chosen by the program's
 * file name or by --uninstall. --dir and --setup-file take the argument after them. Anything else,
 * including either of those two without a value, throws invalid_argument naming the option.
 */
#include "SetupCommandLine.h"

#include <filesystem>
#include <stdexcept>

#include "platform/UninstallerFiles.h"

namespace vexil {

const char* const kSetupUsage =
    "Usage: setup [--silent] [--dir FOLDER]   install\n"
    "       unins000 [--silent]               uninstall\n"
    "       setup --uninstall [--silent]      uninstall with the log beside the program\n"
    "  --silent   no pages and no questions; the reason of a failure goes to stderr\n"
    "  --setup-file FILE   the setup file to read (the uninstaller: its log beside FILE)\n";

SetupCommandLine ParseSetupCommandLine(const std::vector<std::string>& arguments,
                                       const std::string& programName) {
    SetupCommandLine line;
    // Only the last path component counts, so a started path such as "/some/folder/unins000" also
    // uninstalls.
    line.uninstall = std::filesystem::path(programName).filename() == kUninstallerName;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--silent")
            line.silent = true;
        else if (argument == "--uninstall")
            line.uninstall = true;
        else if (argument == "--help" || argument == "-h")
            line.help = true;
        else if (argument == "--dir" && i + 1 < arguments.size())
            line.folder = arguments[++i];
        else if (argument == "--setup-file" && i + 1 < arguments.size())
            line.setupFile = arguments[++i];
        else
            throw std::invalid_argument("unknown option: " + argument);
    }
    // Checked after the loop, so the order of --dir and --uninstall makes no difference, and an
    // uninstaller started by name refuses --dir too.
    if (line.uninstall && line.folder)
        throw std::invalid_argument("--dir is for installing, not with an uninstall");
    return line;
}

}  // namespace vexil
