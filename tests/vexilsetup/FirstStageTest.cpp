// The setup file's first stage as a real process, without a display and with nothing on
// the library path: it needs nothing but glibc, names the packages a saver lacks the way
// the distribution it runs on names them, asks its questions in a terminal, and hands over
// to the pages program, from the setup's bundle or beside it, where there is a display.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>

#include "SetupFixture.h"
#include "platform/ElfDynamic.h"
#include "platform/Text.h"
#include "support/Process.h"

namespace vexil {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::WriteFile;

// What a program started in a terminal wrote there (the echoed answers too), and its exit code.
struct TerminalRun {
    int exitCode = -1;
    std::string transcript;
};

// Runs `program` on a new pseudo terminal, typing `input` into it.
TerminalRun RunInTerminal(const fs::path& program, const std::vector<std::string>& arguments,
                          const test::Process::Env& env, const std::string& input) {
    std::vector<std::string> words = {program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<std::string> vars = test::Process::environmentWith(env);
    std::vector<char*> argv, envp;
    for (auto& word : words) argv.push_back(word.data());
    for (auto& var : vars) envp.push_back(var.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    int terminal = -1;
    const pid_t pid = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (pid == 0) {
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    TerminalRun run;
    if (pid < 0) return run;
    // The line discipline keeps the answers until the program reads each line.
    EXPECT_EQ(write(terminal, input.data(), input.size()), ssize_t(input.size()));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    char buffer[4096];
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd ready{terminal, POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0) continue;
        const ssize_t got = read(terminal, buffer, sizeof buffer);
        if (got <= 0) break;  // EIO: the program has ended and the terminal is closed
        run.transcript.append(buffer, size_t(got));
    }
    close(terminal);
    int status = 0;
    if (std::chrono::steady_clock::now() >= deadline) kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class FirstStageTest : public test::SetupWorldTest {
  protected:
    fs::path setupFile() const { return dist() / "My Saver Setup.run"; }
    void make(const test::ScriptParts& parts) {
        WriteSetupFile(SETUP_PROGRAM, parts.payload(), setupFile());
    }
    // No display, no desktop, nothing on the library path.
    test::Process::Env env(test::Process::Env more = {}) const {
        test::Process::Env all = childEnv();
        all.insert(all.end(), {{"DISPLAY", std::nullopt},
                               {"WAYLAND_DISPLAY", std::nullopt},
                               {"XDG_SESSION_TYPE", std::nullopt},
                               {"XDG_CURRENT_DESKTOP", std::nullopt},
                               {"LD_LIBRARY_PATH", ""}});
        all.insert(all.end(), more.begin(), more.end());
        return all;
    }
    // Runs the program with its standard input on /dev/null: its exit code, with its stderr
    // in `errors`.
    int run(const fs::path& program, std::vector<std::string> args,
            const test::Process::Env& more = {}) {
        test::Process process(program, std::move(args), env(more), dist() / "stderr",
                              dist() / "stdout", "/dev/null");
        const int code = process.waitExit(std::chrono::seconds(60));
        errors = ReadFile(dist() / "stderr");
        return code;
    }
    // A payload whose saver needs a library no machine has.
    static test::ScriptParts SaverOfAMissingLibrary() {
        test::ScriptParts parts = test::RealBuildLike();
        std::string& saver = parts.files[0].files[0].bytes;
        for (size_t at; (at = saver.find("libstdc++.so.6")) != std::string::npos;)
            saver.replace(at, 14, "libvexilnone.6");
        return parts;
    }
    // A stand-in for the pages program: notes its folder and arguments, ends with `code`.
    static std::string PagesScript(int code) {
        return "#!/bin/sh\n"
               "{ dirname \"$0\"; for a in \"$@\"; do echo \"$a\"; done; } > \"$HOME/pages-ran\"\n"
               "ls \"$(dirname \"$0\")/../lib\" >> \"$HOME/pages-ran\" 2>/dev/null\n"
               "exit " +
               std::to_string(code) + "\n";
    }
    std::string errors;
};

TEST_F(FirstStageTest, NeedsNothingButGlibc) {
#ifdef VEXIL_SANITIZE
    GTEST_SKIP() << "the sanitizer tree links its runtime";
#endif
    const ElfDynamic elf = ReadElfDynamic(ReadFile(SETUP_PROGRAM));
    const std::set<std::string> glibc = {"libc.so.6",       "libm.so.6",  "ld-linux-x86-64.so.2",
                                         "libpthread.so.0", "libdl.so.2", "librt.so.1"};
    ASSERT_FALSE(elf.needed.empty());  // a program whose dynamic section was read
    for (const std::string& soname : elf.needed)
        EXPECT_TRUE(glibc.count(soname)) << soname << " is not part of glibc";
    EXPECT_TRUE(elf.rpath.empty() && elf.runpath.empty());
}

TEST_F(FirstStageTest, NamesThePackagesTheWayTheDistributionDoes) {
    make(SaverOfAMissingLibrary());
    const std::string listed = "These libraries are missing on this computer:\n  libvexilnone.6\n";
    const std::string apt =
        listed +
        "Find the package of each other library with:\n"
        "  sudo apt install apt-file && sudo apt update\n  apt-file search libvexilnone.6\n\n";
    const struct {
        const char* osRelease;
        std::string advice;
    } cases[] = {
        {"PRETTY_NAME=\"Debian GNU/Linux 13 (trixie)\"\nID=debian\nVERSION_ID=\"13\"\n", apt},
        {"NAME=\"Ubuntu\"\nVERSION_ID=\"24.04\"\nID=ubuntu\nID_LIKE=debian\n", apt},
        {"NAME=\"Fedora Linux\"\nID=fedora\nVERSION_ID=41\n",
         listed + "Install them with:\n  sudo dnf install 'libvexilnone.6()(64bit)'\n\n"},
        {"NAME=\"Arch Linux\"\nID=arch\nBUILD_ID=rolling\n",
         listed + "Find the package of each other library with:\n  sudo pacman -Fy\n"
                  "  pacman -F libvexilnone.6\n\n"},
        {"NAME=\"openSUSE Tumbleweed\"\nID=\"opensuse-tumbleweed\"\nID_LIKE=\"opensuse suse\"\n",
         listed + "Install them with:\n  sudo zypper install 'libvexilnone.6()(64bit)'\n\n"},
    };
    const fs::path osRelease = outside() / "os-release";
    for (const auto& c : cases) {
        WriteFile(osRelease, c.osRelease);
        for (const auto& args : {std::vector<std::string>{"--silent"}, {}}) {
            EXPECT_EQ(run(setupFile(), args, {{"VEXIL_OS_RELEASE", osRelease.string()}}), 1);
            EXPECT_EQ(errors, c.advice) << c.osRelease;
        }
    }
    EXPECT_EQ(writtenFiles(), std::vector<std::string>{});
}

TEST_F(FirstStageTest, WithoutDisplayItAsksInTheTerminalAndItsUninstallerToo) {
    make(test::RealBuildLike());
    // The licence refused, asked in the session's language: nothing is written.
    TerminalRun refused = RunInTerminal(
        setupFile(), {}, env({{"LANGUAGE", "de"}, {"LANG", "de_DE.UTF-8"}}), "j\ny\nn\n");
    EXPECT_EQ(refused.exitCode, 3) << refused.transcript;
    for (const char* text : {"Lizenzvereinbarung\r\n\r\nLine 1\r\nLine 2\r\n",
                             "Stimmen Sie der Vereinbarung zu? [y/N]"})
        EXPECT_NE(refused.transcript.find(text), std::string::npos) << text << " in\n"
                                                                    << refused.transcript;
    EXPECT_EQ(writtenFiles(), std::vector<std::string>{});

    // A folder outside the user's own is refused, and the question asked again.
    const fs::path elsewhere = root() / "Program Files" / "Elsewhere";
    TerminalRun installed =
        RunInTerminal(setupFile(), {}, env(), "\ny\n/usr/share\n" + elsewhere.string() + "\n\n");
    ASSERT_EQ(installed.exitCode, 0) << installed.transcript;
    for (const char* step :
         {"License Agreement", "is outside your home folder", "Ready to Install",
          "Destination location:", "Setup has finished installing My Saver on your computer."})
        EXPECT_NE(installed.transcript.find(step), std::string::npos) << step << " in\n"
                                                                      << installed.transcript;
    EXPECT_EQ(ReadFile(sys() / "My Saver.scr"), test::FakeSaverBytes());
    EXPECT_EQ(ReadFile(elsewhere / "sample/sun.jpg"), "sun picture");
    EXPECT_EQ(ReadFile(elsewhere / "unins000"), ReadFile(SETUP_PROGRAM));
    EXPECT_FALSE(fs::exists(home() / "fake-saver-ran"));  // nothing to show it on

    TerminalRun kept = RunInTerminal(elsewhere / "unins000", {}, env(), "\n");
    EXPECT_EQ(kept.exitCode, 3) << kept.transcript;  // the answer defaults to no
    EXPECT_TRUE(fs::exists(elsewhere / "unins000"));
    TerminalRun removed = RunInTerminal(elsewhere / "unins000", {}, env(), "yes\n");
    EXPECT_EQ(removed.exitCode, 0) << removed.transcript;
    EXPECT_NE(removed.transcript.find("My Saver was successfully removed"), std::string::npos)
        << removed.transcript;
    EXPECT_FALSE(fs::exists(elsewhere));
    EXPECT_FALSE(fs::exists(sys() / "My Saver.scr"));
}

TEST_F(FirstStageTest, WithNeitherDisplayNorTerminalItSaysSoAndWritesNothing) {
    make(test::RealBuildLike());
    EXPECT_EQ(run(setupFile(), {}), 1);
    EXPECT_NE(errors.find("no display"), std::string::npos) << errors;
    EXPECT_NE(errors.find("--silent"), std::string::npos) << errors;
    EXPECT_EQ(writtenFiles(), std::vector<std::string>{});
}

// With a display the bundle's pages run from a private folder that goes afterwards, and
// their exit code is the setup's; pages that cannot start leave the setup to the terminal.
TEST_F(FirstStageTest, WithADisplayTheBundledPagesRunAndTheirFolderGoes) {
    test::ScriptParts parts = test::RealBuildLike();
    parts.runtime.push_back({"vexil-runtime/bin/vexil-setup-pages", PagesScript(7)});
    parts.runtime.push_back({"vexil-runtime/lib/libQt6Core.so.6", "a library"});
    make(parts);
    const fs::path temp = outside() / "tmp";
    fs::create_directories(temp);
    const test::Process::Env display = {{"DISPLAY", ":4711"}, {"TMPDIR", temp.string()}};

    EXPECT_EQ(run(setupFile(), {"--dir", "/x"}, display), 7) << errors;
    const std::string ran = ReadFile(home() / "pages-ran");
    std::vector<std::string> lines;
    for (std::string_view line : SplitText(ran, '\n')) lines.emplace_back(line);
    ASSERT_EQ(lines.size(), 7u) << ran;
    EXPECT_TRUE(lines[0].starts_with(temp.string() + "/vexil-setup-")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with("/vexil-runtime/bin")) << lines[0];
    EXPECT_EQ(std::vector(lines.begin() + 1, lines.end()),
              (std::vector<std::string>{"--setup-file", setupFile().string(), "--dir", "/x",
                                        "libQt6Core.so.6", ""}));
    EXPECT_TRUE(fs::is_empty(temp));
    fs::remove(home() / "pages-ran");

    // Not a program this machine runs: the setup goes on without pages, here with neither
    // a terminal to ask in, and writes nothing.
    parts.runtime[1].bytes = "not a program";
    make(parts);
    EXPECT_EQ(run(setupFile(), {}, display), 1);
    EXPECT_NE(errors, "");
    EXPECT_TRUE(fs::is_empty(temp));
    EXPECT_EQ(writtenFiles(), std::vector<std::string>{});
}

// Without a bundle the pages beside the setup program run (the build tree's way). Their
// exit code is the setup's, also when Ctrl+C or the session ends them; where they crash
// (Qt ends so without a usable display), the setup goes on without them.
TEST_F(FirstStageTest, WithoutABundleThePagesBesideTheSetupRun) {
    make(test::RealBuildLike());
    const fs::path pages = dist() / "vexil-setup-pages";
    const struct {
        const char* end;
        int code;
    } cases[] = {{"exit 3", 3}, {"kill -TERM $$", 128 + SIGTERM}, {"kill -KILL $$", 1}};
    for (const auto& c : cases) {
        WriteFile(pages,
                  std::string("#!/bin/sh\necho \"$@\" > \"$HOME/pages-ran\"\n") + c.end + "\n");
        fs::permissions(pages, fs::perms(0755));
        EXPECT_EQ(run(setupFile(), {}, {{"DISPLAY", ":4711"}}), c.code) << c.end << ": " << errors;
        EXPECT_EQ(ReadFile(home() / "pages-ran"), "--setup-file " + setupFile().string() + "\n");
        fs::remove(home() / "pages-ran");
    }
    EXPECT_NE(errors.find("no display"), std::string::npos) << errors;
    EXPECT_EQ(writtenFiles(), std::vector<std::string>{});
}

// The uninstaller shows the pages of the bundle installed in {sys}, in uninstall mode.
TEST_F(FirstStageTest, WithADisplayTheUninstallerRunsTheInstalledPages) {
    make(test::RealBuildLike());
    ASSERT_EQ(run(setupFile(), {"--silent"}), 0) << errors;
    WriteFile(sys() / "vexil-runtime/bin/vexil-setup-pages", PagesScript(0));
    fs::permissions(sys() / "vexil-runtime/bin/vexil-setup-pages", fs::perms(0755));

    EXPECT_EQ(run(app() / "unins000", {}, {{"DISPLAY", ":4711"}}), 0) << errors;
    EXPECT_EQ(ReadFile(home() / "pages-ran"),
              (sys() / "vexil-runtime/bin").string() + "\n--setup-file\n" +
                  (app() / "unins000").string() + "\n--uninstall\n");
    EXPECT_TRUE(fs::exists(app() / "unins000"));  // the pages (here: none) remove it
}

}  // namespace
}  // namespace vexil
