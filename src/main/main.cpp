// One entry for every program; the build fixes which one this is.
#include "main/ProgramEntry.h"

int main(int argc, char** argv) {
#ifdef VEXIL_CREATED_SAVER_KIND
    const vexil::ProgramRole role{true, vexil::SaverKind::VEXIL_CREATED_SAVER_KIND};
#else
    const vexil::ProgramRole role{false, std::nullopt};
#endif
    return vexil::ProgramEntry(argc, argv, role);
}
