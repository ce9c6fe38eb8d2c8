// The runtime check before an installation: a saver program whose shared library is not
// on this machine is named, one the setup brings along is not.
#include <gtest/gtest.h>

#include "SetupFixture.h"
#include "tools/vexilsetup/RuntimeCheck.h"

namespace vexil {
namespace {

// The fake saver with its C++ library renamed to one that exists nowhere.
std::string SaverNeedingAMissingLibrary() {
    std::string bytes = test::FakeSaverBytes();
    const std::string from = "libstdc++.so.6", to = "libvexilnone.6";
    for (size_t at; (at = bytes.find(from)) != std::string::npos;)
        bytes.replace(at, from.size(), to);
    return bytes;
}

class RuntimeCheckTest : public test::SetupWorldTest {
  protected:
    std::vector<MissingLibrary> missingFor(const test::ScriptParts& parts) {
        source_ = ReadSetupSource(parts.payload());
        return MissingRuntimeLibraries(MakeSetupPlan(source_, DefaultAppFolder(source_)));
    }
    SetupSource source_;
};

TEST_F(RuntimeCheckTest, AMissingLibraryOfTheSaverIsNamedUnlessTheSetupBringsIt) {
    test::ScriptParts parts = test::RealBuildLike();
    EXPECT_TRUE(missingFor(parts).empty());

    parts.files[0].files[0].bytes = SaverNeedingAMissingLibrary();
    const auto missing = missingFor(parts);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].soname, "libvexilnone.6");

    parts.files.push_back(
        {"Source:\"/x/libvexilnone.6\"; DestDir: \"{sys}\\\"", {{"libvexilnone.6", "lib"}}});
    EXPECT_TRUE(missingFor(parts).empty());
}

TEST_F(RuntimeCheckTest, AMissingLibraryOfTheIdleAgentIsNamedToo) {
    test::ScriptParts parts = test::RealBuildLike();
    parts.files.push_back({"Source:\"/x/vexil-idle\"; DestDir: \"{sys}\\\"; flags: sharedfile",
                           {{"vexil-idle", SaverNeedingAMissingLibrary()}}});
    const auto missing = missingFor(parts);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].soname, "libvexilnone.6");
}

}  // namespace
}  // namespace vexil
