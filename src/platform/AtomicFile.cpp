#include "AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>

#include "platform/FileDescriptor.h"

namespace vexil {

namespace {

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(size_t(n));
    }
    return true;
}

// The file a write replaces: the target of a symbolic link, else the path itself.
std::filesystem::path replacedFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(path, ec)) return path;
    std::filesystem::path target = std::filesystem::canonical(path, ec);
    return ec ? path : target;
}

void syncFolder(const std::filesystem::path& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

// Temporary names beside the target: ".<name>.<pid>.<n>.tmp". The pid tells a file left by
// a process that died mid-write from one that is still being written. Built by appending:
// gcc 12 warns wrongly (-Wrestrict) on "." + std::string.
std::string temporaryPrefix(const std::filesystem::path& target) {
    std::string prefix(1, '.');
    prefix += target.filename().string();
    prefix += '.';
    return prefix;
}

std::string temporaryName(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    std::string name = temporaryPrefix(target);
    name += std::to_string(::getpid());
    name += '.';
    name += std::to_string(counter++);
    name += ".tmp";
    return name;
}

// The writer's pid when `name` is a temporary name of `target`'s, else nothing.
std::optional<pid_t> temporaryNameOwner(std::string_view name,
                                        const std::filesystem::path& target) {
    const std::string prefix = temporaryPrefix(target);
    if (!name.starts_with(prefix) || !name.ends_with(".tmp")) return std::nullopt;
    std::string_view middle = name.substr(prefix.size(), name.size() - prefix.size() - 4);
    size_t dot = middle.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    std::string_view pid = middle.substr(0, dot), count = middle.substr(dot + 1);
    auto digitsOnly = [](std::string_view text) {
        return !text.empty() && text.size() <= 10 &&
               text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (!digitsOnly(pid) || !digitsOnly(count)) return std::nullopt;
    long long value = std::stoll(std::string(pid));
    if (value <= 0 || value > INT32_MAX) return std::nullopt;
    return pid_t(value);
}

// Removes the temporary files of `target` whose writer no longer runs (killed between
// naming its file and renaming it, or on a file system without unnamed files).
void removeStaleTemporaryFiles(const std::filesystem::path& folder,
                               const std::filesystem::path& target) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string name = it->path().filename().string();
        auto owner = temporaryNameOwner(name, target);
        if (!owner || *owner == ::getpid()) continue;
        if (::kill(*owner, 0) != 0 && errno == ESRCH) ::unlink(it->path().c_str());
    }
}

// An existing file keeps its permissions; a new one gets the usual ones (0666 less umask,
// as the file was created).
bool keepPermissions(int fd, const std::filesystem::path& target) {
    struct stat old;
    if (::stat(target.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return true;
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

enum class Outcome { Written, Failed, Unsupported };

using Producer = std::function<bool(const AtomicFileSink&)>;

// The content is complete when the producer says so and every write of it succeeded.
bool writeContent(int fd, const Producer& produce) {
    bool written = true;
    const AtomicFileSink sink = [fd, &written](std::string_view bytes) {
        written = written && writeAll(fd, bytes);
        return written;
    };
    return produce(sink) && written;
}

// The content goes into an unnamed file in the target's folder; only when it is complete
// and synced does it get a name (a fresh one: linkat fails on an existing name) that is
// then renamed over the target. A writer killed before that leaves nothing behind.
Outcome writeThroughUnnamedFile(const std::filesystem::path& folder,
                                const std::filesystem::path& target, const Producer& produce) {
    FileDescriptor file(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (file.get() < 0) return errno == ENOENT ? Outcome::Failed : Outcome::Unsupported;
    if (!keepPermissions(file.get(), target) || !writeContent(file.get(), produce) ||
        ::fsync(file.get()) != 0)
        return Outcome::Failed;

    const std::string self = "/proc/self/fd/" + std::to_string(file.get());
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path temp = folder / temporaryName(target);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) != 0) {
            if (errno == EEXIST) continue;
            return Outcome::Unsupported;  // no /proc, or linking refused: use a named file
        }
        if (!file.close() || ::rename(temp.c_str(), target.c_str()) != 0) {
            ::unlink(temp.c_str());
            return Outcome::Failed;
        }
        return Outcome::Written;
    }
    return Outcome::Failed;
}

// Where unnamed files are not supported: a named temporary file, created exclusively and
// never through a symbolic link, then renamed over the target.
bool writeThroughNamedFile(const std::filesystem::path& folder, const std::filesystem::path& target,
                           const Producer& produce) {
    std::filesystem::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = folder / temporaryName(target);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    FileDescriptor file(fd);
    bool ok = false;
    try {
        ok = keepPermissions(file.get(), target) && writeContent(file.get(), produce) &&
             ::fsync(file.get()) == 0;
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    ok = file.close() && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat st;
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0) return std::nullopt;
    if (!S_ISREG(st.st_mode)) {
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(size_t(st.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) return bytes;
        bytes.append(buffer, size_t(n));
    }
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    return StreamFileAtomically(path, [bytes](const AtomicFileSink& sink) { return sink(bytes); });
}

bool StreamFileAtomically(const std::filesystem::path& path, const Producer& produce) {
    const std::filesystem::path target = replacedFile(path);
    if (target.filename().empty()) return false;
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";

    removeStaleTemporaryFiles(folder, target);
    Outcome outcome = writeThroughUnnamedFile(folder, target, produce);
    if (outcome == Outcome::Unsupported)
        outcome =
            writeThroughNamedFile(folder, target, produce) ? Outcome::Written : Outcome::Failed;
    if (outcome != Outcome::Written) return false;
    syncFolder(folder);
    return true;
}

bool CopyFileAtomically(const std::filesystem::path& source, const std::filesystem::path& target) {
    namespace fs = std::filesystem;
    const fs::path temporary = target.parent_path() / ("." + target.filename().string() + "." +
                                                       std::to_string(::getpid()) + ".copy");
    std::error_code ec;
    if (fs::copy_file(source, temporary, fs::copy_options::overwrite_existing, ec) &&
        ::rename(temporary.c_str(), target.c_str()) == 0)
        return true;
    fs::remove(temporary, ec);
    return false;
}

}  // namespace vexil
