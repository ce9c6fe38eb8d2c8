/*
 * Turns the installer script's path values into filesystem paths and checks that each destination
 * stays inside its folder. SplitScriptPath reads the leading "{constant}", looks it up in lower
 * case in the caller's FolderConstants, and passes the rest to relativeOf, which refuses ".." and
 * drops empty and "." parts. ContainedPath and IsInside compare paths only after `resolved` has
 * run, so symbolic links count toward where a path really lies. SharedFolders and
 * IsAllowedAppFolder set the limits for per-user installations, using $HOME and the XDG variables.
 */
#include "SetupPaths.h"

#include <algorithm>
#include <cstdlib>

#include "SetupError.h"
#include "platform/Folders.h"
#include "tools/vexilbuild/InstallScript.h"

namespace vexil {

namespace fs = std::filesystem;

namespace {

// Each char is cast to unsigned char before std::tolower, because passing a negative char value to
// it is undefined.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// weakly_canonical follows links through the part of the path that exists and appends the rest. If
// it fails, the lexical form is used instead, so this never throws and "." and ".." are still
// folded away.
fs::path resolved(const fs::path& path) {
    std::error_code ec;
    fs::path out = fs::weakly_canonical(path, ec);
    return ec ? path.lexically_normal() : out;
}

// Only a value that starts with '/' is used. An unset, empty or relative variable gives the
// fallback.
fs::path envFolder(const char* name, const fs::path& fallback) {
    const char* value = std::getenv(name);
    if (value && value[0] == '/') return value;
    return fallback;
}

// Returns an empty path when HOME is unset or not absolute. SharedFolders then builds relative
// paths such as ".local/share", and IsAllowedAppFolder skips the empty base.
fs::path homeFolder() {
    const char* home = std::getenv("HOME");
    return home && home[0] == '/' ? fs::path(home) : fs::path();
}

// The rest may hold "{{" for a brace, but no further constant.
fs::path relativeOf(const std::string& text, const std::string& value, int line) {
    // Constants are expanded against an empty table before the text is split, so the parts checked
    // below are the text as it will be used.
    std::string rest = ExpandConstants(text, {}, line);
    std::replace(rest.begin(), rest.end(), '\\', '/');
    fs::path relative;
    // The loop runs while start <= size, so the part after the last slash is still read; npos is
    // clamped to size. Example: "a\\b\\.\\\\c" becomes "a/b/./" + "/c", giving the parts a, b,
    // ".", "", c and the result "a/b/c".
    for (size_t start = 0; start <= rest.size();) {
        const size_t end = std::min(rest.find('/', start), rest.size());
        const std::string part = rest.substr(start, end - start);
        // Any ".." is refused, even one that would come back, such as "a/../a". It is never folded
        // away lexically.
        if (part == "..")
            throw ScriptError(
                line, UiText(QT_TRANSLATE_NOOP("vexil", "\"%1\" leaves its folder"), value));
        if (!part.empty() && part != ".") relative /= part;
        start = end + 1;
    }
    return relative;
}

}  // namespace

// The whole text is passed as both the text to split and the value named in messages.
fs::path ScriptRelativePath(const std::string& text, int line) {
    // A colon is an ordinary character of a file name here ("12:30.jpg").
    if (text.empty() || text[0] == '\\' || text[0] == '/')
        throw ScriptError(
            line,
            UiText(QT_TRANSLATE_NOOP("vexil", "\"%1\" is not a name inside its folder"), text));
    fs::path relative = relativeOf(text, text, line);
    // A text made only of "." and separators, such as "./", leaves nothing and is refused here.
    if (relative.empty())
        throw ScriptError(line, UiText(QT_TRANSLATE_NOOP("vexil", "\"%1\" is not a name"), text));
    return relative;
}

fs::path ResolvedPath(const fs::path& path) {
    return resolved(path);
}

// The value must open with a single '{' ("{{" is an escaped brace) and contain a '}'. Example:
// "{SYS}\\My Saver.scr" gives close = 4, constant "sys" and relative "My Saver.scr".
ScriptPath SplitScriptPath(const std::string& value, const FolderConstants& constants, int line) {
    const size_t close = value.find('}');
    if (value.empty() || value[0] != '{' || value.starts_with("{{") || close == std::string::npos)
        throw ScriptError(
            line, UiText(QT_TRANSLATE_NOOP("vexil", "\"%1\" does not start with a folder constant"),
                         value));
    ScriptPath path;
    path.constant = lower(value.substr(1, close - 1));
    const auto folder = constants.find(path.constant);
    if (folder == constants.end())
        throw ScriptError(line, UiText(QT_TRANSLATE_NOOP("vexil", "unknown folder constant {%1}"),
                                       path.constant));
    path.folder = folder->second;
    // The rest after the brace is split, but the whole value is named in any error.
    path.relative = relativeOf(value.substr(close + 1), value, line);
    return path;
}

// std::mismatch compares component by component, not as strings. Base /h/app against /h/app2 stops
// at "app" versus "app2" and gives false; a target equal to the base gives true.
bool IsInside(const fs::path& path, const fs::path& folder) {
    const fs::path base = resolved(folder);
    const fs::path target = resolved(path);
    const auto [baseEnd, targetAt] =
        std::mismatch(base.begin(), base.end(), target.begin(), target.end());
    return baseEnd == base.end();
}

fs::path ContainedPath(const fs::path& folder, const fs::path& relative, const std::string& what) {
    // An absolute `relative` would replace `folder` in the join. That case is refused explicitly
    // below as well as by the inside check.
    const fs::path target = resolved(folder / relative);
    // A link that points nowhere is not resolved above, yet a write would follow it.
    std::error_code ec;
    // fs::exists follows the link, so it is false only when the link's target is missing. The
    // error_code overloads keep both calls from throwing.
    const bool danglingLink =
        fs::is_symlink(folder / relative, ec) && !fs::exists(folder / relative, ec);
    if (relative.is_absolute() || danglingLink || !IsInside(target, folder))
        throw SetupError(UiText(
            QT_TRANSLATE_NOOP("vexil", "The setup would write outside its folder: %1"), what));
    return target;
}

// Backslashes are turned into slashes before the constants go in, so the folder paths inserted
// keep their own text. Example: "{app}\\sample" with app /home/u/x gives "/home/u/x/sample".
std::string ExpandValue(const std::string& value, const FolderConstants& constants, int line) {
    std::string text = value;
    std::replace(text.begin(), text.end(), '\\', '/');
    std::map<std::string, std::string> names;
    for (const auto& [name, folder] : constants) names[name] = folder.string();
    return ExpandConstants(text, names, line);
}

std::vector<fs::path> SharedFolders() {
    const fs::path home = homeFolder();
    const fs::path data = envFolder("XDG_DATA_HOME", home / ".local/share");
    const fs::path config = envFolder("XDG_CONFIG_HOME", home / ".config");
    return {Folders::root(), Folders::desktop(), data / "applications",
            data / "desktop-directories", config / "menus"};
}

// A relative folder is refused at once, so the checks below only ever see absolute paths.
bool IsAllowedAppFolder(const fs::path& folder) {
    if (!folder.is_absolute()) return false;
    // Strictly below: the home folder or the root itself is no application's own folder.
    const auto below = [&folder](const fs::path& base) {
        return !base.empty() && resolved(base) != "/" && IsInside(folder, base) &&
               resolved(folder) != resolved(base);
    };
    return below(Folders::root()) || below(homeFolder());
}

}  // namespace vexil
