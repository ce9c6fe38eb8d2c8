#pragma once
// TWebFullscreenForm: the web saver's window. It shows the pages of the Web list one after
// another in an embedded browser (TEmbeddedWB), each for "WebInterval" seconds after it
// has finished loading; a page still loading after "WebMaxInterval" seconds is skipped,
// and so is a page whose renderer ends early (too much memory, a crash).
// Background music plays while the window shows. A status bar at the bottom, shown when
// "WebShowStatus" is set, carries the status text and the page title.
//
// The browser is made and configured at every show and destroyed at close; the current
// page survives, so a window shown again goes on after the page last shown.
//
// Threading: main thread. Ownership: the window owns its browser, timers and music.

#include <QPointer>
#include <QTimer>

#include <memory>

#include "media/web/PageTimer.h"
#include "saverwindow/qt/SaverForm.h"

class QLabel;

namespace vexil {

class SaverMusic;
class TEmbeddedWB;

class TWebFullscreenForm : public SaverForm {
    Q_OBJECT
  public:
    explicit TWebFullscreenForm(StartupGlobals& globals);
    ~TWebFullscreenForm() override;

    bool OpenedByBuilder = false;
    QTimer Timer1;  // the page timer, 100 ms

    TEmbeddedWB* Browser() const;
    const PageCycle& Cycle() const { return cycle_; }
    QString StatusText() const;
    bool StatusVisible() const;
    int ClosedDialogs() const { return closedDialogs_; }
    int RefusedPopups() const { return refusedPopups_; }

  protected:
    bool sameMonitor() const override { return globals_.settings.WebSameMonitor != 0; }
    ExitCursor exitCursor() const override { return ExitCursor::LeftToCheck; }
    void startContent() override;
    void stopContent() override;

  private:
    TEmbeddedWB* CreateBrowser(TEmbeddedWB* existing);
    void ConfigureBrowser(TEmbeddedWB* browser);
    void destroyBrowser();
    void Timer1Timer();
    void NextPage();
    void IE1NewWindow2(bool* cancel);
    void IE1ShowDialog() { ++closedDialogs_; }
    void IE1StatusTextChange(const QString& text);
    void IE1DocumentComplete();
    void PageEnded();

    QPointer<TEmbeddedWB> browser_;
    QLabel* StatusBar1 = nullptr;
    std::unique_ptr<SaverMusic> music_;
    PageCycle cycle_;
    int closedDialogs_ = 0;
    int refusedPopups_ = 0;
};

}  // namespace vexil
