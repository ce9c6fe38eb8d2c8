// The user's ~/.xscreensaver as the installer edits it: read the programs list, register a
// saver, read it back, undo the registration. The first byte picks the saver's path (a
// plain one, one the shell must have quoted, one with a quote in it); the rest is the file.
//
// Beyond "no crash": after registering, the list is the old one plus at most our entry
// at its end and "selected:" names an entry that runs our program; after undoing it, the
// list (when there was one), "mode:" and "selected:" (when set) are what they were.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "Contract.h"
#include "ScratchFile.h"
#include "platform/XScreenSaverSettings.h"

using namespace vexil;
namespace fs = std::filesystem;

namespace {

std::string defaultsFile;

bool samePrograms(const std::vector<XScreenSaverProgram>& a,
                  const std::vector<XScreenSaverProgram>& b, size_t count) {
    if (a.size() < count || b.size() < count) return false;
    for (size_t i = 0; i < count; ++i)
        if (a[i].label != b[i].label || a[i].command != b[i].command ||
            a[i].enabled != b[i].enabled)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::string defaults =
        "*programs:\t\\\n\t\tmaze --root\t\\n\\\n- GL:\t\tsuperquadrics --root\t\\n\n";
    defaultsFile = fuzz::WriteScratchFile(
        "app-defaults", reinterpret_cast<const uint8_t*>(defaults.data()), defaults.size());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const char* const kPrograms[] = {"/opt/savers/plain.scr", "/opt/my savers/$HOME.scr",
                                            "/opt/it's \"here\"\\.scr"};
    const std::string program = kPrograms[data[0] % 3];
    const fs::path file = fuzz::WriteScratchFile(".xscreensaver", data + 1, size - 1);

    const auto before = ReadXScreenSaverPrograms(file);
    const std::string modeBefore = ReadXScreenSaverValue(file, "mode");
    const std::string selectedBefore = ReadXScreenSaverValue(file, "selected");

    const XScreenSaverRegistration registration =
        RegisterXScreenSaverProgram(file, "My \"Saver\"", program, defaultsFile);
    const auto after = ReadXScreenSaverPrograms(file);
    const std::string selected = ReadXScreenSaverValue(file, "selected");
    fuzz::Require(ReadXScreenSaverValue(file, "mode") == "one", "mode is not \"one\"");
    fuzz::Require(selected == registration.selected, "selected is not what was written");
    const size_t index = std::stoul(selected);
    fuzz::Require(index < after.size() && ShellCommandProgram(after[index].command) == program,
                  "selected names another program");
    if (!before.empty()) {
        const size_t added = registration.entry.empty() ? 0 : 1;
        fuzz::Require(after.size() == before.size() + added, "the list lost or gained entries");
        fuzz::Require(samePrograms(before, after, before.size()), "the old entries changed");
    }

    UnregisterXScreenSaverProgram(file, registration);
    // A file without a list keeps the stock list it was given.
    const auto undone = ReadXScreenSaverPrograms(file);
    if (!before.empty())
        fuzz::Require(undone.size() == before.size() && samePrograms(undone, before, before.size()),
                      "undoing the registration did not restore the list");
    // The registration records an empty value as an absent key, which undoing removes; a
    // later key of the same name then shows through. Only values that were set are checked.
    if (!modeBefore.empty())
        fuzz::Require(ReadXScreenSaverValue(file, "mode") == modeBefore, "mode was not restored");
    if (!selectedBefore.empty())
        fuzz::Require(ReadXScreenSaverValue(file, "selected") == selectedBefore,
                      "selected was not restored");
    return 0;
}
