#pragma once
// Whether the application's X server offers direct rendering (DRI3 or DRI2), that is
// OpenGL on a GPU. A virtual X server (Xvfb) has neither: OpenGL there is software.
//
// Threading: main thread, after the QApplication exists.

namespace vexil {

bool XServerHasDirectRendering();

}  // namespace vexil
