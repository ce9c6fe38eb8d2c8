/*
 * Turns outside values into inert installer-script text and builds [Files] lines from PackEntry
 * fields.
 */
#include "build/ScriptText.h"

#include "build/BuildInputs.h"

namespace vexil {

std::string ScriptValue(std::string_view value) {
    std::string text;
    text.reserve(value.size());
    for (char c : value) {
        // The message shows the whole value with each control character written as '?', so the
        // offending line break is not printed raw.
        if (uint8_t(c) < 0x20 || c == 0x7F) {
            std::string shown(value);
            for (char& d : shown)
                if (uint8_t(d) < 0x20 || d == 0x7F) d = '?';
            throw BuildError(
                {UiText(QT_TRANSLATE_NOOP(
                            "vexil", "A name or path holds a line break or control character: %1"),
                        shown)});
        }
        // A value such as `a"b{c` is written `a""b{{c`.
        if (c == '"') text += '"';
        if (c == '{') text += '{';
        text += c;
    }
    return text;
}

std::string FilesLine(const PackEntry& entry) {
    std::string line =
        "Source:\"" + ScriptValue(entry.source) + "\"; DestDir: \"" + entry.destDir + "\"";
    if (!entry.destName.empty()) line += "; destname: \"" + ScriptValue(entry.destName) + "\"";
    if (!entry.flags.empty()) line += "; flags: " + entry.flags;
    return line;
}

}  // namespace vexil
