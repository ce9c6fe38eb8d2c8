/*
 * Sorts a setup file's payload by name into a SetupSource, then parses the script and checks that
 * the two fit together. The name decides the bucket: the script, the licence, per-line [Files]
 * payloads, bundle files or plain runtime files. Any other name is refused. The parsed script must
 * name an application, and every per-line payload must belong to a [Files] entry.
 */
#include "SetupSource.h"

#include <charconv>

#include "SetupError.h"
#include "platform/BundleLayout.h"

namespace vexil {

namespace {

// "12/name" -> 12 and "name"; nothing when the name has no line number in front.
std::optional<std::pair<int, std::string>> entryName(const std::string& rest) {
    // A missing slash, or one at the start, means there is no line number.
    const size_t slash = rest.find('/');
    if (slash == std::string::npos || slash == 0) return std::nullopt;
    int line = 0;
    // from_chars must use up everything before the slash. "12a/x", "-3/x" and "0/x" are refused,
    // while "12/readme.txt" gives (12, "readme.txt").
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + slash, line);
    if (ec != std::errc() || end != rest.data() + slash || line <= 0) return std::nullopt;
    return std::make_pair(line, rest.substr(slash + 1));
}

}  // namespace

bool IsBundleName(const std::string& name) {
    const std::string folder = std::string(kBundleFolder) + "/";
    // "vexil-runtime/" alone, or any name ending in a slash, is a folder and not a file.
    return name.starts_with(folder) && name.size() > folder.size() && !name.ends_with("/");
}

// The files are taken by value so that their bytes can be moved into the source without copying.
SetupSource ReadSetupSource(std::vector<PayloadFile> files) {
    SetupSource source;
    bool hasScript = false;
    for (PayloadFile& file : files) {
        if (file.name == "setup.iss") {
            source.scriptText = std::move(file.bytes);
            hasScript = true;
        } else if (file.name == "license.txt") {
            source.license = std::move(file.bytes);
        } else if (file.name.starts_with("files/")) {
            // The 6 skips "files/". An empty name, as in "files/12/", is refused below.
            const auto entry = entryName(file.name.substr(6));
            if (!entry || entry->second.empty())
                throw SetupError(UiText(
                    QT_TRANSLATE_NOOP("vexil", "The setup file holds a file of no entry: %1"),
                    file.name));
            source.entryFiles[entry->first].push_back({entry->second, std::move(file.bytes)});
        } else if (file.name.starts_with("runtime/") && IsBundleName(file.name.substr(8))) {
            source.bundleFiles.push_back({file.name.substr(8), std::move(file.bytes)});
        } else if (file.name.starts_with("runtime/") &&
                   file.name.find('/', 8) == std::string::npos && file.name.size() > 8) {
            source.runtimeFiles.push_back({file.name.substr(8), std::move(file.bytes)});
        } else {
            throw SetupError(
                UiText(QT_TRANSLATE_NOOP("vexil", "The setup file holds an unexpected file: %1"),
                       file.name));
        }
    }
    if (!hasScript)
        throw SetupError(
            UiText(QT_TRANSLATE_NOOP("vexil", "The setup file holds no installer script.")));
    try {
        source.script = ParseInstallScript(source.scriptText);
    } catch (const ScriptError& error) {
        throw SetupError(
            UiText(QT_TRANSLATE_NOOP("vexil", "The setup file's installer script is damaged: %1"),
                   error.text()));
    }
    if (source.appName().empty())
        throw SetupError(
            UiText(QT_TRANSLATE_NOOP("vexil", "The installer script names no application.")));
    // Only payload lines are checked against the script. A [Files] entry with no payload is
    // allowed here.
    for (const auto& [line, entries] : source.entryFiles) {
        bool found = false;
        for (const ScriptEntry& entry : source.script.files) found = found || entry.line == line;
        if (!found)
            throw SetupError(UiText(QT_TRANSLATE_NOOP("vexil",
                                                      "The setup file holds files for line "
                                                      "%1, which is no [Files] entry."),
                                    std::to_string(line)));
    }
    return source;
}

}  // namespace vexil
