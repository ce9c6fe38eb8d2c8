#pragma once
// A program started by a test: the test's environment with its own changes, stderr and
// stdout (and stdin) in files when asked, its end polled with a deadline. A program still running
// when the object goes is killed, whatever failed.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace vexil::test {

class Process {
  public:
    // Environment changes: a value sets the variable, nothing removes it.
    using Env = std::vector<std::pair<std::string, std::optional<std::string>>>;

    Process(const std::filesystem::path& program, std::vector<std::string> args,
            const Env& env = {}, const std::filesystem::path& stderrFile = {},
            const std::filesystem::path& stdoutFile = {},
            const std::filesystem::path& stdinFile = {}) {
        args.insert(args.begin(), program.string());
        std::vector<std::string> vars = environmentWith(env);
        std::vector<char*> argv, envp;
        for (auto& a : args) argv.push_back(a.data());
        for (auto& v : vars) envp.push_back(v.data());
        argv.push_back(nullptr);
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (!stderrFile.empty())
            posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, stderrFile.c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (!stdinFile.empty())
            posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, stdinFile.c_str(), O_RDONLY,
                                             0);
        if (!stdoutFile.empty())
            posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdoutFile.c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (posix_spawnp(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Process() {
        if (running()) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t pid() const { return pid_; }
    bool started() const { return pid_ > 0; }
    bool running() {
        if (!started() || status_) return false;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
        return !status_;
    }
    // Polls for the end; false when the program still runs after `timeout`.
    bool waitForEnd(std::chrono::milliseconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (running()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return started();
    }
    // The exit code (128 + the signal for a program ended by one), or -1 while it runs
    // after `timeout`.
    int waitExit(std::chrono::milliseconds timeout) {
        if (!waitForEnd(timeout)) return -1;
        return WIFEXITED(*status_) ? WEXITSTATUS(*status_) : 128 + WTERMSIG(*status_);
    }
    bool endedBySignal(int signal) const {
        return status_ && WIFSIGNALED(*status_) && WTERMSIG(*status_) == signal;
    }
    // Sends `signal` and waits for the end; true when the program ended by that signal.
    bool stopBy(int signal, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        kill(pid_, signal);
        return waitForEnd(timeout) && endedBySignal(signal);
    }

    // This process's environment with `changes`, as "NAME=value" entries.
    static std::vector<std::string> environmentWith(const Env& changes) {
        std::vector<std::string> vars;
        for (char** e = environ; *e; ++e) {
            std::string_view var(*e);
            bool changed = false;
            for (const auto& [name, value] : changes)
                changed = changed || (var.starts_with(name) && var.size() > name.size() &&
                                      var[name.size()] == '=');
            if (!changed) vars.emplace_back(var);
        }
        for (const auto& [name, value] : changes)
            if (value) vars.push_back(name + "=" + *value);
        return vars;
    }

  private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

}  // namespace vexil::test
