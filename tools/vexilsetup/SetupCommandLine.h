#pragma once
// The setup program's command line. Qt-free.
//
//   <setup>.run [--silent] [--dir FOLDER]   install (FOLDER replaces the proposed folder)
//   unins000 [--silent]                     uninstall (the program's name decides)
//   <any> --uninstall [--silent]            uninstall with the log beside the program
//   <any> --help

#include <optional>
#include <string>
#include <vector>

namespace vexil {

struct SetupCommandLine {
    bool uninstall = false;
    bool silent = false;
    bool help = false;
    std::optional<std::string> folder;
};

// `arguments` without the program; `programName` is the name it was started under.
// Throws std::invalid_argument naming an unknown or incomplete option.
SetupCommandLine ParseSetupCommandLine(const std::vector<std::string>& arguments,
                                       const std::string& programName);

extern const char* const kSetupUsage;

}  // namespace vexil
