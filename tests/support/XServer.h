#pragma once
// An X server of a test's own, on a display number it picks itself (-displayfd), so that
// tests running side by side never meet; and whether a program is installed.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/Process.h"

namespace vexil::test {

// Whether `program` is an executable on $PATH.
inline bool OnPath(const char* program) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    return false;
}

// An X server started with -displayfd on a free display number; stopped with the object.
class XServer {
  public:
    // The display name (":n"), or empty when the server did not come up (see `log`).
    std::string start(const std::string& program, std::vector<std::string> args,
                      const Process::Env& env, const std::string& log) {
        int fds[2];
        if (pipe(fds) != 0) return {};
        fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        args.insert(args.begin(), {"-displayfd", std::to_string(fds[1])});
        server_ = std::make_unique<Process>(program, args, env, log);
        close(fds[1]);
        std::string number;
        pollfd ready{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&ready, 1, 10000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        return c == '\n' && !number.empty() ? ":" + number : std::string();
    }
    ~XServer() {
        if (server_) server_->stopBy(SIGTERM, std::chrono::seconds(3));  // killed after that
    }

  private:
    std::unique_ptr<Process> server_;
};

}  // namespace vexil::test
