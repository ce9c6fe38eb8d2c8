/*
 * Wraps a dlopen handle so that the library stays loaded exactly as long as the Library object
 * lives. Symbols and typed functions are looked up through that held handle, which is never null.
 */
#include "Library.h"

#include <dlfcn.h>

namespace vexil {

Library::~Library() {
    ::dlclose(handle_);
}

std::unique_ptr<Library> Library::load(const std::filesystem::path& path) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return nullptr;
    // An absolute path, so that dlopen never searches the library path for a bare name.
    std::filesystem::path full = std::filesystem::absolute(path, ec);
    if (ec) return nullptr;
    // RTLD_NOW binds every symbol at load time, so a library with an unresolved symbol fails here
    // rather than at a later call.
    void* handle = ::dlopen(full.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    return std::unique_ptr<Library>(new Library(handle));
}

std::unique_ptr<Library> Library::loadFromSearchPath(const std::string& fileName) {
    if (fileName.empty() || fileName.find('/') != std::string::npos) return nullptr;
    void* handle = ::dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    return std::unique_ptr<Library>(new Library(handle));
}

void* Library::symbol(const std::string& name) const {
    return ::dlsym(handle_, name.c_str());
}

}  // namespace vexil
