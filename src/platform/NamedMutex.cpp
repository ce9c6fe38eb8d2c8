#include "NamedMutex.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "Folders.h"

namespace vexil {

NamedMutex::~NamedMutex() {
    ::close(fd_);
}  // closing the file releases the lock

std::unique_ptr<NamedMutex> NamedMutex::create(const std::string& name, bool& alreadyExisted) {
    alreadyExisted = false;
    std::filesystem::path folder = Folders::runtime();
    if (folder.empty() || name.empty()) return nullptr;
    // The name stays one file name inside the runtime folder, whatever it holds.
    std::string fileName = name;
    for (char& c : fileName)
        if (c == '/') c = '_';
    std::filesystem::path lockPath = folder / (fileName + ".lock");
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return nullptr;
    int rc;
    while ((rc = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc != 0) {
        alreadyExisted = errno == EWOULDBLOCK;
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<NamedMutex>(new NamedMutex(fd));
}

}  // namespace vexil
