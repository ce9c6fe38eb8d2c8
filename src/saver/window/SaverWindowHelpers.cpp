#include "saver/window/SaverWindowHelpers.h"

#include <QPalette>
#include <QWidget>
#include <QWindow>

namespace vexil {

void PaintSolid(QWidget* widget, uint32_t color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

namespace {

// Keeps the embedded window the size of its foreign parent.
class FollowParentSize : public QObject {
public:
    FollowParentSize(QWindow* parent, QWidget* child) : QObject(child), parent_(parent), child_(child) {
        connect(parent, &QWindow::widthChanged, this, &FollowParentSize::resize);
        connect(parent, &QWindow::heightChanged, this, &FollowParentSize::resize);
    }
    void resize() { child_->setGeometry(0, 0, parent_->width(), parent_->height()); }

private:
    QWindow* parent_;
    QWidget* child_;
};

}  // namespace

bool EmbedInForeignWindow(QWidget* widget, uint64_t parent) {
    QWindow* foreign = QWindow::fromWinId(WId(parent));
    if (!foreign) return false;
    widget->setWindowFlag(Qt::FramelessWindowHint);
    widget->winId();  // creates the native window so that it can be reparented
    widget->windowHandle()->setParent(foreign);
    auto* follower = new FollowParentSize(foreign, widget);
    follower->resize();
    widget->show();
    return true;
}

bool ShowSaverWindow(QWidget* widget, uint64_t hostWindow) {
    if (hostWindow != 0) return EmbedInForeignWindow(widget, hostWindow);
    widget->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    widget->showFullScreen();
    widget->activateWindow();
    widget->raise();
    return true;
}

}  // namespace vexil
