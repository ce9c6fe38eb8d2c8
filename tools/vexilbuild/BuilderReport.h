#pragma once
// Where the compiler's progress and result go. Started by the builder, it connects to the
// local socket named in VEXIL_BUILDER_SOCKET and sends every line as a frame (see
// build/CompilerMessages.h); the builder shows them on its build page. Started from a
// terminal, or when the socket does not answer, it prints: progress to stdout, the reason
// of a failure to stderr.
//
// Qt-free; writes block until the bytes are with the builder, so nothing is lost when the
// program ends right after the result.

#include <cstdint>
#include <string>

namespace vexil {

class BuilderReport {
  public:
    // `socketPath`: null or empty to print.
    explicit BuilderReport(const char* socketPath);
    ~BuilderReport();
    BuilderReport(const BuilderReport&) = delete;
    BuilderReport& operator=(const BuilderReport&) = delete;

    bool connected() const { return socket_ >= 0; }
    void progress(const std::string& line);
    // The one result: the setup file's path on success, else the reason.
    void succeeded(const std::string& setupFile);
    void failed(const std::string& reason);

  private:
    bool send(std::uint32_t kind, const std::string& text);

    int socket_ = -1;
};

}  // namespace vexil
