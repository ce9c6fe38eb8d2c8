#pragma once
// The saver program, started full screen ("PATH /s") and ended by SIGTERM, then SIGKILL
// when it has not gone a few seconds later. On Wayland it runs through XWayland: the
// savers are X11 programs (the video saver embeds its player by X11 window id).

#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>
#include <filesystem>
#include <memory>

namespace vexil::idle {

class SaverProcess : public QObject {
    Q_OBJECT
  public:
    explicit SaverProcess(std::filesystem::path program);
    ~SaverProcess() override;

    // False (with the reason in `error`) when the program could not be started.
    bool start(QString& error);
    void stop();
    bool running() const;

  signals:
    // The saver ended; `byItself` unless we stopped it.
    void exited(bool byItself);

  private:
    void finished();
    void killNow();

    std::filesystem::path program_;
    std::unique_ptr<QProcess> process_;
    QTimer killTimer_;
    bool stopping_ = false;
};

}  // namespace vexil::idle
