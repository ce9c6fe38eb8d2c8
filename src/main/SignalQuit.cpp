#include "main/SignalQuit.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>

namespace vexil {

namespace {

int g_signalPipe[2] = {-1, -1};
// The first termination signal, kept also when it comes while the loop is already ending.
volatile sig_atomic_t g_received = 0;

void onSignal(int signal) {
    // Only async-signal-safe work here: the event loop reads the pipe.
    if (g_received == 0) g_received = signal;
    char byte = 1;
    [[maybe_unused]] ssize_t n = write(g_signalPipe[1], &byte, 1);
}

}  // namespace

void QuitOnTerminationSignals(QWidget* mainWindow) {
    if (g_signalPipe[0] < 0 && pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, qApp);
    QPointer<QWidget> window(mainWindow);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [window] {
        char buffer[16];
        while (read(g_signalPipe[0], buffer, sizeof buffer) > 0) {
        }
        // Closing runs the window's own clean-up; a window living inside a foreign window
        // is no top-level window to Qt, so its close alone would not end the loop.
        if (window) window->close();
        QApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

int ReceivedTerminationSignal() {
    return g_received;
}

void EndBySignal(int signal) {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
    _exit(128 + signal);  // not reached: the default action of both signals ends the process
}

}  // namespace vexil
