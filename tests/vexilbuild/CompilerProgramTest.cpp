// The program vexilbuild as the builder and a terminal start it: its exit code, its
// printed lines, and the frames it sends to a builder listening on a real socket.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#include "build/CompilerMessages.h"
#include "support/Process.h"
#include "support/TempFolder.h"
#include "tools/vexilbuild/SetupPayload.h"

namespace vexil {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The builder's end: a listening local socket that takes one compiler's connection and
// reads it to its end.
class BuilderListener {
  public:
    // Builds the socket address from `path`, copying at most one byte less than `sun_path` holds.
    // Because `address` starts zeroed, an overlong path is cut short but always stays
    // zero-terminated. The socket listens with a backlog of one, since only one compiler connects.
    // A failed bind or listen is recorded as a non-fatal failure, and the test goes on.
    explicit BuilderListener(const fs::path& path) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(fd_, 1) != 0)
            ADD_FAILURE() << "cannot listen on " << path;
    }
    // Closes only the listening socket; `messages()` closes the connection it accepts.
    ~BuilderListener() { ::close(fd_); }

    // Waits up to 30 s for the compiler to connect and returns an empty list if it never does. It
    // then reads until end of stream, a read or poll error, or the shared 30 s deadline. Every
    // byte is fed to the reader before any frame is taken out, so a frame split across reads is
    // still put back together.
    std::vector<CompilerMessage> messages() {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        pollfd listening{fd_, POLLIN, 0};
        if (::poll(&listening, 1, 30000) != 1) return {};
        const int connection = ::accept(fd_, nullptr, nullptr);
        CompilerMessageReader reader;
        char buffer[4096];
        pollfd in{connection, POLLIN, 0};
        while (std::chrono::steady_clock::now() < deadline) {
            // The one-second poll timeout sends the loop back to the deadline check, so a
            // connection that stays open but silent cannot hang the test.
            const int ready = ::poll(&in, 1, 1000);
            if (ready < 0) break;
            if (ready == 0) continue;
            const ssize_t n = ::read(connection, buffer, sizeof buffer);
            // A read of zero means the compiler closed its end, so the stream is complete.
            if (n <= 0) break;
            reader.feed(std::string_view(buffer, size_t(n)));
        }
        ::close(connection);
        std::vector<CompilerMessage> messages;
        while (auto message = reader.next()) messages.push_back(std::move(*message));
        // After the whole stream has been fed, the reader must not report itself broken.
        EXPECT_FALSE(reader.broken());
        return messages;
    }

  private:
    int fd_ = -1;
};

// The next search starts one past the last match, so overlapping matches count: "aa" occurs twice
// in "aaa".
size_t occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class CompilerProgramTest : public test::TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        writeFile(dir() / "stub", "stub");
        writeFile(dir() / "pics/a.jpg", "a");
        const std::string head = "[Setup]\r\nAppName=x\r\nOutputDir=\"" + (dir() / "out").string() +
                                 "\"\r\nOutputBaseFilename=Setup\r\n[Files]\r\n";
        writeFile(dir() / "good.iss",
                  head + "Source: \"" + file("pics/a.jpg") + "\"; DestDir: \"{app}\"\r\n");
        writeFile(dir() / "bad.iss",
                  head + "Source: \"" + file("pics/b.jpg") + "\"; DestDir: \"{app}\"\r\n");
    }

    struct Run {
        int exit = -1;
        std::string out, err;
    };
    // The output files are read only after the program exits or the 60 s wait ends, so they hold
    // everything it wrote.
    Run run(const std::vector<std::string>& args, const test::Process::Env& env) {
        test::Process program(VEXILBUILD_PROGRAM, args, env, dir() / "stderr", dir() / "stdout");
        Run result;
        result.exit = program.waitExit(60s);
        result.out = readFile(dir() / "stdout");
        result.err = readFile(dir() / "stderr");
        return result;
    }

    // The name comes from the scripts' OutputDir "out" and OutputBaseFilename "Setup", with ".run"
    // added.
    fs::path setupFile() const { return dir() / "out/Setup.run"; }
    std::string socketPath() const { return file("builder.sock"); }
};

