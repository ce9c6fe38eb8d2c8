#pragma once
// The package that brings a shared library, named as each package manager names it.
// Qt-free.

#include <string>

#include "OsRelease.h"

namespace vexil {

struct PackageName {
    std::string name;    // what the install command takes; empty when none is known
    bool known = false;  // a package name; otherwise `name` is a capability the manager
                         // resolves itself (dnf, zypper), or empty
};

// Debian and its derivatives: Debian 12's names (later releases keep them as virtual
// packages). Fedora and Arch: from a table of what our programs need. dnf and zypper
// install any library by its capability "libfoo.so.1()(64bit)", which is given where
// the table has no name (openSUSE always: its package names carry versions). pacman has
// no such form: unknown there.
PackageName PackageFor(PackageManager manager, const std::string& soname);

}  // namespace vexil
