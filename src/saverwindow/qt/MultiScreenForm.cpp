/*
 * Mirrors one window onto other monitors. Each TMultiScreenForm watches the mirrored window
 * through an event filter and marks its copy stale on update, paint or resize events. On each
 * timer tick it grabs a fresh pixmap, but only when the copy is stale and the source is visible,
 * then scales that pixmap over its own area. SetMirroredWindow must come before
 * CreateMirrorWindows, which builds one copy per rectangle once, until FreeMirrorWindows deletes
 * them.
 */
#include "saverwindow/qt/MultiScreenForm.h"

#include <QEvent>
#include <QPainter>

namespace vexil {

namespace {

// The QPointer turns null if the mirrored window is deleted, so mirrors created later get no
// dangling pointer.
QPointer<QWidget> g_mirrored;
std::vector<TMultiScreenForm*> g_mirrors;

}  // namespace

TMultiScreenForm::TMultiScreenForm(QWidget* mirrored) : mirrored_(mirrored) {
    setObjectName("MultiScreenForm");
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowDoesNotAcceptFocus);
    // paintEvent covers the whole area itself, painting black while no copy exists yet.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    // Repaints of the mirrored window mark the copy out of date.
    if (mirrored) mirrored->installEventFilter(this);
    Timer1.setInterval(kCopyIntervalMs);
    connect(&Timer1, &QTimer::timeout, this, &TMultiScreenForm::Timer1Timer);
    Timer1.start();
}

TMultiScreenForm::~TMultiScreenForm() {
    if (mirrored_) mirrored_->removeEventFilter(this);
}

bool TMultiScreenForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mirrored_ && (event->type() == QEvent::UpdateRequest ||
                                 event->type() == QEvent::Paint || event->type() == QEvent::Resize))
        dirty_ = true;
    // The watched window's events are only observed, never swallowed.
    return QWidget::eventFilter(watched, event);
}

void TMultiScreenForm::Timer1Timer() {
    // Skips the grab when nothing changed or the source is gone or hidden, keeping the last copy
    // on screen.
    if (!dirty_ || !mirrored_ || !mirrored_->isVisible()) return;
    dirty_ = false;
    copy_ = mirrored_->grab();
    dirty_ = false;  // grabbing paints the mirrored window itself
    update();
}

void TMultiScreenForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (copy_.isNull()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The copy is scaled to fill this window, so a mirror on a monitor of another size stretches
    // it.
    painter.drawPixmap(rect(), copy_);
}

void SetMirroredWindow(QWidget* window) {
    g_mirrored = window;
}

void CreateMirrorWindows(const std::vector<QRect>& monitors) {
    // A second call while mirrors exist does nothing; FreeMirrorWindows must run first to rebuild
    // them.
    if (!g_mirrors.empty()) return;
    g_mirrors.reserve(monitors.size());
    for (const QRect& monitor : monitors) {
        auto* mirror = new TMultiScreenForm(g_mirrored);
        mirror->setGeometry(monitor);
        mirror->show();
        mirror->raise();
        g_mirrors.push_back(mirror);
    }
}

void FreeMirrorWindows() {
    // Each deleted window's destructor also removes its event filter from the mirrored window.
    for (TMultiScreenForm* mirror : g_mirrors) delete mirror;
    g_mirrors.clear();
}

const std::vector<TMultiScreenForm*>& MirrorWindows() {
    return g_mirrors;
}

}  // namespace vexil
