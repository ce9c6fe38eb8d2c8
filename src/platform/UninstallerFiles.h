#pragma once
// The uninstaller a setup leaves in the saver's folder, and its log beside it. The
// installer script links to the uninstaller, the setup writes both, and the setup program
// started under the uninstaller's name uninstalls with the log beside it.

namespace vexil {

inline constexpr const char* kUninstallerName = "unins000";
inline constexpr const char* kUninstallLogName = "unins000.dat";

}  // namespace vexil
