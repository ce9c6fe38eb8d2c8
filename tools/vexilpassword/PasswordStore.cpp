/*
 * Keeps the screen saver password as a libsodium password-hash string in the registry layer, and
 * reports or checks it from there. libsodium is initialised on first use.
 */
#include "PasswordStore.h"

#include <sodium.h>

#include <string>

#include "platform/Registry.h"

namespace vexil {

namespace {

// The static runs sodium_init once; if it fails, every later call also returns false.
bool sodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

}  // namespace

bool StoreScreenSaverPassword(std::string_view password) {
    auto key = Registry::createKey(RegistryRoot::CurrentUser, kPasswordKey);
    if (!key) return false;
    // The result of deleteValue is ignored; only the flag write decides the result.
    if (password.empty()) {
        key->deleteValue(kPasswordHashValue);
        return key->writeInteger("ScreenSaveUsePassword", 0);
    }
    if (!sodiumReady()) return false;
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return false;
    // The hash is written before the flag, so a failed flag write returns false with the new hash
    // already stored.
    return key->writeString(kPasswordHashValue, hash) &&
           key->writeInteger("ScreenSaveUsePassword", 1);
}

bool ScreenSaverPasswordStored() {
    auto key = Registry::openKey(RegistryRoot::CurrentUser, kPasswordKey);
    auto hash = key ? key->readString(kPasswordHashValue) : std::nullopt;
    return hash && !hash->empty();
}

bool CheckScreenSaverPassword(std::string_view password) {
    auto key = Registry::openKey(RegistryRoot::CurrentUser, kPasswordKey);
    auto hash = key ? key->readString(kPasswordHashValue) : std::nullopt;
    // An empty stored value counts as no password.
    if (!hash || hash->empty() || !sodiumReady()) return false;
    return crypto_pwhash_str_verify(hash->c_str(), password.data(), password.size()) == 0;
}

}  // namespace vexil
