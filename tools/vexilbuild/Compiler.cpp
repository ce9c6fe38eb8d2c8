#include "tools/vexilbuild/Compiler.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/AtomicFile.h"
#include "tools/vexilbuild/InstallScript.h"
#include "tools/vexilbuild/SetupPayload.h"

namespace vexil {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPasswordPlugin = "libvexilpassword.so";

// A failure that belongs to no script line.
class CompileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The constants the setup program knows. Only the names matter here; the values hold a
// "/" so that a constant inside a DestName shows up as a folder.
const std::map<std::string, std::string>& installedConstants() {
    static const std::map<std::string, std::string> constants = {
        {"app", "/app"}, {"sys", "/sys"},     {"pf", "/pf"},
        {"win", "/win"}, {"group", "/group"}, {"userdesktop", "/userdesktop"},
    };
    return constants;
}

// The entry fields the setup program expands on the user's machine.
const char* const kInstalledFields[] = {"destdir",      "destname", "filename", "name",
                                        "iconfilename", "string",   "valuedata"};

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = char(std::tolower((unsigned char)c));
    return out;
}

// The line a [Setup] directive was read from (the last one, as the parser keeps the last
// value); 0 when absent.
int directiveLine(std::string_view text, std::string_view lowerName) {
    text = WithoutByteOrderMark(text);
    int line = 0, found = 0;
    bool inSetup = false;
    for (size_t pos = 0; pos <= text.size(); ++line) {
        const size_t end = std::min(text.find('\n', pos), text.size());
        std::string_view raw = text.substr(pos, end - pos);
        pos = end + 1;
        while (!raw.empty() && (raw.front() == ' ' || raw.front() == '\t')) raw.remove_prefix(1);
        if (raw.starts_with("[")) inSetup = lower(raw).starts_with("[setup]");
        const size_t equals = raw.find('=');
        if (inSetup && equals != std::string_view::npos) {
            std::string_view name = raw.substr(0, equals);
            while (!name.empty() && (name.back() == ' ' || name.back() == '\t'))
                name.remove_suffix(1);
            if (lower(name) == lowerName) found = line + 1;
        }
        if (end == text.size()) break;
    }
    return found;
}

// A directive's value with "{{" undone; directives name this machine's files, so no
// constant is allowed in them.
std::string machineDirective(const InstallScript& script, std::string_view text,
                             const std::string& lowerName) {
    return ExpandConstants(script.directive(lowerName), {}, directiveLine(text, lowerName));
}

fs::path fromScriptFolder(const fs::path& scriptFolder, const std::string& path) {
    const fs::path p(path);
    return p.is_absolute() ? p : scriptFolder / p;
}

// A DestDir names its folder from one of the setup's folders: "{app}\\sample".
bool startsWithFolderConstant(const std::string& value) {
    const size_t close = value.find('}');
    return value.starts_with("{") && !value.starts_with("{{") && close != std::string::npos &&
           installedConstants().count(lower(value.substr(1, close - 1)));
}

// Fails at compile time on what the setup program would refuse: a missing AppName, any
// constant it does not know, a DestDir that does not start with a folder.
void checkInstalledSide(const InstallScript& script, std::string_view text) {
    if (script.directive("appname").empty())
        throw CompileError("the script has no AppName directive");
    const auto& constants = installedConstants();
    ExpandConstants(script.directive("defaultdirname"), constants,
                    directiveLine(text, "defaultdirname"));
    for (const auto* section :
         {&script.files, &script.registry, &script.ini, &script.run, &script.icons})
        for (const ScriptEntry& entry : *section)
            for (const char* field : kInstalledFields)
                if (entry.has(field)) ExpandConstants(entry.field(field), constants, entry.line);
    for (const ScriptEntry& entry : script.files) {
        const std::string& folder = entry.field("destdir");
        if (folder.empty()) throw ScriptError(entry.line, "the entry has no DestDir");
        if (!startsWithFolderConstant(folder))
            throw ScriptError(entry.line, "DestDir \"" + folder +
                                              "\" does not start with a folder constant such "
                                              "as {app}");
    }
}

