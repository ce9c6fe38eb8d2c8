// The plugin's exported entry points, looked up by name at run time.
//
// VerifyScreenSavePwd(window): asks for the password over `window`; non-zero when it is
// right, or when no password is stored (there is nothing to check against).
// PwdChangePasswordA(provider, window, 0, 0): asks for a new password twice and stores
// its hash; 0 when the password was changed.

#include <sodium.h>

#include <cstdint>

#include "PasswordDialogs.h"
#include "PasswordStore.h"

namespace {

void wipe(std::string& secret) {
    sodium_memzero(secret.data(), secret.size());
    secret.clear();
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int VerifyScreenSavePwd(uint64_t window) {
    if (!vexil::ScreenSaverPasswordStored()) return 1;
    std::optional<std::string> typed = vexil::AskPassword(window);
    if (!typed) return 0;
    const bool right = vexil::CheckScreenSaverPassword(*typed);
    wipe(*typed);
    return right ? 1 : 0;
}

extern "C" __attribute__((visibility("default"))) int PwdChangePasswordA(const char*,
                                                                         uint64_t window, uint32_t,
                                                                         uint32_t) {
    std::optional<std::string> typed = vexil::AskNewPassword(window);
    if (!typed) return 1;
    const bool stored = vexil::StoreScreenSaverPassword(*typed);
    wipe(*typed);
    return stored ? 0 : 1;
}
