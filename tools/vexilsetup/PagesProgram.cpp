#include "PagesProgram.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "SetupSource.h"

namespace vexil {

namespace fs = std::filesystem;

PrivateTempFolder::PrivateTempFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/vexil-setup-XXXXXX";
    if (::mkdtemp(pattern.data())) path_ = pattern;  // mkdtemp makes it 0700
}

PrivateTempFolder::~PrivateTempFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
}

std::optional<fs::path> PagesForSetup(const std::vector<PayloadFile>& payload, const fs::path& temp,
                                      const fs::path& programFolder) {
    // The payload's bundle files, named as they are installed ("vexil-runtime/...").
    constexpr std::string_view kRuntime = "runtime/";
    const fs::path pages = fs::path(kBundlePagesFolder) / kSetupPagesName;
    const auto bundleName = [&](const PayloadFile& file) {
        const bool runtime = file.name.starts_with(kRuntime);
        const std::string name = runtime ? file.name.substr(kRuntime.size()) : std::string();
        return runtime && IsBundleName(name) ? name : std::string();
    };
    const bool bundled = std::any_of(payload.begin(), payload.end(), [&](const PayloadFile& file) {
        return bundleName(file) == pages.string();
    });
    if (bundled && !temp.empty()) {
        std::vector<PayloadFile> bundle;
        for (const PayloadFile& file : payload)
            if (const std::string name = bundleName(file); !name.empty())
                bundle.push_back({name, file.bytes});
        try {
            ExtractPayload(bundle, temp);
            // Programs and libraries as the installation writes them; nothing else needs it.
            for (const PayloadFile& file : bundle)
                fs::permissions(temp / file.name, fs::perms(0755));
            return temp / pages;
        } catch (const std::exception&) {
            // A full or read-only temporary folder: the pages beside us, or the terminal.
        }
    }
    const fs::path beside = programFolder / kSetupPagesName;
    if (::access(beside.c_str(), X_OK) == 0) return beside;
    return std::nullopt;
}

std::optional<fs::path> PagesForUninstall(const fs::path& systemFolder,
                                          const fs::path& programFolder) {
    for (const fs::path& pages :
         {systemFolder / kBundlePagesFolder / kSetupPagesName, programFolder / kSetupPagesName})
        if (::access(pages.c_str(), X_OK) == 0) return pages;
    return std::nullopt;
}

std::optional<int> RunPages(const fs::path& pages, const std::vector<std::string>& arguments) {
    std::vector<std::string> words = {pages.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    // fork, not exec: the temporary folder goes once the pages have ended. As system()
    // does, a Ctrl+C in the terminal ends the pages, and this program waits to clean up.
    struct sigaction ignore = {};
    struct sigaction oldInt = {};
    struct sigaction oldQuit = {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGINT, &ignore, &oldInt);
    ::sigaction(SIGQUIT, &ignore, &oldQuit);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::sigaction(SIGINT, &oldInt, nullptr);
        ::sigaction(SIGQUIT, &oldQuit, nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    bool waited = pid > 0;
    while (waited && ::waitpid(pid, &status, 0) < 0) waited = errno == EINTR;
    ::sigaction(SIGINT, &oldInt, nullptr);
    ::sigaction(SIGQUIT, &oldQuit, nullptr);
    if (!waited) return std::nullopt;
    if (WIFEXITED(status))
        return WEXITSTATUS(status) == 127 ? std::nullopt : std::optional(WEXITSTATUS(status));
    // Ended by the user or the session: so is the setup. Any other signal is a crash.
    for (const int ended : {SIGINT, SIGTERM, SIGHUP})
        if (WTERMSIG(status) == ended) return 128 + ended;
    return std::nullopt;
}

bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}

}  // namespace vexil
