#pragma once
// The setup program's command line. Qt-free.
//
//   <setup>.run [--silent] [--dir FOLDER]   install (FOLDER replaces the proposed folder)
//   unins000 [--silent]                     uninstall (the program's name decides)
//   <any> --uninstall [--silent]            uninstall with the log beside the program
//   <any> --help
//   ... --setup-file FILE                   the payload (and the uninstaller's log) of FILE
//                                           instead of the running program's (the pages
//                                           program, which the setup file starts)

#include <optional>
#include <string>
#include <vector>

namespace vexil {

struct SetupCommandLine {
    bool uninstall = false;
    bool silent = false;
    bool help = false;
    std::optional<std::string> folder;
    std::optional<std::string> setupFile;
};

// `arguments` without the program; `programName` is the name it was started under.
// Throws std::invalid_argument naming an unknown or incomplete option.
SetupCommandLine ParseSetupCommandLine(const std::vector<std::string>& arguments,
                                       const std::string& programName);

extern const char* const kSetupUsage;

}  // namespace vexil
