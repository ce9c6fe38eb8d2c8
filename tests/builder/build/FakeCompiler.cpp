// A stand-in for the installer compiler, for the builder's side of the compiler seam only:
// it appends a line to "runs.log" in its working folder (the work folder), then behaves as
// VEXIL_FAKE_COMPILER says:
//   fail     one progress line, then a failure result with a reason; exit 1
//   die      one progress line, then exit 3 without a result
//   garbage  a frame no compiler sends (too long), then it keeps running for a while
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "build/CompilerMessages.h"

namespace {

int connectToBuilder() {
    const char* path = std::getenv(vexil::kBuilderSocketVariable);
    if (!path) return -1;
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path, sizeof(address.sun_path) - 1);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) return -1;
    return fd;
}

void send(int fd, const std::string& bytes) {
    if (fd >= 0 && write(fd, bytes.data(), bytes.size()) < 0) std::exit(4);
}

}  // namespace

int main(int argc, char** argv) {
    std::ofstream("runs.log", std::ios::app) << (argc > 1 ? argv[1] : "") << "\n";
    const std::string mode =
        std::getenv("VEXIL_FAKE_COMPILER") ? std::getenv("VEXIL_FAKE_COMPILER") : "";
    const int fd = connectToBuilder();
    using vexil::EncodeCompilerMessage;
    send(fd, EncodeCompilerMessage({vexil::kCompilerProgress, "  Compiling the setup program  "}));
    if (mode == "fail") {
        send(fd, EncodeCompilerMessage({7, "Source file missing: CreatedImageSaver.scr"}));
        return 1;
    }
    if (mode == "garbage") {
        send(fd, std::string("\x01\x00\x00\x00\xff\xff\xff\x7f", 8));
        sleep(20);
        return 0;
    }
    return 3;
}
