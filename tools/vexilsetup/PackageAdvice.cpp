/*
 * Builds the message the setup shows when a saver's libraries are missing. Each library's soname
 * is looked up with PackageFor for this distribution's package manager. The result is sorted into
 * one of three groups: known packages, other names that still go on the install line, and
 * libraries with no name at all. Known packages and names then join one install command. Libraries
 * with no name get search commands on apt and pacman, or a general hint when the manager is
 * unknown.
 */
#include "PackageAdvice.h"

#include <set>

#include "DistroPackages.h"

namespace vexil {

namespace {

// The command that the package names are appended to; empty for an unknown manager.
const char* installCommand(PackageManager manager) {
    switch (manager) {
        case PackageManager::Apt:
            return "sudo apt install";
        case PackageManager::Dnf:
            return "sudo dnf install";
        case PackageManager::Zypper:
            return "sudo zypper install";
        case PackageManager::Pacman:
            return "sudo pacman -S";
        case PackageManager::Unknown:
            break;
    }
    return "";
}

}  // namespace

std::string MissingLibrariesAdvice(const std::vector<MissingLibrary>& missing,
                                   const OsRelease& os) {
    if (missing.empty()) return {};
    const PackageManager manager = PackageManagerOf(os);
    // A set, so the install line lists each known package once and in sorted order; other names
    // keep the order in which the libraries came.
    std::set<std::string> packages;
    std::vector<std::string> capabilities, unknown;
    std::string message = "These libraries are missing on this computer:\n";
    for (const auto& library : missing) {
        const PackageName package = PackageFor(manager, library.soname);
        message += "  " + library.soname;
        if (package.known) {
            message += " (package " + package.name + ")";
            packages.insert(package.name);
        } else if (!package.name.empty()) {
            // Single quotes keep such a name as one shell word on the install line.
            capabilities.push_back("'" + package.name + "'");
        } else {
            unknown.push_back(library.soname);
        }
        message += "\n";
    }
    // For example, on Apt with libA (package pa) and libB (no name): "  libA (package pa)", "
    // libB", then "  sudo apt install pa", then the apt-file lines for libB.
    if (!packages.empty() || !capabilities.empty()) {
        message += "Install them with:\n  " + std::string(installCommand(manager));
        for (const auto& package : packages) message += " " + package;
        for (const auto& capability : capabilities) message += " " + capability;
        message += "\n";
    }
    if (manager == PackageManager::Apt && !unknown.empty()) {
        message +=
            "Find the package of each other library with:\n"
            "  sudo apt install apt-file && sudo apt update\n";
        for (const auto& soname : unknown) message += "  apt-file search " + soname + "\n";
    }
    if (manager == PackageManager::Pacman && !unknown.empty()) {
        message += "Find the package of each other library with:\n  sudo pacman -Fy\n";
        for (const auto& soname : unknown) message += "  pacman -F " + soname + "\n";
    }
    // With no known manager, the libraries stay named only, above this one general sentence.
    if (manager == PackageManager::Unknown)
        message += "Install the packages that provide them with this system's package manager.\n";
    return message;
}

}  // namespace vexil
