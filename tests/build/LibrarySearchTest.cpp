/*
 * Tests how library folders are read from an ld.so.conf tree kept under a temporary root, and how
 * LibrarySearch::OfSystem puts those folders first and the built-in ones after. Every path in the
 * results carries the root as its prefix, so dir() stands in for "/".
 */
#include "build/bundle/LibrarySearch.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace vexil {
namespace {

namespace fs = std::filesystem;
using Folders = std::vector<fs::path>;

class LibrarySearchTest : public test::TempFolderTest {};

TEST_F(LibrarySearchTest, LdSoConfWithIncludesCommentsAndSeparators) {
    // The include glob, a path followed by a comment, an include given relative to the including
    // file's folder, and an hwcap line that yields no folder.
    writeFile(dir() / "etc/ld.so.conf",
              "include /etc/ld.so.conf.d/*.conf\n"
              "/usr/local/lib # trailing comment\n"
              "include more/extra.conf\n"
              "hwcap 0 nosegneg\n");
    // ':' and ',' both separate folders; a.conf is written later yet its folder comes first, so
    // the glob's files are read in name order.
    writeFile(dir() / "etc/ld.so.conf.d/b.conf", "# Multiarch\n/lib/b1:/lib/b2,/lib/b3\n");
    writeFile(dir() / "etc/ld.so.conf.d/a.conf", "/lib/a\n  \nrelative/ignored\n");
    // Not matched by *.conf, so /lib/never never appears.
    writeFile(dir() / "etc/ld.so.conf.d/a.conf.disabled", "/lib/never\n");
    // Includes itself, so reading it must stop after some depth instead of recursing forever.
    writeFile(dir() / "etc/more/extra.conf", "/opt/extra\ninclude /etc/more/extra.conf\n");

    const Folders folders = LdSoConfFolders(dir(), "/etc/ld.so.conf");
    const Folders first = {dir() / "lib/a", dir() / "lib/b1", dir() / "lib/b2", dir() / "lib/b3",
                           dir() / "usr/local/lib"};
    // Greater rather than equal: at least one /opt/extra must follow the first five folders.
    ASSERT_GT(folders.size(), first.size());
    EXPECT_EQ(Folders(folders.begin(), folders.begin() + 5), first);
    // The file that includes itself is read a few times over, then no more.
    for (size_t i = first.size(); i < folders.size(); ++i)
        EXPECT_EQ(folders[i], dir() / "opt/extra");

    // The system's folders: the configuration's first, then the built-in ones, each once.
    const Folders system = LibrarySearch::OfSystem(dir()).systemFolders();
    ASSERT_GE(system.size(), 11u);
    EXPECT_EQ(system[0], dir() / "lib/a");
    // The repeated /opt/extra shows up once here, at index 5, so the built-in folders begin at
    // index 6.
    EXPECT_EQ(system[5], dir() / "opt/extra");
    EXPECT_EQ(system[6], dir() / "lib/x86_64-linux-gnu");
    EXPECT_EQ(system.back(), dir() / "usr/lib");
}

TEST_F(LibrarySearchTest, NoConfigurationLeavesTheBuiltInFolders) {
    // A missing ld.so.conf gives an empty list, not an error.
    EXPECT_EQ(LdSoConfFolders(dir(), "/etc/ld.so.conf"), Folders{});
    EXPECT_EQ(LibrarySearch::OfSystem(dir()).systemFolders(),
              (Folders{dir() / "lib/x86_64-linux-gnu", dir() / "usr/lib/x86_64-linux-gnu",
                       dir() / "lib64", dir() / "usr/lib64", dir() / "lib", dir() / "usr/lib"}));
}

}  // namespace
}  // namespace vexil
