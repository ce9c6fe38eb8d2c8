#pragma once
// XScreenSaver's own daemon on an X server of the test's own, driven by its command tool
// as a user drives it. The daemon refuses to run as root, so under root the daemon and the
// tool run as the unprivileged user "nobody" (through setpriv), and the files they use
// are handed over to that user first.

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/Process.h"
#include "support/TempFolder.h"
#include "support/XServer.h"

namespace vexil::test {

class XScreenSaverDaemon {
  public:
    static constexpr uid_t kUnprivileged = 65534;

    // What this machine lacks to run the daemon, or nothing.
    static std::optional<std::string> Missing() {
        for (const char* program : {"xscreensaver", "xscreensaver-command", "Xvfb"})
            if (!OnPath(program)) return std::string(program) + " is not installed";
        if (::geteuid() == 0 && !OnPath("setpriv"))
            return "setpriv is not installed, and XScreenSaver does not run as root";
        return std::nullopt;
    }

    // Under root: the folder tree `root` becomes the daemon's user's, as a user's own home
    // is. A file with more than one link is left alone: its other names lie outside.
    static void HandOver(const std::filesystem::path& root) {
        if (::geteuid() != 0) return;
        auto give = [](const std::filesystem::path& path) {
            struct stat info {};
            if (::lstat(path.c_str(), &info) != 0) return;
            if (!S_ISDIR(info.st_mode) && info.st_nlink > 1) return;
            [[maybe_unused]] int ignored = ::lchown(path.c_str(), kUnprivileged, kUnprivileged);
        };
        give(root);
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
             !ec && it != std::filesystem::end(it); it.increment(ec))
            give(it->path());
    }

    // Starts a virtual screen of `size` and the daemon on it with `env` added (HOME at
    // least). The logs go to `logFolder`. Returns what failed, or nothing.
    std::optional<std::string> start(const Process::Env& env,
                                     const std::filesystem::path& logFolder,
                                     const std::string& size = "640x480") {
        const std::filesystem::path serverLog = logFolder / "xvfb.log";
        display_ = server_.start("Xvfb", {"-screen", "0", size + "x24", "-nolisten", "tcp"}, {},
                                 serverLog.string());
        if (display_.empty()) return "Xvfb: " + ReadFile(serverLog);
        env_ = env;
        env_.emplace_back("DISPLAY", display_);
        log_ = logFolder / "xscreensaver.log";
        commandLog_ = logFolder / "xscreensaver-command.log";
        daemon_ = launch("xscreensaver", {"-no-splash"}, log_);
        if (!daemon_->started()) return "xscreensaver could not be started";
        return std::nullopt;
    }
    ~XScreenSaverDaemon() {
        if (daemon_) daemon_->stopBy(SIGTERM);  // before the X server goes
    }

    // "xscreensaver-command -<option>", repeated until the daemon answers (it takes a
    // moment to come up) or `timeout` has passed; true when it answered. A daemon that
    // ended while coming up, silently, as it now and then does on a fresh server, is
    // started again.
    bool command(const std::string& option,
                 std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (int restarts = 0; daemon_;) {
            if (!daemon_->running()) {
                if (++restarts > 3) return false;
                daemon_ = launch("xscreensaver", {"-no-splash"}, log_);
            }
            if (launch("xscreensaver-command", {"-" + option}, commandLog_)
                    ->waitExit(std::chrono::seconds(5)) == 0)
                return true;
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
        return false;
    }

    const std::string& display() const { return display_; }
    // What the daemon, and the savers it ran, printed.
    std::string log() const { return ReadFile(log_) + ReadFile(commandLog_); }

  private:
    std::unique_ptr<Process> launch(const std::string& program, std::vector<std::string> args,
                                    const std::filesystem::path& log) const {
        if (::geteuid() != 0) return std::make_unique<Process>(program, args, env_, log);
        const std::string id = std::to_string(kUnprivileged);
        args.insert(args.begin(), {"--reuid=" + id, "--regid=" + id, "--clear-groups", program});
        return std::make_unique<Process>("setpriv", args, env_, log);
    }

    XServer server_;  // declared first: goes last
    std::string display_;
    Process::Env env_;
    std::filesystem::path log_, commandLog_;
    std::unique_ptr<Process> daemon_;
};

}  // namespace vexil::test
