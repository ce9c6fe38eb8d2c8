// The builder: it carries every window, since a copy renamed after a saver kind runs that
// kind of saver.
#include <string_view>

#include "builder/BuildCommand.h"
#include "main/ProgramEntry.h"

int main(int argc, char** argv) {
    // A build from the command line opens no window and needs no display.
    if (argc > 1 && std::string_view(argv[1]) == "--build")
        return vexil::RunBuildCommand(std::vector<std::string>(argv + 2, argv + argc));
    vexil::WindowMakers windows;
    vexil::AddBuilderWindows(windows);
    vexil::AddImageSaverWindows(windows);
    vexil::AddFlashSaverWindows(windows);
    vexil::AddVideoSaverWindows(windows);
    vexil::AddWebSaverWindows(windows);
    return vexil::ProgramEntry(argc, argv, vexil::ProgramRole{false, std::nullopt}, windows);
}
