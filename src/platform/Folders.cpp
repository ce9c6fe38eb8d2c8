/*
 * Resolves the folders of the emulated Windows tree and the user's XDG folders from environment
 * variables, with fallbacks. root() and everything under it follow VEXIL_ROOT when it is set and
 * non-empty, and desktop() and runtime() then use folders inside root too; dataHome and configHome
 * never do. The ensured helper creates a folder and ignores failure, so callers get the path even
 * when it could not be made.
 */
#include "Folders.h"

#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>

#include "Text.h"

extern char** environ;

namespace vexil::Folders {

namespace fs = std::filesystem;

namespace {

// An environment variable that holds an absolute path, or nothing.
std::optional<fs::path> absoluteFromEnv(const char* name) {
    const char* value = std::getenv(name);
    // A relative value is treated as unset.
    if (!value || value[0] != '/') return std::nullopt;
    return fs::path(value);
}

fs::path home() {
    if (auto h = absoluteFromEnv("HOME")) return *h;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/tmp";
}

// VEXIL_ROOT is taken as given (a relative value is relative to the working folder).
std::optional<fs::path> overrideRoot() {
    const char* value = std::getenv("VEXIL_ROOT");
    if (!value || !*value) return std::nullopt;
    return fs::path(value);
}

fs::path ensured(fs::path folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    return folder;
}

// The first line `xdg-user-dir DESKTOP` prints, or empty. Started directly, no shell.
std::string xdgDesktop() {
    int pipeFds[2];
    // O_CLOEXEC keeps both pipe ends out of the child, except the write end duplicated onto its
    // stdout, because dup2 clears the flag on the copy.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char program[] = "xdg-user-dir";
    char argument[] = "DESKTOP";
    char* argv[] = {program, argument, nullptr};
    pid_t pid;
    int rc = ::posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    std::string out;
    if (rc == 0) {
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) != 0) {
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) break;
            out.append(buffer, size_t(n));
        }
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    ::close(pipeFds[0]);
    return std::string(Trim(out.substr(0, out.find('\n'))));
}

// /tmp/vexil-<uid>, created 0700; refused when someone else made it (or made it a link).
fs::path privateTmpFolder() {
    fs::path folder = "/tmp/vexil-" + std::to_string(::getuid());
    ::mkdir(folder.c_str(), 0700);
    struct stat st;
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return {};
    if ((st.st_mode & 077) != 0) ::chmod(folder.c_str(), 0700);
    return folder;
}

}  // namespace

fs::path root() {
    if (auto r = overrideRoot()) return ensured(*r);
    return ensured(dataHome() / "vexil");
}

fs::path dataHome() {
    return absoluteFromEnv("XDG_DATA_HOME").value_or(home() / ".local" / "share");
}
fs::path configHome() {
    return absoluteFromEnv("XDG_CONFIG_HOME").value_or(home() / ".config");
}

fs::path windows() {
    return ensured(root() / "windows");
}
fs::path system() {
    return ensured(windows() / "system32");
}
fs::path programFiles() {
    return ensured(root() / "Program Files");
}
fs::path favorites() {
    return ensured(root() / "Favorites");
}
fs::path registry() {
    return ensured(root() / "registry");
}

fs::path desktop() {
    if (overrideRoot()) return ensured(root() / "Desktop");
    // Computed once and cached for the process, and only on the branch without VEXIL_ROOT; output
    // that is not absolute falls back to $HOME/Desktop.
    static const fs::path cached = [] {
        std::string dir = xdgDesktop();
        return dir.starts_with('/') ? fs::path(dir) : home() / "Desktop";
    }();
    return cached;
}

fs::path runtime() {
    if (overrideRoot()) {
        fs::path folder = ensured(root() / "run");
        ::chmod(folder.c_str(), 0700);
        return folder;
    }
    if (auto dir = absoluteFromEnv("XDG_RUNTIME_DIR")) return *dir;
    return privateTmpFolder();
}

fs::path executablePath() {
    std::error_code ec;
    // Empty when the link cannot be read.
    return fs::read_symlink("/proc/self/exe", ec);
}

}  // namespace vexil::Folders