TEST_F(CompilerProgramTest, FromATerminalItPrintsAndExitsWithTheResult) {
    const test::Process::Env noBuilder = {{kBuilderSocketVariable, std::nullopt}};
    Run ok = run({"--stub", file("stub"), file("good.iss")}, noBuilder);
    EXPECT_EQ(ok.exit, 0) << ok.err;
    EXPECT_TRUE(ok.out.starts_with("Compiling " + file("good.iss") + "\n")) << ok.out;
    EXPECT_NE(ok.out.find("Reading file: " + file("pics/a.jpg") + "\n"), std::string::npos);
    EXPECT_NE(ok.out.find("\nSetup program written: "), std::string::npos) << ok.out;
    EXPECT_EQ(ok.err, "");
    // The second payload entry must carry the picture's bytes.
    EXPECT_EQ(ReadSetupPayload(setupFile()).at(1).bytes, "a");

    // A builder socket that does not answer: the same, printed.
    fs::remove(setupFile());
    // Nothing listens on this socket path, so the program must fall back to printing and still
    // succeed.
    ok = run({"--stub", file("stub"), file("good.iss")}, {{kBuilderSocketVariable, socketPath()}});
    EXPECT_EQ(ok.exit, 0) << ok.err;
    EXPECT_NE(ok.out.find("Setup program written: "), std::string::npos) << ok.out;
    EXPECT_TRUE(fs::exists(setupFile()));
    // The file is removed again so the failure loop can check that no failed run writes one.
    fs::remove(setupFile());

    struct Failure {
        std::vector<std::string> args;
        std::string says;
    };
    // Runs that fail: a script naming a missing picture, a stub path that was never written, no
    // script at all, and two scripts without `--stub`.
    const Failure failures[] = {
        {{"--stub", file("stub"), file("bad.iss")},
         "Line 6: source file not found: " + file("pics/b.jpg") + "\n"},
        {{"--stub", file("no stub"), file("good.iss")}, "the setup program stub is missing"},
        {{"--stub", file("stub")}, "usage: vexilbuild"},
        {{file("good.iss"), file("bad.iss")}, "usage: vexilbuild"},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.says);
        const Run failed = run(f.args, noBuilder);
        EXPECT_EQ(failed.exit, 1);
        EXPECT_NE(failed.err.find(f.says), std::string::npos) << failed.err;
        const std::string printed = failed.out + failed.err;
        // Counting over stdout and stderr together makes sure the message is printed exactly once,
        // not on both streams.
        EXPECT_EQ(occurrences(printed, f.says), 1u) << "said once:\n" << printed;
        EXPECT_FALSE(fs::exists(setupFile()));
    }
}

TEST_F(CompilerProgramTest, StartedByTheBuilderItSendsProgressThenOneResult) {
    struct Case {
        const char* script;
        int exit;
        std::uint32_t result;
        std::string text;  // of the result frame
    };
    const Case cases[] = {
        {"good.iss", 0, kCompilerSucceeded, setupFile().string()},
        {"bad.iss", 1, kCompilerFailed, "Line 6: source file not found: " + file("pics/b.jpg")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // A leftover socket file from the last case would make the new bind fail. A leftover setup
        // file would make the check at the end pass without this run having written it.
        fs::remove(socketPath());
        fs::remove(setupFile());
        BuilderListener builder(socketPath());
        test::Process program(VEXILBUILD_PROGRAM, {"--stub", file("stub"), file(c.script)},
                              {{kBuilderSocketVariable, socketPath()}}, dir() / "stderr",
                              dir() / "stdout");
        // The frames are read before waiting for the exit, because reading ends only when the
        // compiler closes its connection.
        const std::vector<CompilerMessage> messages = builder.messages();
        EXPECT_EQ(program.waitExit(60s), c.exit);
        EXPECT_EQ(readFile(dir() / "stdout"), "") << "nothing printed when the builder listens";

        // At least three frames: the "Compiling" line, the last progress line, and the result.
        ASSERT_GE(messages.size(), 3u);
        EXPECT_EQ(messages.front().text, "Compiling " + file(c.script));
        for (size_t i = 0; i + 1 < messages.size(); ++i)
            EXPECT_EQ(messages[i].kind, kCompilerProgress) << messages[i].text;
        EXPECT_EQ(messages.back().kind, c.result);
        EXPECT_EQ(messages.back().text, c.text);
        // The frame just before the result must be the last progress line. On failure it repeats
        // the result text after "Error: ".
        const std::string& lastLine = messages[messages.size() - 2].text;
        EXPECT_TRUE(
            lastLine.starts_with(c.exit == 0 ? "Setup program written: " : "Error: " + c.text))
            << lastLine;
        EXPECT_EQ(fs::exists(setupFile()), c.exit == 0);
    }
}

}  // namespace
}  // namespace vexil
