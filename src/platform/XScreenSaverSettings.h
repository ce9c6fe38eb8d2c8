#pragma once
// XScreenSaverSettings: registers a saver with XScreenSaver through the user's
// ~/.xscreensaver file, and undoes such a registration.
//
// The file is a resource-style text file ("key: value" lines). "programs:" holds a
// multi-line value: physical lines are joined where one ends with a backslash, and the
// joined value is split into entries at each two-character "\n" escape; a backslash
// before any other character stands for that character (so "\\" is a backslash). An
// entry is ["-"] [visual ":"] ["\"label\""] command; "-" marks a disabled one.
// XScreenSaver runs the command through /bin/sh, so a program path that holds anything
// the shell would read is written single-quoted.
//
// Edits touch only the lines they must (the end of the programs list, "mode:" and
// "selected:"); every other line is kept byte for byte. The file is always written
// atomically: a failure leaves it as it was.

#include <filesystem>
#include <string>
#include <vector>

namespace vexil {

// $HOME/.xscreensaver.
std::filesystem::path XScreenSaverFile();

// XScreenSaver's system defaults, read to seed a new ~/.xscreensaver with the stock
// programs list.
inline constexpr const char* kXScreenSaverAppDefaults = "/etc/X11/app-defaults/XScreenSaver";

// What a registration changed, so that it can be undone. Plain strings so that an
// uninstaller can store it in its log.
struct XScreenSaverRegistration {
    std::string entry;  // the programs entry we added (without "\n\"), empty if one was there
    bool createdFile = false;      // the file did not exist before
    std::string previousMode;      // value of "mode:" before (empty: the key was absent)
    std::string previousSelected;  // value of "selected:" before (empty: absent)
    std::string mode, selected;    // the values we wrote
    // A digest of the whole file as we created it (only with createdFile): the file is
    // removed again only while it still holds exactly that.
    std::string createdDigest;
};

// The programs entry text for a saver: "\"label\"  program -root", or with a program
// path that needs quoting "\"label\"  env 'program' -root". In the label a double quote becomes a
// single one, backslashes go, control characters become blanks. This is the entry as read back; the
// file holds it with its backslashes doubled. Throws std::invalid_argument for a program path that
// holds a line break (the list could not hold it).
std::string XScreenSaverEntryFor(const std::string& label, const std::filesystem::path& program);

// Adds a programs entry labelled `label` that runs `program` with "-root" (an entry that
// already runs the same program path is reused, enabled or not), selects it ("selected:"
// = its index in the programs list, counting disabled entries; "mode: one") and writes
// the file atomically. A missing file is created, its programs list seeded from
// `systemDefaults` (the "*programs:" resource) when that file is readable, so that the
// user keeps the stock hacks; otherwise it holds our entry and the two keys only.
// Throws std::runtime_error when the file cannot be written (it is left unchanged), and
// std::invalid_argument as XScreenSaverEntryFor does.
XScreenSaverRegistration RegisterXScreenSaverProgram(
    const std::filesystem::path& file, const std::string& label,
    const std::filesystem::path& program,
    const std::filesystem::path& systemDefaults = kXScreenSaverAppDefaults);

// Undoes a registration: removes the entry we added (if still there), puts back "mode:"
// and "selected:" only where they still hold what we wrote (the user may have changed
// them since), and shifts a "selected:" index that pointed after the removed entry so
// that it still names the same program. A file we created that still holds exactly what
// we wrote is removed. A missing file is left missing. Throws std::runtime_error when
// the file cannot be written.
void UnregisterXScreenSaverProgram(const std::filesystem::path& file,
                                   const XScreenSaverRegistration& registration);

// The entries of the programs list, in order. Empty for a missing file or key.
struct XScreenSaverProgram {
    std::string label;  // without quotes; empty when the entry has none
    std::string command;
    bool enabled = true;
};
std::vector<XScreenSaverProgram> ReadXScreenSaverPrograms(const std::filesystem::path& file);

// The "key:" value of the file (continuations joined), or empty when absent.
std::string ReadXScreenSaverValue(const std::filesystem::path& file, const std::string& key);

// The first word of a shell command as the shell reads it (quotes and backslashes
// removed), the second after "env": the program an entry runs.
std::string ShellCommandProgram(const std::string& command);

// `text` as one single-quoted shell word ("'" written as '\'').
std::string ShellQuoted(const std::string& text);

// `text` as one shell word: as it is when it holds only characters the shell takes
// literally (XScreenSaver's settings program then finds the program and does not show it
// as missing), else single-quoted.
std::string ShellWord(const std::string& text);

}  // namespace vexil
