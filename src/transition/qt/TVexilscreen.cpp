#include "transition/qt/TVexilscreen.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QEventLoop>
#include <QPaintEvent>
#include <QPainter>
#include <QThread>
#include <QTimer>

#include <bit>
#include <chrono>
#include <cstring>

#include "transition/core/Wakeup.h"

namespace vexil {

TVexilscreen::TVexilscreen(QWidget* parent) : QWidget(parent) {
    InstallQtPictureLoader();
    setTransparent(false);
    component_ = std::make_unique<TCustomVexilscreen>(*this);
    component_->setCaptionRenderer(&captions_);
    resize(100, 100);
}

TVexilscreen::~TVexilscreen() {
    // The component waits for its pacing thread, which may still call into this host.
    component_.reset();
}

void TVexilscreen::setAlignClient(bool on) {
    if (on == alignClient_) return;
    alignClient_ = on;
    if (QWidget* parent = parentWidget()) {
        if (on) {
            parent->installEventFilter(this);
            setGeometry(parent->rect());
        } else {
            parent->removeEventFilter(this);
        }
    }
}

bool TVexilscreen::eventFilter(QObject* watched, QEvent* event) {
    if (alignClient_ && watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

Size TVexilscreen::clientSize() const {
    return {width(), height()};
}

void TVexilscreen::setClientSize(Size size) {
    resize(size.width, size.height);
}

void TVexilscreen::invalidate(const Rect& area) {
    QRect r(area.left, area.top, area.width(), area.height());
    pending_ += r;
    update(r);
}

void TVexilscreen::repaintNow() {
    if (pending_.isEmpty()) return;
    QRegion region = pending_;
    pending_ = QRegion();
    repaint(region);
}

void TVexilscreen::postToMainThread(std::function<void()> call) {
    // Queued to this widget: dropped if the widget is gone by then.
    QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
}

void TVexilscreen::processEvents(int maxWaitMs) {
    // Waits for events instead of spinning until the time is up.
    QEventLoop loop;
    QTimer::singleShot(std::max(maxWaitMs, 1), &loop, &QEventLoop::quit);
    loop.exec();
}

bool TVexilscreen::isMainThread() const {
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

uint64_t TVexilscreen::tickCount() const {
    using namespace std::chrono;
    return uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void TVexilscreen::waitMs(int ms, Wakeup& wake) {
    wake.waitFor(ms);
}

void TVexilscreen::setTransparent(bool on) {
    transparent_ = on;
    setAttribute(Qt::WA_OpaquePaintEvent, !on);
    setAttribute(Qt::WA_NoSystemBackground, !on);
    image_ = QImage();
    if (component_) component_->Invalidate();
}

namespace {

// One row of 24-bit B, G, R pixels to 32-bit 0xFFRRGGBB. A 4-byte load holds a whole
// pixel and the first byte of the next, which the mask drops; the last pixel is read
// byte by byte so that the load never runs past the row.
void convertRow(const uint8_t* in, uint32_t* out, int count) {
    static_assert(std::endian::native == std::endian::little);
    int x = 0;
    for (; x + 1 < count; ++x, in += 3) {
        uint32_t pixel;
        std::memcpy(&pixel, in, sizeof pixel);
        out[x] = 0xFF000000u | (pixel & 0x00FFFFFFu);
    }
    if (x < count) out[x] = 0xFF000000u | (uint32_t(in[2]) << 16) | (uint32_t(in[1]) << 8) | in[0];
}

}  // namespace

void TVexilscreen::convertToImage(const Rect& area) {
    const Bitmap& frame = component_->FrameBuffer();
    QImage::Format format =
        transparent_ ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (image_.width() != frame.width() || image_.height() != frame.height() ||
        image_.format() != format) {
        image_ = QImage(frame.width(), frame.height(), format);
        // Whatever this conversion leaves out must not show garbage; a whole frame
        // covers everything and needs no fill first.
        if (area != Rect{0, 0, frame.width(), frame.height()}) image_.fill(Qt::black);
    }
    Color key = component_->TransparentColor;
    uint32_t keyPixel =
        0xFF000000u | (uint32_t(RedOf(key)) << 16) | (uint32_t(GreenOf(key)) << 8) | BlueOf(key);
    for (int y = area.top; y < area.bottom; ++y) {
        auto* out = reinterpret_cast<uint32_t*>(image_.scanLine(y)) + area.left;
        convertRow(frame.row(y) + size_t(area.left) * 3, out, area.width());
        if (transparent_) {
            for (int x = 0; x < area.width(); ++x)
                if (out[x] == keyPixel) out[x] = 0;
        }
    }
}

void TVexilscreen::paintEvent(QPaintEvent* event) {
    if (component_->TransparentFrame != transparent_) {
        // The parent must draw beneath us from now on: repaint everything once more.
        setTransparent(component_->TransparentFrame);
        update();
    }
    for (const QRect& r : event->region()) {
        Rect composed = component_->Paint({r.left(), r.top(), r.right() + 1, r.bottom() + 1});
        if (!composed.isEmpty()) convertToImage(composed);
    }
    pending_ -= event->region();
    if (image_.isNull()) return;
    QPainter painter(this);
    if (transparent_) painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (const QRect& r : event->region()) painter.drawImage(r, image_, r);
}

void TVexilscreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    component_->Resized();
}

void TVexilscreen::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    component_->MouseEnter();
}

void TVexilscreen::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    component_->MouseLeave();
}

}  // namespace vexil
