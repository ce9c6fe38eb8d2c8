/*
 * Runs an external installer compiler as a child process and collects its messages over a local
 * socket that the builder listens on. start opens the server at the private socket path, passes
 * that path in the environment, and launches the compiler. The first connection is read through
 * reader_: progress messages are emitted as they come, and any other kind ends the run. finish,
 * guarded by done_, ends the run at most once: on a final message, on unreadable data, on a
 * failure to listen, or when the process ends after the remaining bytes have been drained. retire
 * deletes the object once the process has stopped.
 */
#include "builder/CompilerRun.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcessEnvironment>

namespace vexil {

namespace {

// How long the bytes a finished compiler left in its connection are waited for.
constexpr int kDrainMilliseconds = 2000;

QString pathText(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

}  // namespace

CompilerRun::CompilerRun(QObject* parent) : QObject(parent) {
    // UserAccessOption restricts the socket to the user running the builder.
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &CompilerRun::acceptConnection);
    connect(&process_, &QProcess::finished, this, &CompilerRun::processEnded);
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // A process that never started emits no finished signal, so only this error is routed to
        // processEnded.
        if (error == QProcess::FailedToStart) processEnded();
    });
}

CompilerRun::~CompilerRun() {
    // The server is closed first, so no connection is accepted while the process is killed; the
    // wait lasts at most one second.
    server_.close();
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(1000);
    }
}

void CompilerRun::start(const std::filesystem::path& compiler, const std::filesystem::path& script,
                        const std::filesystem::path& bundle) {
    const std::filesystem::path socketFile = BuilderSocketPath();
    const QString socketPath = pathText(socketFile);
    // A bare name would make Qt listen in /tmp: only the private runtime folder will do.
    const bool privateFolder = socketFile.is_absolute();
    // Removing a stale socket file keeps listen from failing because the address is taken.
    if (privateFolder) QLocalServer::removeServer(socketPath);  // left by a crashed builder
    if (!privateFolder || !server_.listen(socketPath)) {
        const QString error =
            privateFolder ? server_.errorString() : tr("no private runtime folder");
        // Reported from the event loop, like every other result.
        QMetaObject::invokeMethod(
            this,
            [this, error] {
                finish(kCompilerFailed, tr("The builder cannot listen for the compiler: ") + error);
            },
            Qt::QueuedConnection);
        return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The compiler is handed the socket path through this variable.
    environment.insert(kBuilderSocketVariable, socketPath);
    process_.setProcessEnvironment(environment);
    // The compiler's output goes straight to the builder's own standard output and error; nothing
    // is read through QProcess.
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    process_.setWorkingDirectory(pathText(script.parent_path()));
    QStringList arguments;
    // The arguments are "--bundle <bundle> <script>", or only "<script>" when no bundle is given.
    if (!bundle.empty()) arguments << QStringLiteral("--bundle") << pathText(bundle);
    process_.start(pathText(compiler), arguments << pathText(script));
}

void CompilerRun::retire() {
    // When the process still runs, deletion waits for its finished signal.
    if (process_.state() == QProcess::NotRunning)
        deleteLater();
    else
        connect(&process_, &QProcess::finished, this, &QObject::deleteLater);
}

// The compiler connects once; any further connection is no compiler of this run.
void CompilerRun::acceptConnection() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        // Only the first connection is kept; later ones, and any that arrive after the run ended,
        // are aborted.
        if (socket_ || done_) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket_ = socket;
        // Reparenting ties the socket's lifetime to this object.
        socket->setParent(this);
        connect(socket, &QLocalSocket::readyRead, this, &CompilerRun::readMessages);
        // Reading at once catches bytes that arrived before readyRead was connected.
        readMessages();
    }
}

void CompilerRun::readMessages() {
    if (!socket_ || done_) return;
    const QByteArray bytes = socket_->readAll();
    reader_.feed(std::string_view(bytes.constData(), size_t(bytes.size())));
    // The loop stops when reader_ has no further message or once finish has run, so no message is
    // emitted after the final one.
    while (!done_) {
        std::optional<CompilerMessage> next = reader_.next();
        if (!next) break;
        const QString text = QString::fromStdString(next->text);
        if (next->kind == kCompilerProgress)
            emit message(next->kind, text);
        else
            finish(next->kind, text);
    }
    // The broken state is checked only after every complete message has been taken.
    if (!done_ && reader_.broken())
        finish(kCompilerFailed, tr("The compiler's messages could not be read."));
}

// Whatever the compiler wrote before it ended may still wait in the connection, or the
// connection itself may not be accepted yet: read all of it before deciding.
void CompilerRun::drainConnection() {
    if (!socket_ && server_.isListening()) {
        bool timedOut = false;
        // The process can end before the event loop has accepted the connection; a zero timeout
        // polls once without blocking.
        server_.waitForNewConnection(0, &timedOut);
        acceptConnection();
    }
    if (!socket_) return;
    QElapsedTimer waited;
    waited.start();
    readMessages();
    // Reading continues while connected, within a 2000 ms total budget; each wait gets only the
    // time left, e.g. 500 ms after 1500 ms have passed.
    while (!done_ && socket_ && socket_->state() == QLocalSocket::ConnectedState &&
           waited.elapsed() < kDrainMilliseconds &&
           socket_->waitForReadyRead(kDrainMilliseconds - int(waited.elapsed())))
        readMessages();
    // This last read picks up anything still buffered when the socket disconnected or the time ran
    // out.
    readMessages();
}

void CompilerRun::processEnded() {
    if (done_) return;
    drainConnection();
    // A final message drained from the connection wins over the exit status; after it, nothing
    // more is reported.
    if (done_) return;
    // Without a final message the run fails, even on a normal exit with code 0.
    if (process_.error() == QProcess::FailedToStart)
        finish(kCompilerFailed,
               tr("The installer compiler could not be started: ") + process_.errorString());
    else if (process_.exitStatus() == QProcess::CrashExit)
        finish(kCompilerFailed, tr("The installer compiler ended abnormally."));
    else
        finish(kCompilerFailed, tr("The installer compiler ended without a result "
                                   "(exit code %1).")
                                    .arg(process_.exitCode()));
}

void CompilerRun::finish(quint32 kind, const QString& text) {
    // Because of done_, a later call, e.g. from processEnded after a final message, emits nothing;
    // closing and aborting stop any further input.
    if (done_) return;
    done_ = true;
    server_.close();
    if (socket_) socket_->abort();
    emit message(kind, text);
}

}  // namespace vexil
