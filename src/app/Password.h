#pragma once
// The screensaver password: the check before a saver ends and the password change.
// Both come from the password plugin (libvexilpassword.so, exporting VerifyScreenSavePwd
// and PwdChangePasswordA), loaded at run time; without the plugin, or when no password is
// in use, the saver may always end and the change reports -1.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace vexil {

inline constexpr const char* kPasswordPlugin = "libvexilpassword.so";

// Where the plugin is looked for, in order: the system folder, then beside the program.
// After these the library search path is tried.
std::vector<std::filesystem::path> PasswordPluginCandidates();

// True when the saver may end. `setCursorVisible`, when given, shows the cursor for the
// dialog and hides it again afterwards.
bool VerifyPassword(uint64_t window, const std::function<void(bool)>& setCursorVisible = {});
// Runs the plugin's change dialog for `parentWindow`; its result (0 = changed), or -1 when
// the plugin or the function is missing.
int RunPasswordChange(uint64_t parentWindow);

}  // namespace vexil
