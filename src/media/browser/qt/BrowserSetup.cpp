/*
 * Prepares the embedded Chromium engine once per process and builds the single shared profile.
 * PrepareBrowserEngine only sets environment variables and the scene graph's graphics API, so it
 * must run before the engine starts. BrowserProfile calls it first, then marks the profile as
 * made. From then on RegisterPageScheme refuses new schemes. Two file-level flags carry this order
 * between the three functions.
 */
#include "media/browser/qt/BrowserSetup.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlScheme>

#include <X11/Xlib.h>

namespace vexil {

namespace {

// Guards PrepareBrowserEngine so that a repeated call does not append the Chromium flags a second
// time.
bool g_prepared = false;
// Set once the profile exists; after that RegisterPageScheme returns false without registering
// anything.
bool g_profileMade = false;

// Direct rendering needs DRI2 or DRI3 on the X server; without either, GL would be a slow
// software emulation at best.
bool hasDirectRendering() {
    // Without a QGuiApplication, or on a platform other than X11, there is no display, so the
    // answer is no direct rendering.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) return false;
    int opcode = 0, event = 0, error = 0;
    return XQueryExtension(display, "DRI3", &opcode, &event, &error) ||
           XQueryExtension(display, "DRI2", &opcode, &event, &error);
}

void addChromiumFlags(const QByteArray& flags) {
    // Appends to any flags the environment already holds, separated by a space, instead of
    // replacing them.
    QByteArray all = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!all.isEmpty()) all += ' ';
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", all + flags);
}

// Settings every page shares; the per-page options (scripts, images, scroll bars) are
// the saver's.
void applySafeSettings(QWebEngineSettings* s) {
    // Local pages may read local files but may not reach remote addresses.
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    s->setAttribute(QWebEngineSettings::AllowRunningInsecureContent, false);
    s->setAttribute(QWebEngineSettings::AllowGeolocationOnInsecureOrigins, false);
    s->setAttribute(QWebEngineSettings::AllowWindowActivationFromJavaScript, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanPaste, false);
    s->setAttribute(QWebEngineSettings::ScreenCaptureEnabled, false);
    s->setAttribute(QWebEngineSettings::WebRTCPublicInterfacesOnly, true);
    s->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, false);
    s->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    s->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    s->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    s->setAttribute(QWebEngineSettings::ErrorPageEnabled, true);
}

}  // namespace

void PrepareBrowserEngine() {
    if (g_prepared) return;
    g_prepared = true;
    // This takes effect only because it is set before the engine starts; an effective user id of 0
    // is root.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (!hasDirectRendering()) {
        addChromiumFlags("--disable-gpu --disable-gpu-compositing");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
}

QWebEngineProfile* BrowserProfile() {
    // The lambda runs on the first call only, as a function-local static; every later call returns
    // the same pointer.
    static QWebEngineProfile* profile = [] {
        PrepareBrowserEngine();
        g_profileMade = true;
        // A profile built without a storage name is off the record, and parenting it to the
        // application object ties its lifetime to that object.
        auto* p = new QWebEngineProfile(QCoreApplication::instance());  // off the record
        p->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        p->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        p->setSpellCheckEnabled(false);
        applySafeSettings(p->settings());
        return p;
    }();
    return profile;
}

bool RegisterPageScheme(const QByteArray& name) {
    if (g_profileMade) return false;
    // A scheme already registered under this name counts as success, so a second call registers
    // nothing and still returns true.
    if (QWebEngineUrlScheme::schemeByName(name).name() == name) return true;
    QWebEngineUrlScheme scheme(name);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
    return true;
}

}  // namespace vexil
