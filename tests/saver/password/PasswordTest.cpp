/*
 * These tests cover the password helpers, which keep a hash in the current user's registry key and
 * check entries against it through dialogs when the password plugin sits in the system folder.
 * installPlugin copies the plugin there. DialogDriver answers the next dialog with field values
 * and an accept flag, and counts the dialogs it sees. Each test starts from an empty temporary
 * folder, so the registry and the system folder begin empty.
 */
#include <gtest/gtest.h>

#include "PasswordStore.h"
#include "app/Password.h"
#include "common/DialogDriver.h"
#include "platform/Folders.h"
#include "platform/Registry.h"
#include "support/TempFolder.h"

namespace vexil {
namespace {

class PasswordTest : public test::TempFolderTest {
  protected:
    void installPlugin() {
        std::filesystem::copy_file(PASSWORD_PLUGIN, Folders::system() / kPasswordPlugin);
    }
    // Returns the named value under the password key, or nullopt when the key does not exist.
    static std::optional<std::string> stored(const char* value) {
        auto key = Registry::openKey(RegistryRoot::CurrentUser, kPasswordKey);
        return key ? key->readString(value) : std::nullopt;
    }
    test::DialogDriver driver;
};

TEST_F(PasswordTest, StoresOnlyAnArgon2idHash) {
    ASSERT_TRUE(StoreScreenSaverPassword("correct horse"));
    auto hash = stored(kPasswordHashValue);
    ASSERT_TRUE(hash);
    EXPECT_TRUE(hash->starts_with("$argon2id$"));
    EXPECT_EQ(hash->find("correct horse"), std::string::npos);
    // The plaintext must not reach the registry's backing file either, not only the hash value.
    EXPECT_EQ(readFile(Folders::registry() / "HKCU.ini").find("correct"), std::string::npos);
    EXPECT_TRUE(CheckScreenSaverPassword("correct horse"));
    EXPECT_FALSE(CheckScreenSaverPassword("correct hors"));

    // Storing an empty password removes it, so the empty string never checks as correct.
    ASSERT_TRUE(StoreScreenSaverPassword(""));  // no password any more
    EXPECT_FALSE(ScreenSaverPasswordStored());
    EXPECT_FALSE(CheckScreenSaverPassword(""));
}

// VerifyPassword allows the saver to end without a dialog in three cases: the password is not in
// use, the plugin is missing, or no hash is stored. Without the plugin, RunPasswordChange returns
// -1.
TEST_F(PasswordTest, SaverMayEndWhenNoWorkingCheckExists) {
    EXPECT_TRUE(VerifyPassword(0));  // no "ScreenSaveUsePassword"
    ASSERT_TRUE(StoreScreenSaverPassword("secret"));
    EXPECT_TRUE(VerifyPassword(0));  // in use, but no plugin
    EXPECT_EQ(RunPasswordChange(0), -1);

    installPlugin();
    Registry::createKey(RegistryRoot::CurrentUser, kPasswordKey)->deleteValue(kPasswordHashValue);
    EXPECT_TRUE(VerifyPassword(0));  // in use, nothing to check against
    EXPECT_EQ(driver.dialogsSeen(), 0);
}

TEST_F(PasswordTest, DialogAnswersDecideTheExit) {
    installPlugin();
    ASSERT_TRUE(StoreScreenSaverPassword("secret"));
    std::vector<bool> cursor;
    auto setCursor = [&](bool visible) { cursor.push_back(visible); };

    driver.answer({{"password", "wrong"}});
    EXPECT_FALSE(VerifyPassword(0, setCursor));
    EXPECT_EQ(driver.dialogsSeen(), 1);
    // The cursor callback gets true before the dialog and false after it, so the cursor shows only
    // while the password is asked for.
    EXPECT_EQ(cursor, (std::vector<bool>{true, false}));

    // Even the right password fails when the dialog is cancelled.
    driver.answer({{"password", "secret"}}, false);  // cancelled
    EXPECT_FALSE(VerifyPassword(0));

    driver.answer({{"password", "secret"}});
    EXPECT_TRUE(VerifyPassword(0));
    // dialogsSeen is back to 1 after a new answer(), so the count runs from the last answer.
    EXPECT_EQ(driver.dialogsSeen(), 1);
}

TEST_F(PasswordTest, ChangeAsksTwiceAndStoresTheHash) {
    installPlugin();
    ASSERT_TRUE(StoreScreenSaverPassword("old"));

    driver.answer({{"newPassword", "new one"}, {"confirmPassword", "new two"}});
    // When the two entries differ, the change fails and the old hash stays.
    EXPECT_NE(RunPasswordChange(0), 0);  // entries differ: unchanged
    EXPECT_TRUE(CheckScreenSaverPassword("old"));

    driver.answer({{"newPassword", "new one"}, {"confirmPassword", "new one"}});
    EXPECT_EQ(RunPasswordChange(0), 0);
    EXPECT_TRUE(CheckScreenSaverPassword("new one"));
    EXPECT_FALSE(CheckScreenSaverPassword("old"));
}

}  // namespace
}  // namespace vexil
