// The setup's advice when libraries are missing: which distribution this is (os-release)
// and how its package manager names and installs the packages.
#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "tools/vexilsetup/PackageAdvice.h"

namespace vexil {
namespace {

// Samples of os-release text; some give only ID, others add ID_LIKE, quoted or not, with one or
// more names.
const char* const kDebian =
    "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\n"
    "VERSION_ID=\"12\"\nVERSION_CODENAME=bookworm\nID=debian\n";
const char* const kUbuntu =
    "PRETTY_NAME=\"Ubuntu 24.04.1 LTS\"\nNAME=\"Ubuntu\"\nVERSION_ID=\"24.04\"\n"
    "ID=ubuntu\nID_LIKE=debian\nUBUNTU_CODENAME=noble\n";
const char* const kMint =
    "NAME=\"Linux Mint\"\nVERSION=\"22 (Wilma)\"\nID=linuxmint\nID_LIKE=\"ubuntu debian\"\n";
const char* const kFedora =
    "NAME=\"Fedora Linux\"\nVERSION=\"40 (Workstation Edition)\"\nID=fedora\nVERSION_ID=40\n"
    "PRETTY_NAME=\"Fedora Linux 40 (Workstation Edition)\"\n";
const char* const kRocky = "NAME=\"Rocky Linux\"\nID=\"rocky\"\nID_LIKE=\"rhel centos fedora\"\n";
const char* const kArch =
    "NAME=\"Arch Linux\"\nPRETTY_NAME=\"Arch Linux\"\nID=arch\nBUILD_ID=rolling\n";
const char* const kManjaro = "NAME=\"Manjaro Linux\"\nID=manjaro\nID_LIKE=arch\n";
const char* const kTumbleweed =
    "NAME=\"openSUSE Tumbleweed\"\nID=\"opensuse-tumbleweed\"\nID_LIKE=\"opensuse suse\"\n";
const char* const kLeap =
    "NAME=\"openSUSE Leap\"\nID=\"opensuse-leap\"\nID_LIKE=\"suse opensuse\"\n";
const char* const kAlpine = "NAME=\"Alpine Linux\"\nID=alpine\nVERSION_ID=3.20.0\n";

// Mint, Rocky, Manjaro and the openSUSE variants have IDs unlike the other distributions', so
// their expected managers require ID_LIKE to be taken into account; Alpine and empty text give
// Unknown.
TEST(OsReleaseTest, EachDistributionHasItsPackageManager) {
    const struct {
        const char* text;
        PackageManager manager;
    } cases[] = {
        {kDebian, PackageManager::Apt},     {kUbuntu, PackageManager::Apt},
        {kMint, PackageManager::Apt},       {kFedora, PackageManager::Dnf},
        {kRocky, PackageManager::Dnf},      {kArch, PackageManager::Pacman},
        {kManjaro, PackageManager::Pacman}, {kTumbleweed, PackageManager::Zypper},
        {kLeap, PackageManager::Zypper},    {kAlpine, PackageManager::Unknown},
        {"", PackageManager::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PackageManagerOf(ParseOsRelease(c.text)), c.manager) << c.text;
}

// Expected parsing: comment lines and lines without '=' are skipped, surrounding spaces and CR are
// trimmed, single and double quotes are removed, backslash escapes inside double quotes are
// undone, and ID_LIKE is split on runs of spaces.
TEST(OsReleaseTest, ValuesAreReadAsTheShellWouldReadThem) {
    const OsRelease os = ParseOsRelease(
        "# comment ID=commented\n"
        "  ID='my-os'  \r\n"
        "ID_LIKE=\"first  second\"\n"
        "PRETTY_NAME=\"My \\\"best\\\" OS \\$1\"\n"
        "not a field\n");
    EXPECT_EQ(os.id, "my-os");
    EXPECT_EQ(os.idLike, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(os.prettyName, "My \"best\" OS $1");
}

// An empty root gives an empty ID; usr/lib/os-release is read when it is the only file, and
// etc/os-release wins once it exists.
TEST(OsReleaseTest, ReadFromEtcThenUsrLib) {
    test::TempFolder root;
    EXPECT_EQ(ReadOsRelease(root.path()).id, "");
    root.write("usr/lib/os-release", kFedora);
    EXPECT_EQ(ReadOsRelease(root.path()).id, "fedora");
    root.write("etc/os-release", kArch);
    EXPECT_EQ(ReadOsRelease(root.path()).id, "arch");
}

// One list of missing libraries, told on each kind of distribution: known packages by
// name, the others as dnf's and zypper's capabilities or pacman's file search.
TEST(PackageAdviceTest, TheAdviceForEachDistribution) {
    const std::vector<MissingLibrary> missing = {{"libmpv.so.2", "x"},
                                                 {"libQt6Widgets.so.6", "x"},
                                                 {"libdoesnotexist.so.9", "x"},
                                                 {"libQt6Core.so.6", "x"}};
    // Each %s is filled by list with " (package name)", or with nothing when no package is known;
    // the unknown library has no placeholder.
    const std::string listed =
        "These libraries are missing on this computer:\n"
        "  libmpv.so.2%s\n"
        "  libQt6Widgets.so.6%s\n"
        "  libdoesnotexist.so.9\n"
        "  libQt6Core.so.6%s\n";
    const auto list = [&](const std::string& mpv, const std::string& widgets,
                          const std::string& core) {
        std::string text = listed;
        // find always hits the first %s left, so the three packages fill the lines in the order
        // mpv, widgets, core.
        for (const std::string& package : {mpv, widgets, core})
            text.replace(text.find("%s"), 2, package.empty() ? "" : " (package " + package + ")");
        return text;
    };
    // The install line lists the known packages in sorted order, not in list order; a library
    // without a package gets an apt-file search.
    const std::string kAptAdvice =
        "Install them with:\n  sudo apt install libmpv2 libqt6core6 libqt6widgets6\n"
        "Find the package of each other library with:\n"
        "  sudo apt install apt-file && sudo apt update\n"
        "  apt-file search libdoesnotexist.so.9\n";
    // Fedora turns the unknown library into a capability; zypper names every library as a
    // capability and no package at all; Arch names qt6-base once for both Qt libraries.
    const struct {
        const char* os;
        std::string advice;
    } cases[] = {
        {kDebian, list("libmpv2", "libqt6widgets6", "libqt6core6") + kAptAdvice},
        {kMint, list("libmpv2", "libqt6widgets6", "libqt6core6") + kAptAdvice},
        {kFedora, list("mpv-libs", "qt6-qtbase-gui", "qt6-qtbase") +
                      "Install them with:\n  sudo dnf install mpv-libs qt6-qtbase qt6-qtbase-gui "
                      "'libdoesnotexist.so.9()(64bit)'\n"},
        {kTumbleweed, list("", "", "") +
                          "Install them with:\n  sudo zypper install 'libmpv.so.2()(64bit)' "
                          "'libQt6Widgets.so.6()(64bit)' 'libdoesnotexist.so.9()(64bit)' "
                          "'libQt6Core.so.6()(64bit)'\n"},
        {kArch, list("mpv", "qt6-base", "qt6-base") +
                    "Install them with:\n  sudo pacman -S mpv qt6-base\n"
                    "Find the package of each other library with:\n  sudo pacman -Fy\n"
                    "  pacman -F libdoesnotexist.so.9\n"},
        {kAlpine, list("", "", "") +
                      "Install the packages that provide them with this system's package "
                      "manager.\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MissingLibrariesAdvice(missing, ParseOsRelease(c.os)), c.advice) << c.os;
    // Nothing missing gives empty advice, whatever the distribution.
    EXPECT_EQ(MissingLibrariesAdvice({}, ParseOsRelease(kFedora)), "");
}

}  // namespace
}  // namespace vexil
