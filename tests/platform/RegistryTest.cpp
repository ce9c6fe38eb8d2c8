/*
 * Exercises the registry: keys are opened or created under a root, string and integer values keep
 * their types, names and paths match without regard to case, and deleting a key removes its
 * subtree. Each test works in a fresh fixture folder, where the current user's hive is the file
 * HKCU.ini in the registry folder. Keys from createKey, or from openKey with false, take writes,
 * while a plain openKey gives a read-only key. The last test forks writers to show that processes
 * share one hive and that concurrent writes all arrive.
 */
#include "platform/Registry.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Folders.h"
#include "support/TempFolder.h"

namespace vexil {
namespace {

using test::inChild;
using test::TempFolderTest;
// Short names that match the Windows root key names.
constexpr auto HKCU = RegistryRoot::CurrentUser;
constexpr auto HKLM = RegistryRoot::LocalMachine;

using RegistryTest = TempFolderTest;

TEST_F(RegistryTest, ValuesRoundTripWithTheirTypes) {
    auto key = Registry::createKey(HKCU, "Software\\Quendrel\\My Saver");
    ASSERT_TRUE(key);
    // The empty name stands for the key's default value.
    EXPECT_TRUE(key->writeString("", "/home/u/My Saver"));
    EXPECT_TRUE(key->writeString("Padded", "  blanks kept  "));
    EXPECT_TRUE(key->writeInteger("ScreenSaveUsePassword", 1));
    EXPECT_TRUE(key->writeInteger("Negative", -2));

    auto back = Registry::openKey(HKCU, "Software\\Quendrel\\My Saver");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->readString(""), "/home/u/My Saver");
    EXPECT_EQ(back->readString("Padded"), "  blanks kept  ");
    EXPECT_EQ(back->readInteger("ScreenSaveUsePassword"), 1);
    EXPECT_EQ(back->readInteger("Negative"), -2);
    // A value of the other type does not read, as on Windows.
    EXPECT_EQ(back->readInteger(""), std::nullopt);
    EXPECT_EQ(back->readString("Negative"), std::nullopt);
    EXPECT_EQ(back->readString("Missing"), std::nullopt);
    // Value names match regardless of case.
    EXPECT_TRUE(back->valueExists("negative"));
    EXPECT_FALSE(back->valueExists("Missing"));
    // Read-only keys take no writes; the hive holds only what was written before.
    EXPECT_FALSE(back->writeInteger("Other", 3));
    EXPECT_FALSE(back->deleteValue("Negative"));
    // Nothing was written under the local machine root, so the same path does not open there.
    EXPECT_FALSE(Registry::openKey(HKLM, "Software\\Quendrel\\My Saver"));

