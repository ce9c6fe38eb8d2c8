#pragma once
// The builder's own four savers ("Image Saver(Orvane).scr" and its siblings, the names the
// settings give) in the system folder, where "Set as Desktop Screensaver" and the display
// settings look for them. Each is the builder program itself under a saver name, which
// picks the kind it runs.

#include "app/Startup.h"

namespace vexil::desktop {

// Puts each of the four savers that is missing from Folders::system(): a symbolic link to
// the program `g.executablePath` resolves to, else (a file system without links) a copy
// written under a temporary name, then renamed, mode 0755. Does nothing for a created
// saver. Errors are ignored: a read-only or full disk leaves the savers missing.
void PutBuilderSavers(const StartupGlobals& g) noexcept;

}  // namespace vexil::desktop
