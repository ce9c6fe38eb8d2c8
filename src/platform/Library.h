#pragma once
// Library: a shared library loaded at run time (dlopen), unloaded with the object.

#include <filesystem>
#include <memory>
#include <string>

namespace vexil {

class Library {
  public:
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    // Null when the file does not exist or does not load.
    static std::unique_ptr<Library> load(const std::filesystem::path& path);
    // Loads a library by its file name alone from the system's library search path
    // (LD_LIBRARY_PATH, the linker cache, the standard folders). Null when `fileName` has
    // a folder part or no library of that name loads.
    static std::unique_ptr<Library> loadFromSearchPath(const std::string& fileName);
    // Null when the library does not export the name.
    void* symbol(const std::string& name) const;

    template <typename F>
    F function(const std::string& name) const {
        return reinterpret_cast<F>(symbol(name));
    }

  private:
    explicit Library(void* handle) : handle_(handle) {}
    void* handle_;
};

}  // namespace vexil
