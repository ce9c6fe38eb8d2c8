/*
 * Holds the running flag in one file-local bool, false until SetSaverRunning sets it.
 */
#include "platform/SaverRunning.h"

namespace vexil {

namespace {
bool g_saverRunning = false;
}

void SetSaverRunning(bool running) {
    g_saverRunning = running;
}

bool SaverRunning() {
    return g_saverRunning;
}

}  // namespace vexil