    // Deleting matches the name without regard to case. A second delete finds nothing and fails.
    EXPECT_TRUE(key->deleteValue("NEGATIVE"));
    EXPECT_FALSE(key->deleteValue("Negative"));
    // The read-only handle sees the deletion made through the other handle.
    EXPECT_FALSE(back->valueExists("Negative"));
}

// Refused inputs: a name with '=' or a leading blank, a line break in a value or a path, and a
// path made only of separators.
TEST_F(RegistryTest, ValuesTheHiveCannotHoldAreRefused) {
    auto key = Registry::createKey(HKCU, "Control Panel\\desktop");
    ASSERT_TRUE(key);
    EXPECT_FALSE(key->writeString("a=b", "x"));
    EXPECT_FALSE(key->writeString(" padded", "x"));
    EXPECT_FALSE(key->writeString("Name", "two\nlines"));
    EXPECT_FALSE(Registry::createKey(HKCU, "\\\\"));
    EXPECT_FALSE(Registry::createKey(HKCU, "a\nb"));
}

TEST_F(RegistryTest, KeyPathsAreNormalisedAndCaseInsensitive) {
    // Leading, trailing and doubled backslashes are dropped, so this creates the three-level path,
    // and each parent along it exists as a key.
    ASSERT_TRUE(Registry::createKey(HKCU, "\\Software\\\\Quendrel\\VexilPro\\"));
    for (const char* path : {"Software\\Quendrel\\VexilPro", "\\software\\quendrel\\vexilpro",
                             "SOFTWARE\\QUENDREL\\VEXILPRO\\", "Software", "software\\Quendrel"})
        EXPECT_TRUE(Registry::keyExists(HKCU, path)) << path;
    // A key name is not matched by a shorter key whose name is its prefix.
    EXPECT_FALSE(Registry::keyExists(HKCU, "Software\\Quendrel\\Vexil"));
    EXPECT_FALSE(Registry::openKey(HKCU, "Software\\Other"));
    EXPECT_FALSE(Registry::keyExists(HKLM, "Software"));
    EXPECT_TRUE(std::filesystem::exists(Folders::registry() / "HKCU.ini"));
}

// Deleting A removes A and all its sub-keys but leaves the sibling AB, whose name merely starts
// with A.
TEST_F(RegistryTest, DeleteKeyRemovesItsSubKeysOnly) {
    ASSERT_TRUE(Registry::createKey(HKCU, "Software\\Quendrel\\A\\Sub\\Deeper"));
    ASSERT_TRUE(Registry::createKey(HKCU, "Software\\Quendrel\\AB"));
    auto held = Registry::openKey(HKCU, "Software\\Quendrel\\A", false);
    ASSERT_TRUE(held);

    EXPECT_TRUE(Registry::deleteKey(HKCU, "software\\quendrel\\a"));
    EXPECT_FALSE(Registry::keyExists(HKCU, "Software\\Quendrel\\A"));
    EXPECT_FALSE(Registry::keyExists(HKCU, "Software\\Quendrel\\A\\Sub\\Deeper"));
    EXPECT_TRUE(Registry::keyExists(HKCU, "Software\\Quendrel\\AB"));
    EXPECT_TRUE(Registry::keyExists(HKCU, "Software\\Quendrel"));
    // A second delete of the same key fails because the key is gone.
    EXPECT_FALSE(Registry::deleteKey(HKCU, "Software\\Quendrel\\A"));
    // A handle to a deleted key takes no values (and does not bring the key back).
    EXPECT_FALSE(held->writeString("x", "y"));
    EXPECT_FALSE(Registry::keyExists(HKCU, "Software\\Quendrel\\A"));
}

TEST_F(RegistryTest, ProcessesSeeEachOthersWritesAndLoseNone) {
    auto key = Registry::createKey(HKCU, "Software\\Quendrel\\Shared");
    ASSERT_TRUE(key);
    ASSERT_TRUE(key->writeInteger("Parent", 1));
    // The child reads the parent's value through its own handle and adds one of its own. Its exit
    // code, 1 or 2, tells which step failed.
    ASSERT_TRUE(inChild([] {
        auto k = Registry::openKey(HKCU, "Software\\Quendrel\\Shared", false);
        if (!k || k->readInteger("Parent") != 1) return 1;
        return k->writeString("Child", "from child") ? 0 : 2;
    }));
    // The open key reads the child's value, and its next write keeps it.
    EXPECT_EQ(key->readString("Child"), "from child");
    ASSERT_TRUE(key->writeInteger("Parent", 2));
    // A fresh handle reads what is on disk, so it confirms that both values were stored, not only
    // held in memory.
    auto reopened = Registry::openKey(HKCU, "Software\\Quendrel\\Shared");
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->readString("Child"), "from child");
    EXPECT_EQ(reopened->readInteger("Parent"), 2);

    // Many writers at once: every value arrives.
    auto name = [](int c, int i) {
        return std::string("v").append(std::to_string(c)).append("_").append(std::to_string(i));
    };
    constexpr int kChildren = 4;
    pid_t pids[kChildren];
    // Four children each write 20 values at once, and any failure exits with 1.
    for (int c = 0; c < kChildren; ++c) {
        pids[c] = fork();
        if (pids[c] == 0) {
            auto k = Registry::openKey(HKCU, "Software\\Quendrel\\Shared", false);
            for (int i = 0; i < 20; ++i)
                if (!k || !k->writeInteger(name(c, i), i)) _exit(1);
            _exit(0);
        }
    }
    // Every child must have exited with 0 before the values are read.
    for (pid_t pid : pids) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    for (int c = 0; c < kChildren; ++c)
        for (int i = 0; i < 20; ++i) EXPECT_EQ(reopened->readInteger(name(c, i)), i);
}

}  // namespace
}  // namespace vexil
