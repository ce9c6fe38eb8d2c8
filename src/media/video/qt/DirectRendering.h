#pragma once
// The players' questions to the application's X connection: whether the server offers
// direct rendering (DRI3 or DRI2), that is OpenGL on a GPU (a virtual X server, Xvfb, has
// neither: OpenGL there is software), and sending queued requests at once.
//
// Threading: main thread, after the QApplication exists.

namespace vexil {

bool XServerHasDirectRendering();

// Sends the application's queued X requests (a window hidden, say) to the server now,
// rather than when the event loop next runs.
void FlushWindowRequests();

}  // namespace vexil
