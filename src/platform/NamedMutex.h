#pragma once
// NamedMutex: a process-wide named lock, held for the life of the object by flock on
// "<Folders::runtime()>/<name>.lock". The lock disappears with the process, so a crashed
// saver never blocks the next one.

#include <memory>
#include <string>

namespace vexil {

class NamedMutex {
  public:
    ~NamedMutex();
    NamedMutex(const NamedMutex&) = delete;
    NamedMutex& operator=(const NamedMutex&) = delete;

    // Creates the mutex. `alreadyExisted` is set when another process holds it; the
    // result is then null. A lock file that cannot be created counts as not existing
    // (the result is null, alreadyExisted false): the caller goes on without the lock.
    static std::unique_ptr<NamedMutex> create(const std::string& name, bool& alreadyExisted);

  private:
    explicit NamedMutex(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace vexil
