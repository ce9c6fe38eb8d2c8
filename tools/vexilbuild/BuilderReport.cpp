#include "tools/vexilbuild/BuilderReport.h"

#include <errno.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "build/CompilerMessages.h"
#include "tools/vexilbuild/Compiler.h"

namespace vexil {

namespace {

int connectTo(const char* path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Refused when the path fills sun_path, since strcpy needs room for the terminating zero; a
    // null or empty path gives -1 with no socket made.
    if (!path || !*path || std::strlen(path) >= sizeof address.sun_path) return -1;
    std::strcpy(address.sun_path, path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

BuilderReport::BuilderReport(const char* socketPath) : socket_(connectTo(socketPath)) {
    // The notice appears only for a given path that failed; a null or empty path goes straight to
    // printing.
    if (socketPath && *socketPath && socket_ < 0)
        std::fprintf(stderr, "vexilbuild: cannot reach the builder at %s; printing instead\n",
                     socketPath);
}

BuilderReport::~BuilderReport() {
    if (socket_ >= 0) ::close(socket_);
}

// Blocks until every byte is written; on a broken connection the report falls back to
// printing.
bool BuilderReport::send(std::uint32_t kind, const std::string& text) {
    if (socket_ < 0) return false;
    const std::string frame = EncodeCompilerMessage({kind, text});
    for (size_t done = 0; done < frame.size();) {
        // MSG_NOSIGNAL makes a closed peer return an error instead of raising SIGPIPE.
        const ssize_t n = ::send(socket_, frame.data() + done, frame.size() - done, MSG_NOSIGNAL);
        // An interrupted send retries from the same offset.
        if (n < 0 && errno == EINTR) continue;
        // Zero bytes written counts as a broken connection too, so the loop cannot spin.
        if (n <= 0) {
            ::close(socket_);
            socket_ = -1;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

void BuilderReport::progress(const std::string& line) {
    if (send(kCompilerProgress, line)) return;
    // Printed, a failure's reason goes to stderr once (failed()); its progress line would
    // say it a second time.
    if (line.starts_with(kErrorLinePrefix)) return;
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

void BuilderReport::succeeded(const std::string& setupFile) {
    send(kCompilerSucceeded, setupFile);
}

void BuilderReport::failed(const std::string& reason) {
    if (!send(kCompilerFailed, reason)) std::fprintf(stderr, "%s\n", reason.c_str());
}

}  // namespace vexil
