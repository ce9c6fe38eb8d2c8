/*
 * Records X errors in one shared flag while a trap lives; each sync waits for the server's
 * replies, so that errors land under the right handler.
 */
#include "platform/XErrorTrap.h"

namespace vexil {

namespace {

bool g_xError = false;

int recordError(Display*, XErrorEvent*) {
    g_xError = true;
    return 0;
}

}  // namespace

XErrorTrap::XErrorTrap(Display* display) : display_(display) {
    XSync(display_, False);  // errors of earlier requests are not ours
    g_xError = false;
    previous_ = XSetErrorHandler(recordError);
}

XErrorTrap::~XErrorTrap() {
    // Errors still pending reach recordError here rather than the restored handler.
    XSync(display_, False);
    XSetErrorHandler(previous_);
}

bool XErrorTrap::failed() const {
    XSync(display_, False);
    return g_xError;
}

}  // namespace vexil
