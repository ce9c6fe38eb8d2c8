/*
 * Checks and changes the screensaver password through a plugin library loaded at run time. Both
 * public functions use loadPlugin, which tries the candidate paths in order and then the library
 * search path. VerifyPassword first reads the per-user desktop setting and loads the plugin only
 * when a password is in use. Whenever the plugin or its function cannot be found, verification
 * lets the saver end.
 */
#include "app/Password.h"

#include "platform/Folders.h"
#include "platform/Library.h"
#include "platform/Registry.h"

namespace vexil {

namespace {

using VerifyFunction = int (*)(uint64_t window);
using ChangeFunction = int (*)(const char* provider, uint64_t window, uint32_t, uint32_t);

// The first candidate that loads wins.
std::unique_ptr<Library> loadPlugin() {
    for (const auto& candidate : PasswordPluginCandidates())
        if (auto library = Library::load(candidate)) return library;
    return Library::loadFromSearchPath(kPasswordPlugin);
}

}  // namespace

std::vector<std::filesystem::path> PasswordPluginCandidates() {
    return {Folders::system() / kPasswordPlugin,
            Folders::executablePath().parent_path() / kPasswordPlugin};
}

bool VerifyPassword(uint64_t window, const std::function<void(bool)>& setCursorVisible) {
    auto key = Registry::openKey(RegistryRoot::CurrentUser, "Control Panel\\desktop");
    // No key, or no such value, means no password is in use.
    if (!key || !key->valueExists("ScreenSaveUsePassword")) return true;
    auto inUse = key->readInteger("ScreenSaveUsePassword");
    if (!inUse || *inUse == 0) return true;

    // The cursor is shown only around the plugin's dialog.
    if (setCursorVisible) setCursorVisible(true);
    bool mayEnd = true;
    if (auto plugin = loadPlugin()) {
        if (auto verify = plugin->function<VerifyFunction>("VerifyScreenSavePwd"))
            mayEnd = verify(window) != 0;
    }
    if (setCursorVisible) setCursorVisible(false);
    return mayEnd;
}

int RunPasswordChange(uint64_t parentWindow) {
    auto plugin = loadPlugin();
    if (!plugin) return -1;
    auto change = plugin->function<ChangeFunction>("PwdChangePasswordA");
    // The last two arguments are always passed as zero.
    return change ? change("SCRSAVE", parentWindow, 0, 0) : -1;
}

}  // namespace vexil
