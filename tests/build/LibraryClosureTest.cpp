#include "build/bundle/LibraryClosure.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ElfDynamic.h"
#include "support/ElfImage.h"
#include "support/TempFolder.h"

namespace vexil {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

Names sonamesOf(const std::vector<FoundLibrary>& libraries) {
    Names names;
    for (const FoundLibrary& library : libraries) names.push_back(library.soname);
    return names;
}

bool has(const Names& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

class LibraryClosureTest : public test::TempFolderTest {
  protected:
    fs::path write(const std::string& relative, const test::ElfImage& image) {
        writeFile(dir() / relative, image.bytes());
        return dir() / relative;
    }
    LibrarySearch search() const { return LibrarySearch::OfSystem(dir()); }
};

// A small system in a folder: the program's run path with $ORIGIN, a plugin with an
// old-style DT_RPATH that passes on to what it loads, a configured folder holding a
// 32-bit library of the same name (passed over), excluded libraries whose own needs are
// not followed, and a run path that — as for the loader — does not pass on.
TEST_F(LibraryClosureTest, FindsLibrariesWhereTheLoaderWould) {
    using test::ElfImage;
    writeFile(dir() / "etc/ld.so.conf", "/opt/first\n/usr/lib/x86_64-linux-gnu\n");
    const fs::path program =
        write("app/bin/saver", ElfImage()
                                   .needs({"libA.so.1", "libc.so.6", "libX11.so.6", "libGone.so.3"})
                                   .runpath("$ORIGIN/../lib"));
    write("app/lib/libA.so.1",
          ElfImage().soname("libA.so.1").needs({"libB.so.2", "libOnlyInApp.so.1"}));
    write("app/lib/libOnlyInApp.so.1", ElfImage());
    write("opt/first/libB.so.2", ElfImage().elf32());
    write("usr/lib/x86_64-linux-gnu/libB.so.2", ElfImage().needs({"libC.so.0", "libc.so.6"}));
    write("usr/lib/x86_64-linux-gnu/libC.so.0", ElfImage());
    write("usr/lib/x86_64-linux-gnu/libc.so.6", ElfImage());
    write("usr/lib/x86_64-linux-gnu/libX11.so.6", ElfImage().needs({"libXnowhere.so.1"}));
    const fs::path plugin =
        write("app/plugins/libplug.so", ElfImage().needs({"libD.so.1"}).rpath("${ORIGIN}/../plib"));
    write("app/plib/libD.so.1", ElfImage().needs({"libF.so.1", "libA.so.1"}));
    write("app/plib/libF.so.1", ElfImage());

    const LibraryClosure closure =
        FindLibraryClosure({program, plugin}, search(), BundleExclusions::Default());
    EXPECT_EQ(sonamesOf(closure.bundled),
              (Names{"libA.so.1", "libB.so.2", "libC.so.0", "libD.so.1", "libF.so.1"}));
    EXPECT_EQ(closure.bundled[0].path, dir() / "app/lib/libA.so.1");
    EXPECT_EQ(closure.bundled[1].path, dir() / "usr/lib/x86_64-linux-gnu/libB.so.2");
    EXPECT_EQ(closure.bundled[4].path, dir() / "app/plib/libF.so.1");
    EXPECT_EQ(closure.fromSystem, (Names{"libc.so.6", "libX11.so.6"}));
    EXPECT_EQ(closure.notFound, (Names{"libGone.so.3", "libOnlyInApp.so.1"}));
}

TEST_F(LibraryClosureTest, AProgramThatIsNotElfIsAnError) {
    writeFile(dir() / "saver", "#!/bin/sh\n");
    EXPECT_THROW(FindLibraryClosure({dir() / "saver"}, search(), BundleExclusions::Default()),
                 ElfError);
}

#ifdef QT_PROGRAM
// A real Qt Widgets program with the X11 platform plugin, on this machine's libraries:
// Qt and what Qt needs beyond a desktop's base are carried, the base is not, and
// everything is found.
TEST(LibraryClosureRealTest, AQtProgramCarriesQtButNotTheDesktopBase) {
    const LibraryClosure closure = FindLibraryClosure(
        {QT_PROGRAM, QT_XCB_PLUGIN}, LibrarySearch::OfSystem(), BundleExclusions::Default());
    const Names bundled = sonamesOf(closure.bundled);
    for (const char* carried : {"libQt6Core.so.6", "libQt6Gui.so.6", "libQt6Widgets.so.6",
                                "libQt6XcbQpa.so.6", "libicuuc.so.72", "libxkbcommon-x11.so.0"})
        EXPECT_TRUE(has(bundled, carried)) << carried;
    for (const char* system : {"libc.so.6", "libstdc++.so.6", "libX11.so.6", "libxcb.so.1",
                               "libfontconfig.so.1", "libGL.so.1", "libEGL.so.1"})
        EXPECT_FALSE(has(bundled, system)) << system;
    for (const char* system : {"libc.so.6", "libstdc++.so.6", "libxcb.so.1", "libfontconfig.so.1"})
        EXPECT_TRUE(has(closure.fromSystem, system)) << system;
    EXPECT_EQ(closure.notFound, Names{});
    for (const FoundLibrary& library : closure.bundled)
        EXPECT_TRUE(fs::is_regular_file(library.path)) << library.path;
}
#endif

}  // namespace
}  // namespace vexil
