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
    // Null when the library does not export the name.
    void* symbol(const std::string& name) const;

    template <typename F>
    F function(const std::string& name) const { return reinterpret_cast<F>(symbol(name)); }

private:
    explicit Library(void* handle) : handle_(handle) {}
    void* handle_;
};

}  // namespace vexil
