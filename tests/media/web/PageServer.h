#pragma once
// A loopback web server for the tests (page_server.py): serves a folder on 127.0.0.1 and
// logs the path of every request it receives.

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace vexil::test {

class PageServer {
  public:
    // Serves `folder`; the port and the log live in `scratch`.
    PageServer(const std::filesystem::path& folder, const std::filesystem::path& scratch)
        : portFile_(scratch / "port"), log_(scratch / "requests.log") {
        pid_ = fork();
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives a crashed test
            execlp("python3", "python3", VEXIL_SOURCE_DIR "/tests/media/web/page_server.py",
                   folder.c_str(), portFile_.c_str(), log_.c_str(), nullptr);
            _exit(127);
        }
        for (int i = 0; i < 500 && port_ == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::ifstream(portFile_) >> port_;
        }
    }
    ~PageServer() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    PageServer(const PageServer&) = delete;
    PageServer& operator=(const PageServer&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // The paths requested so far, in order.
    std::vector<std::string> requests() const {
        std::vector<std::string> paths;
        std::ifstream in(log_);
        for (std::string line; std::getline(in, line);) paths.push_back(line);
        return paths;
    }
    bool requested(const std::string& path) const {
        for (const std::string& p : requests())
            if (p == path) return true;
        return false;
    }

  private:
    std::filesystem::path portFile_;
    std::filesystem::path log_;
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace vexil::test
