#pragma once
// TQRNOLEDrop: makes a widget a target for drag and drop from other programs (file
// managers, browsers, editors) and reports what was dropped as plain values: file names,
// a link, a piece of HTML, or text.
//
// What a drag offers is looked at on every move, in this order: a link (a browser's
// address that is not a local file), local files, HTML, text, a picture. The first found
// decides the proposed action (link for a link, copy for the rest) and what the drop
// reports. A drag offering none of them is refused. Acceptance depends on what the drag
// offers, not on which signals are connected; a picture is accepted but never reported.
//
// Threading: main thread. Ownership: a QObject child of its owner; it does not own the
// target widget.

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QDragMoveEvent;
class QDropEvent;

namespace vexil {

class TQRNOLEDrop : public QObject {
    Q_OBJECT
  public:
    explicit TQRNOLEDrop(QObject* owner = nullptr);
    ~TQRNOLEDrop() override;

    // The widget that receives drops (none: nothing is accepted). For a scroll area (a
    // list) its viewport receives them too.
    void setTargetControl(QWidget* target);
    QWidget* TargetControl() const { return target_; }

  signals:
    // Only connected signals are read and raised on a drop.
    void OnDropFiles(const QStringList& fileNames);
    void OnDropURL(const QString& url, const QString& title);
    void OnDropHTML(const QString& url, const QStringList& htmlLines, const QString& selectedText);
    void OnDropText(const QString& text);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void watch(QWidget* widget, bool on);
    void dragOver(QDragMoveEvent* event);
    void drop(QDropEvent* event);

    QPointer<QWidget> target_;
    QPointer<QWidget> viewport_;
};

}  // namespace vexil
