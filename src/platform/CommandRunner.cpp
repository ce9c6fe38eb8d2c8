/*
 * Runs outside programs with posix_spawnp. Spawn gives the child /dev/null as input, a pipe or
 * /dev/null as output, and default signal handling. `run` alternates non-blocking waits with short
 * reads of the pipe until the child has exited and its output has ended, or the deadline kills it.
 * `start` leaves reaping to a detached thread. `available` looks for an executable regular file on
 * PATH.
 */
#include "CommandRunner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <thread>

#include "platform/Text.h"

// Passed to posix_spawnp, so the child gets this process's environment.
extern char** environ;

namespace vexil {

namespace {

// The vector points into `program` and `words`, so both must outlive it. It is argv[0] = program,
// then each word, then a null end.
std::vector<char*> ArgumentVector(const std::string& program, std::vector<std::string>& words) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    return argv;
}

// Spawns with stdin from /dev/null and stdout to `outFd` (or /dev/null when -1).
bool Spawn(const std::string& program, std::vector<std::string> args, int outFd, pid_t& pid) {
    // No spawn is tried for an empty name.
    if (program.empty()) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (outFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // The child starts with default signal handling, whatever this process ignores.
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attributes, &all);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    auto argv = ArgumentVector(program, args);
    // posix_spawnp returns its error instead of setting errno, and `pid` is only meaningful when
    // it returns 0.
    int rc = ::posix_spawnp(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0;
}

// `done` is true once the child is reaped or waitpid fails, so the caller stops waiting. The code
// is the exit status only for a normal exit, and -1 for a signal, a child still running (WNOHANG
// gives 0) or an error.
int WaitStatus(pid_t pid, int options, bool& done) {
    int status = 0;
    pid_t got;
    while ((got = ::waitpid(pid, &status, options)) < 0 && errno == EINTR) {
    }
    done = got == pid || got < 0;
    if (got != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int SystemCommandRunner::run(const std::string& program, const std::vector<std::string>& args,
                             std::chrono::milliseconds timeout, std::string* output) {
    int pipeFds[2] = {-1, -1};
    // O_CLOEXEC keeps the read end out of the child. The write end reaches the child only through
    // dup2, which clears the flag on the copy.
    if (output && ::pipe2(pipeFds, O_CLOEXEC) != 0) return -1;
    pid_t pid = 0;
    const bool started = Spawn(program, args, output ? pipeFds[1] : -1, pid);
    // The parent's write end must be closed, or reading would never see end of file.
    if (output) ::close(pipeFds[1]);
    if (!started) {
        if (output) ::close(pipeFds[0]);
        return -1;
    }
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    bool readOpen = output != nullptr;
    while (true) {
        bool done = false;
        // The status comes first, so one pass can see the exit and still read output left in the
        // pipe.
        int code = WaitStatus(pid, WNOHANG, done);
        if (readOpen) {
            pollfd fd{pipeFds[0], POLLIN, 0};
            // The 20 ms poll bounds each pass, so the deadline is checked at least that often.
            if (::poll(&fd, 1, 20) > 0) {
                char buffer[4096];
                ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
                if (n > 0)
                    output->append(buffer, size_t(n));
                else if (n == 0)
                    readOpen = false;
            }
        }
        if (done && !readOpen) {
            if (output) ::close(pipeFds[0]);
            return code;
        }
        // The child has exited but the pipe is still open, for example held by a program it
        // started. What is buffered is read without blocking.
        if (done) {
            // Exited: drain what is left of its output without waiting any further.
            int flags = ::fcntl(pipeFds[0], F_GETFL);
            ::fcntl(pipeFds[0], F_SETFL, flags | O_NONBLOCK);
            char buffer[4096];
            ssize_t n;
            while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
                output->append(buffer, size_t(n));
            ::close(pipeFds[0]);
            return code;
        }
        // The blocking wait after SIGKILL reaps the child, so no zombie remains.
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(pid, SIGKILL);
            WaitStatus(pid, 0, done);
            if (output) ::close(pipeFds[0]);
            return -1;
        }
        // Without output to read, passes are 10 ms apart instead.
        if (!readOpen) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool SystemCommandRunner::start(const std::string& program, const std::vector<std::string>& args) {
    pid_t pid = 0;
    if (!Spawn(program, args, -1, pid)) return false;
    // Reaped by a detached thread: the caller never waits, and no zombie stays behind.
    std::thread([pid] {
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

bool SystemCommandRunner::available(const std::string& program) {
    if (program.empty()) return false;
    auto executable = [](const std::string& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
               ::access(path.c_str(), X_OK) == 0;
    };
    if (program.find('/') != std::string::npos) return executable(program);
    const char* path = std::getenv("PATH");
    for (std::string_view folder : SplitText(path ? path : "/usr/local/bin:/usr/bin:/bin", ':'))
        if (executable(std::string(folder.empty() ? "." : folder) + "/" + program)) return true;
    return false;
}

}  // namespace vexil
