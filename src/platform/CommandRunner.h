#pragma once
// CommandRunner: runs outside programs directly, never through a shell. Every argument is
// passed to the program as its own word, so no text in it (a picture path, a name) can
// change what is run. An interface, so that callers can be tested with a recording fake.

#include <chrono>
#include <string>
#include <vector>

namespace vexil {

class CommandRunner {
  public:
    virtual ~CommandRunner() = default;
    // Runs `program` (looked up on PATH) with `args` and waits for it: its exit code, or -1
    // when it cannot start, ends by a signal or is still running after `timeout` (it is
    // then killed). Its standard input is /dev/null; standard output is returned through
    // `output` when given.
    virtual int run(const std::string& program, const std::vector<std::string>& args,
                    std::chrono::milliseconds timeout = std::chrono::seconds(10),
                    std::string* output = nullptr) = 0;
    // Starts `program` without waiting for it (it is reaped in the background). False
    // when it cannot start.
    virtual bool start(const std::string& program, const std::vector<std::string>& args) = 0;
    // True when `program` is an executable file on PATH (or, with a "/", that file).
    virtual bool available(const std::string& program) = 0;
};

// Runs programs for real with posix_spawnp.
class SystemCommandRunner : public CommandRunner {
  public:
    int run(const std::string& program, const std::vector<std::string>& args,
            std::chrono::milliseconds timeout = std::chrono::seconds(10),
            std::string* output = nullptr) override;
    bool start(const std::string& program, const std::vector<std::string>& args) override;
    bool available(const std::string& program) override;
};

}  // namespace vexil
