/*
 * Checks that BundleExclusions reads one library name or * pattern per line, skipping # comments,
 * blank lines and CR LF ends. It also checks that the default list keeps system libraries out of
 * the bundle while Qt, ICU and the other carried ones stay in.
 */
#include "build/bundle/BundleExclusions.h"

#include <gtest/gtest.h>

namespace vexil {
namespace {

TEST(BundleExclusionsTest, NamesPatternsAndComments) {
    const auto list = BundleExclusions::Parse(
        "# heading\n"
        "libc.so.6\n"
        "  libGL.so.1   # driver\r\n"
        "\n"
        "libnvidia-*.so.*\n"
        "   # indented comment\n"
        "libz.so.1");
    EXPECT_EQ(list.patterns(), (std::vector<std::string>{"libc.so.6", "libGL.so.1",
                                                         "libnvidia-*.so.*", "libz.so.1"}));
    EXPECT_TRUE(list.excludes("libGL.so.1"));
    // * matches any run of characters, so libnvidia-*.so.* takes libnvidia-glcore.so.535.
    EXPECT_TRUE(list.excludes("libnvidia-glcore.so.535"));
    EXPECT_TRUE(list.excludes("libz.so.1"));
    // Matching covers the whole name: libc.so.7 and libGL.so differ from the listed names.
    EXPECT_FALSE(list.excludes("libc.so.7"));
    EXPECT_FALSE(list.excludes("libGL.so"));
}

// What every desktop brings stays on the system; what a desktop without Qt lacks is
// carried, also X extension libraries beside the excluded core.
TEST(BundleExclusionsTest, TheDefaultListLeavesTheSystemPartsToTheSystem) {
    const auto& list = BundleExclusions::Default();
    for (const char* system :
         {"libc.so.6", "libm.so.6", "ld-linux-x86-64.so.2", "libstdc++.so.6", "libgcc_s.so.1",
          "libGL.so.1", "libEGL.so.1", "libGLX.so.0", "libX11.so.6", "libxcb.so.1",
          "libfontconfig.so.1", "libfreetype.so.6", "libdbus-1.so.3", "libasound.so.2",
          "libpulse.so.0", "libz.so.1"})
        EXPECT_TRUE(list.excludes(system)) << system;
    for (const char* carried :
         {"libQt6Core.so.6", "libQt6XcbQpa.so.6", "libicuuc.so.72", "libxcb-xkb.so.1",
          "libxkbcommon-x11.so.0", "libmpv.so.2", "libsodium.so.23", "libglib-2.0.so.0"})
        EXPECT_FALSE(list.excludes(carried)) << carried;
}

}  // namespace
}  // namespace vexil
