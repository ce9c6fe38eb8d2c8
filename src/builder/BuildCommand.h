#pragma once
// `vexilpro --build PROJECT [--kind image|flash|video|web] --output SETUP`: builds a setup
// program from a project file (or a settings file, the same format) without a window, so
// it also runs without a display. The project is only read; the builder's own settings
// file is not touched. The compiler runs as a child process whose output goes straight to
// this program's stdout and stderr.
//
// Qt-free: no application object is created.

#include <string>
#include <vector>

namespace vexil {

// args: the arguments after "--build". Returns the exit code: 0 only when the compiler
// succeeded and the setup program exists; otherwise the reason is on stderr.
int RunBuildCommand(const std::vector<std::string>& args);

}  // namespace vexil
