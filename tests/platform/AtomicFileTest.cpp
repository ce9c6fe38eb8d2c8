#include "platform/AtomicFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "support/TempFolder.h"

namespace vexil {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public test::TempFolderTest {
  protected:
    fs::path target() const { return dir() / "settings.002"; }
};

// A writer killed at any point of a big flush: the target is always the old or the new
// content, and no temporary file outlives the next write.
TEST_F(AtomicFileTest, WriterKilledMidFlushLeavesTheTargetWholeAndNoTemporaryFile) {
    const std::string oldContent(3 << 20, 'o'), newContent((3 << 20) + 17, 'n');
    ASSERT_TRUE(WriteFileAtomically(target(), oldContent));
    for (int round = 0; round < 8; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (unsigned i = 0;; ++i)
                WriteFileAtomically(target(), i % 2 ? oldContent : newContent);
        }
        ::usleep(useconds_t(3000 + 4000 * round));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        std::string content = readFile(target());
        EXPECT_TRUE(content == oldContent || content == newContent)
            << "round " << round << ": " << content.size() << " bytes";
    }
    ASSERT_TRUE(WriteFileAtomically(target(), "[Set]\n"));
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"settings.002"});
    EXPECT_EQ(readFile(target()), "[Set]\n");
}

// A named temporary file (the fallback where unnamed files are not supported, or a writer
// killed between naming and renaming) is removed once its writer is gone, and only then.
TEST_F(AtomicFileTest, OnlyTemporaryFilesOfWritersThatAreGoneAreRemoved) {
    const char* const kept[] = {
        ".settings.002.1.0.tmp",          // pid 1 always runs
        ".settings.002.x.0.tmp",          // not a temporary name
        ".settings.0021.99999999.0.tmp",  // another file's
        ".other.99999999.0.tmp",          // another file's
        "settings.002.99999999.0.tmp",    // no leading dot
    };
    for (const char* name : kept) writeFile(dir() / name, "keep");
    writeFile(dir() / ".settings.002.99999999.3.tmp", "left by a killed writer");
    ASSERT_TRUE(WriteFileAtomically(target(), "new"));

    std::vector<std::string> expected(std::begin(kept), std::end(kept));
    expected.push_back("settings.002");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folderEntries(), expected);
}

// Content written in pieces lands whole; a producer that gives up, a write that fails or
// an exception leaves the old file as it was and no temporary file.
TEST_F(AtomicFileTest, ContentInPiecesIsWrittenWholeOrNotAtAll) {
    ASSERT_TRUE(StreamFileAtomically(target(), [](const AtomicFileSink& sink) {
        return sink("[Set]\n") && sink("") && sink(std::string(3 << 20, 'x'));
    }));
    const std::string written = readFile(target());
    EXPECT_EQ(written, "[Set]\n" + std::string(3 << 20, 'x'));

    EXPECT_FALSE(StreamFileAtomically(target(), [](const AtomicFileSink& sink) {
        sink("half");
        return false;
    }));
    EXPECT_THROW(StreamFileAtomically(target(),
                                      [](const AtomicFileSink& sink) -> bool {
                                          sink("half");
                                          throw std::runtime_error("source gone");
                                      }),
                 std::runtime_error);
    // A write that fails (past the file size limit): false, whatever the producer says.
    EXPECT_TRUE(test::inChild([this] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1 << 20, 1 << 20};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 1;
        return StreamFileAtomically(target(),
                                    [](const AtomicFileSink& sink) {
                                        sink(std::string(2 << 20, 'y'));
                                        return true;
                                    })
                   ? 1
                   : 0;
    }));
    EXPECT_EQ(readFile(target()), written);
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"settings.002"});
}

}  // namespace
}  // namespace vexil