fs::path outputFile(const InstallScript& script, std::string_view text,
                    const fs::path& scriptFolder) {
    const std::string folder = machineDirective(script, text, "outputdir");
    const std::string base = machineDirective(script, text, "outputbasefilename");
    if (folder.empty()) throw CompileError("the script has no OutputDir");
    if (base.empty()) throw CompileError("the script has no OutputBaseFilename");
    if (base.find('/') != std::string::npos || base == "." || base == "..")
        throw ScriptError(directiveLine(text, "outputbasefilename"),
                          "OutputBaseFilename must be a file name, not a path: " + base);
    return fromScriptFolder(scriptFolder, folder) / (base + ".run");
}

// Created only once everything else has passed, so that a failed compile leaves nothing.
void createOutputFolder(const fs::path& output, std::string_view text) {
    std::error_code ec;
    fs::create_directories(output.parent_path(), ec);
    if (!fs::is_directory(output.parent_path(), ec))
        throw ScriptError(directiveLine(text, "outputdir"),
                          "the output folder cannot be created: " + output.parent_path().string());
}

// Line 0: a file the script does not name.
[[noreturn]] void fail(int line, const std::string& message) {
    if (line > 0) throw ScriptError(line, message);
    throw CompileError(message);
}

// A file the payload will hold, checked to be readable (it is read only when the setup
// file is written); its size. `what`: "source file", "license file", as the message names it.
std::uintmax_t checkSource(const fs::path& file, int line, const std::string& what) {
    std::error_code ec;
    if (!fs::exists(file, ec)) fail(line, what + " not found: " + file.string());
    if (!fs::is_regular_file(file, ec)) fail(line, what + " is not a file: " + file.string());
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec || !std::ifstream(file, std::ios::binary).is_open())
        fail(line, what + " cannot be read: " + file.string());
    return size;
}

bool isWildcard(const std::string& name) {
    return name == "*" || name == "*.*";
}

// The regular files of `folder`, sorted by name.
std::vector<fs::path> folderFiles(const fs::path& folder, int line) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        throw ScriptError(line, "source folder not found: " + folder.string());
    std::vector<fs::path> files;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    if (ec) throw ScriptError(line, "source folder cannot be read: " + folder.string());
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    return files;
}

// The name an entry's file takes in the payload: the DestName (checked to be a plain file
// name) or the source's own name.
std::string destinationName(const ScriptEntry& entry, const fs::path& source) {
    if (!entry.has("destname")) return source.filename().string();
    const std::string name =
        ExpandConstants(entry.field("destname"), installedConstants(), entry.line);
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
        name.find('\\') != std::string::npos)
        throw ScriptError(entry.line,
                          "DestName must be a plain file name: " + entry.field("destname"));
    return name;
}

class PayloadCollector {
  public:
    PayloadCollector(const CompileProgress& progress) : progress_(progress) {}

    void add(const std::string& name, const fs::path& source, int line,
             const std::string& what = "source file") {
        if (!SafePayloadName(name)) fail(line, "the file name cannot be installed: " + name);
        progress_("Reading file: " + source.string());
        total_ += checkSource(source, line, what);
        files_.push_back({name, source, {}});
    }
    void addText(const std::string& name, std::string bytes) {
        total_ += bytes.size();
        files_.push_back({name, {}, std::move(bytes)});
    }

    void addEntry(const ScriptEntry& entry, const fs::path& scriptFolder) {
        const std::string source = ExpandConstants(entry.field("source"), {}, entry.line);
        if (source.empty()) throw ScriptError(entry.line, "the entry has no Source");
        const fs::path path = fromScriptFolder(scriptFolder, source);
        const std::string prefix = "files/" + std::to_string(entry.line) + "/";
        if (!isWildcard(path.filename().string())) {
            add(prefix + destinationName(entry, path), path, entry.line);
            return;
        }
        if (entry.has("destname"))
            throw ScriptError(entry.line, "a DestName cannot name the files of a wildcard Source");
        for (const fs::path& file : folderFiles(path.parent_path(), entry.line))
            add(prefix + file.filename().string(), file, entry.line);
    }

