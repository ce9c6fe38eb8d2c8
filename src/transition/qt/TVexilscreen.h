#pragma once
// TVexilscreen: the Qt widget that hosts the transition display component. It is a
// child of its parent window, owns one TCustomVexilscreen and serves as its host: it
// paints the composed frame, runs the pacing thread's synchronised calls on the main
// thread (queued calls to this widget), and forwards size and mouse enter/leave events.
//
// Painting converts only the changed rectangle of the component's frame buffer into a
// persistent 32-bit image in the screen's native layout, so Qt draws it without another
// conversion; the background is never erased first.

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <memory>

#include "transition/core/Vexilscreen.h"
#include "transition/core/VexilscreenHost.h"
#include "transition/qt/QtPictureSupport.h"

namespace vexil {

class TVexilscreen : public QWidget, public VexilscreenHost {
    Q_OBJECT
  public:
    explicit TVexilscreen(QWidget* parent);
    ~TVexilscreen() override;

    // The component: all properties, events and operations.
    TCustomVexilscreen& component() { return *component_; }
    TCustomVexilscreen* operator->() { return component_.get(); }

    // Align = client: follow the parent's client area.
    void setAlignClient(bool on);

    // VexilscreenHost
    Size clientSize() const override;
    bool isAligned() const override { return alignClient_; }
    void setClientSize(Size size) override;
    void invalidate(const Rect& area) override;
    void repaintNow() override;
    void postToMainThread(std::function<void()> call) override;
    void processEvents(int maxWaitMs) override;
    bool isMainThread() const override;
    uint64_t tickCount() const override;
    void waitMs(int ms, Wakeup& wake) override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void convertToImage(const Rect& area);
    void setTransparent(bool on);

    QtCaptionRenderer captions_;
    std::unique_ptr<TCustomVexilscreen> component_;
    QImage image_;
    QRegion pending_;  // invalidated, not yet painted
    bool alignClient_ = false;
    bool transparent_ = false;
};

}  // namespace vexil
