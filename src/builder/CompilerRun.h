#pragma once
// One run of the installer compiler for the builder window: the compiler is started as a
// child process (argument list, no shell) with the path of a local socket in
// VEXIL_BUILDER_SOCKET, and its framed messages (build/CompilerMessages.h) come back as
// `message` signals: any number of progress lines, then exactly one result.
//
// A compiler that cannot start, ends without a result, or sends a stream that is no frames
// yields a failure result of its own, so a run always ends with one. After its result a
// run stops listening and emits nothing more.
//
// Threading: main thread; the signals are emitted from the event loop.

#include <QLocalServer>
#include <QObject>
#include <QPointer>
#include <QProcess>

#include <filesystem>

#include "build/CompilerMessages.h"

class QLocalSocket;

namespace vexil {

class CompilerRun : public QObject {
    Q_OBJECT
  public:
    explicit CompilerRun(QObject* parent = nullptr);
    ~CompilerRun() override;

    // Starts `compiler SCRIPT` in the script's folder; returns at once.
    // `bundle`: the saver's bundle folder for the compiler's "--bundle", or empty.
    void start(const std::filesystem::path& compiler, const std::filesystem::path& script,
               const std::filesystem::path& bundle = {});
    bool finished() const { return done_; }
    // Hands the object over to its own end: deleted once the compiler process has ended.
    void retire();

  signals:
    // kind: kCompilerProgress, kCompilerSucceeded or a failure kind.
    void message(quint32 kind, const QString& text);

  private:
    void acceptConnection();
    void readMessages();
    void processEnded();
    void drainConnection();
    void finish(quint32 kind, const QString& text);

    QLocalServer server_;
    QProcess process_;
    QPointer<QLocalSocket> socket_;
    CompilerMessageReader reader_;
    bool done_ = false;
};

}  // namespace vexil
