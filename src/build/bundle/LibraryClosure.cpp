#include "build/bundle/LibraryClosure.h"

#include <deque>
#include <optional>
#include <set>
#include <system_error>

#include "platform/ElfDynamic.h"

namespace vexil {

namespace fs = std::filesystem;

namespace {

// An object whose needs are still to be followed, with the DT_RPATH folders of the
// objects that loaded it (which the loader also searches while it has no DT_RUNPATH).
struct Pending {
    fs::path path;
    ElfDynamic elf;
    std::vector<fs::path> loaderRpath;
};

// A run path entry with $ORIGIN (or ${ORIGIN}) standing for the object's folder.
fs::path expandOrigin(std::string entry, const fs::path& object) {
    const std::string origin = object.parent_path().string();
    for (const char* token : {"${ORIGIN}", "$ORIGIN"})
        for (size_t at; (at = entry.find(token)) != std::string::npos;)
            entry.replace(at, std::string_view(token).size(), origin);
    return fs::path(entry).lexically_normal();
}

std::vector<fs::path> expanded(const std::vector<std::string>& entries, const fs::path& object) {
    std::vector<fs::path> folders;
    for (const std::string& entry : entries)
        if (!entry.empty()) folders.push_back(expandOrigin(entry, object));
    return folders;
}

class Walk {
  public:
    Walk(const LibrarySearch& search, const BundleExclusions& exclusions)
        : search_(search), exclusions_(exclusions) {}

    void addObject(const fs::path& path, const std::vector<fs::path>& loaderRpath) {
        ElfDynamic elf = ReadElfDynamicFile(path);
        if (!program_) program_ = elf;
        if (!elf.soname.empty()) seen_.insert(elf.soname);
        pending_.push_back({path, std::move(elf), loaderRpath});
    }

    // Follows everything added so far, breadth first as the loader loads.
    void run() {
        while (!pending_.empty()) {
            const Pending object = std::move(pending_.front());
            pending_.pop_front();
            for (const std::string& soname : object.elf.needed) follow(object, soname);
        }
    }

    LibraryClosure result() { return std::move(closure_); }

    // The program's DT_RPATH as the loader applies it to the plugins it opens.
    std::vector<fs::path> programRpath(const fs::path& program) const {
        return program_ && program_->runpath.empty() ? expanded(program_->rpath, program)
                                                     : std::vector<fs::path>{};
    }

  private:
    void follow(const Pending& object, const std::string& soname) {
        if (!seen_.insert(soname).second) return;
        if (exclusions_.excludes(fs::path(soname).filename().string())) {
            closure_.fromSystem.push_back(soname);
            return;
        }
        // DT_RPATH of the object and its loaders counts only while the object has no
        // DT_RUNPATH; the loaders' DT_RPATH passes on to what this one loads.
        std::vector<fs::path> rpath;
        if (object.elf.runpath.empty()) {
            rpath = expanded(object.elf.rpath, object.path);
            rpath.insert(rpath.end(), object.loaderRpath.begin(), object.loaderRpath.end());
        }
        std::vector<fs::path> folders = rpath;
        for (const fs::path& folder : expanded(object.elf.runpath, object.path))
            folders.push_back(folder);
        folders.insert(folders.end(), search_.systemFolders().begin(),
                       search_.systemFolders().end());

        auto found = find(soname, folders);
        if (!found) {
            closure_.notFound.push_back(soname);
            return;
        }
        closure_.bundled.push_back({soname, found->first});
        pending_.push_back({found->first, std::move(found->second), rpath});
    }

    std::optional<std::pair<fs::path, ElfDynamic>> find(const std::string& soname,
                                                        const std::vector<fs::path>& folders) {
        if (soname.find('/') != std::string::npos) return candidate(soname);
        for (const fs::path& folder : folders)
            if (auto found = candidate(folder / soname)) return found;
        return std::nullopt;
    }

    // The file at `path` when it is a library the program can load.
    std::optional<std::pair<fs::path, ElfDynamic>> candidate(const fs::path& path) const {
        std::error_code error;
        if (!fs::is_regular_file(path, error)) return std::nullopt;
        try {
            ElfDynamic elf = ReadElfDynamicFile(path);
            if (elf.is64 != program_->is64 || elf.machine != program_->machine) return std::nullopt;
            return std::make_pair(path, std::move(elf));
        } catch (const ElfError&) {
            return std::nullopt;  // not a library: the loader passes over it as well
        }
    }

    const LibrarySearch& search_;
    const BundleExclusions& exclusions_;
    std::optional<ElfDynamic> program_;
    std::set<std::string> seen_;
    std::deque<Pending> pending_;
    LibraryClosure closure_;
};

}  // namespace

LibraryClosure FindLibraryClosure(const std::vector<fs::path>& objects, const LibrarySearch& search,
                                  const BundleExclusions& exclusions) {
    // The program is loaded with all it needs before it opens its plugins, one by one.
    Walk walk(search, exclusions);
    fs::path program;
    for (const fs::path& object : objects) {
        const fs::path path = fs::absolute(object).lexically_normal();
        if (program.empty()) {
            program = path;
            walk.addObject(path, {});
        } else {
            walk.addObject(path, walk.programRpath(program));
        }
        walk.run();
    }
    return walk.result();
}

}  // namespace vexil