    // Every regular file below `folder`, by its relative name, in name order.
    void addBundle(const fs::path& folder) {
        std::error_code ec;
        if (!fs::is_directory(folder, ec))
            throw CompileError("the bundle folder is missing: " + folder.string());
        std::vector<std::string> names;
        for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end;
             it.increment(ec)) {
            if (it->is_directory(ec)) continue;
            if (!it->is_regular_file(ec))
                throw CompileError("the bundle holds something other than a file: " +
                                   it->path().string());
            names.push_back(it->path().lexically_relative(folder).generic_string());
        }
        if (ec) throw CompileError("the bundle folder cannot be read: " + folder.string());
        std::sort(names.begin(), names.end());
        for (const std::string& name : names)
            add("runtime/" + name, folder / name, 0, "bundle file");
    }

    const std::vector<PayloadInput>& files() const { return files_; }
    std::uintmax_t total() const { return total_; }

  private:
    const CompileProgress& progress_;
    std::vector<PayloadInput> files_;
    std::uintmax_t total_ = 0;
};

fs::path compile(const fs::path& scriptFile, const fs::path& stubProgram,
                 const fs::path& runtimeFolder, const fs::path& bundleFolder,
                 const CompileProgress& progress) {
    progress("Compiling " + fs::absolute(scriptFile).string());
    const std::optional<std::string> text = ReadWholeFile(scriptFile);
    if (!text) throw CompileError("the script cannot be read: " + scriptFile.string());
    const InstallScript script = ParseInstallScript(*text);
    const fs::path scriptFolder = fs::absolute(scriptFile).parent_path();
    const fs::path output = outputFile(script, *text, scriptFolder);
    checkInstalledSide(script, *text);
    std::error_code ec;
    if (!fs::is_regular_file(stubProgram, ec))
        throw CompileError("the setup program stub is missing: " + stubProgram.string());

    PayloadCollector payload(progress);
    payload.addText("setup.iss", *text);
    if (const std::string license = machineDirective(script, *text, "licensefile");
        !license.empty()) {
        const fs::path file = fromScriptFolder(scriptFolder, license);
        payload.add("license.txt", file, directiveLine(*text, "licensefile"), "license file");
    }
    for (const ScriptEntry& entry : script.files) payload.addEntry(entry, scriptFolder);
    const fs::path plugin = runtimeFolder / kPasswordPlugin;
    if (!runtimeFolder.empty() && fs::is_regular_file(plugin, ec))
        payload.add(std::string("runtime/") + kPasswordPlugin, plugin, 0, "password plugin");
    if (!bundleFolder.empty()) payload.addBundle(bundleFolder);

    const size_t count = payload.files().size();
    progress("Compressing " + std::to_string(count) + (count == 1 ? " file, " : " files, ") +
             SizeText(payload.total()));
    createOutputFolder(output, *text);
    progress("Writing setup program: " + output.string());
    WriteSetupFile(stubProgram, payload.files(), output);
    progress("Setup program written: " + SizeText(fs::file_size(output, ec)));
    return output;
}

// The error as a progress line. The build page drops lines holding both "[" and "]" (the
// section headers of the compiler's listing), so section names and paths show here in
// parentheses; the failure message itself keeps them.
std::string errorLine(std::string error) {
    if (error.find('[') != std::string::npos && error.find(']') != std::string::npos)
        for (char& c : error) c = c == '[' ? '(' : c == ']' ? ')' : c;
    return std::string(kErrorLinePrefix) + error;
}

}  // namespace

std::string SizeText(std::uintmax_t bytes) {
    if (bytes < 1024) return std::to_string(bytes) + " bytes";
    char text[32];
    const bool megabytes = bytes >= 1024 * 1024;
    std::snprintf(text, sizeof text, "%.1f %s",
                  double(bytes) / (megabytes ? 1024.0 * 1024.0 : 1024.0), megabytes ? "MB" : "KB");
    return text;
}

CompileResult CompileInstallScript(const fs::path& script, const fs::path& stubProgram,
                                   const fs::path& runtimeFolder, const CompileProgress& progress,
                                   const fs::path& bundleFolder) {
    CompileResult result;
    try {
        result.setupFile = compile(script, stubProgram, runtimeFolder, bundleFolder, progress);
        result.ok = true;
    } catch (const std::exception& e) {
        result.error = e.what();
        progress(errorLine(result.error));
    }
    return result;
}

}  // namespace vexil
