#pragma once
// Where the screensaver password lives: an argon2id hash (libsodium's crypto_pwhash_str
// form, salt and parameters included) in the registry layer, value "ScreenSavePwdHash" of
// HKEY_CURRENT_USER "Control Panel\desktop". The password itself is never stored, logged
// or shown.

#include <string_view>

namespace vexil {

inline constexpr const char* kPasswordKey = "Control Panel\\desktop";
inline constexpr const char* kPasswordHashValue = "ScreenSavePwdHash";

// Stores the hash of `password` and marks the password as in use; an empty password
// removes the hash and marks it unused. False when hashing or the registry fails.
bool StoreScreenSaverPassword(std::string_view password);
// True when a hash is stored.
bool ScreenSaverPasswordStored();
// True when `password` matches the stored hash; false when it does not or none is stored.
bool CheckScreenSaverPassword(std::string_view password);

}  // namespace vexil
