#pragma once
// The embedded browser's set-up, done once per process before the first page exists.
//
// PrepareBrowserEngine sets the engine's start-up switches: Chromium's sandbox is turned
// off only when the process runs as root (it refuses to start there otherwise), and pages
// are drawn in software when the X server offers no direct rendering (Xvfb, Xephyr, VNC).
// BrowserProfile is the one profile every page uses: off the record (no cache, cookies or
// history on disk, no downloads) with settings that keep pages apart from the machine.
//
// Threading: main thread, after the QApplication exists. Ownership: the profile belongs to
// the application object.

class QByteArray;
class QWebEngineProfile;

namespace vexil {

void PrepareBrowserEngine();
QWebEngineProfile* BrowserProfile();

// Registers a scheme of our own whose pages are served by a QWebEngineUrlSchemeHandler:
// a secure, CORS-enabled scheme with a host part, so that its pages may fetch their own
// files (WebAssembly included) and nothing on disk. The engine reads its scheme list once,
// when the first profile or page is made: call this before that, ideally before the
// QApplication exists. Later calls are ignored (false).
bool RegisterPageScheme(const QByteArray& name);

}  // namespace vexil
