// Launchers and menu folders made from names that come from outside (a setup's script:
// the saver's name, its program path and arguments, the group name), read back the way
// desktops read them: GLib's key-file reader for the entries, its shell-word reader for
// Exec (as GIO launches it), its markup reader for the menu file.
//
// Beyond "no crash": every entry loads, Name, Comment, Icon and Categories read back as
// written (control characters as blanks, the names on one line), Exec reads back as
// exactly the program and its arguments with no field code, and the files land in their
// folders. Names that are not UTF-8 are skipped: desktop files hold UTF-8 only.

#include <fuzzer/FuzzedDataProvider.h>
#include <glib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Contract.h"
#include "ScratchWorld.h"
#include "platform/AtomicFile.h"
#include "platform/DesktopEntry.h"

using namespace vexil;
namespace fs = std::filesystem;

namespace {

fs::path launcherFolder;

// A name on one line: control characters as blanks, no blanks around it.
std::string oneLine(std::string text) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? ""
                                      : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A value as a string value holds it: the control characters the format cannot escape
// as blanks.
std::string asStringValue(std::string text) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t' && c != '\r') c = ' ';
    return text;
}

std::string stringOf(GKeyFile* file, const char* key) {
    GError* error = nullptr;
    char* value = g_key_file_get_string(file, "Desktop Entry", key, &error);
    fuzz::Require(value != nullptr, "a key of the entry does not read");
    std::string text = value;
    g_free(value);
    return text;
}

// Exec as GIO takes it apart: shell words, then "%%" as "%"; any other "%" is a field code.
std::vector<std::string> execWords(const std::string& exec) {
    int argc = 0;
    char** argv = nullptr;
    fuzz::Require(g_shell_parse_argv(exec.c_str(), &argc, &argv, nullptr), "Exec does not parse");
    std::vector<std::string> words;
    for (int i = 0; i < argc; ++i) {
        std::string word;
        for (const char* c = argv[i]; *c; ++c) {
            if (*c == '%') {
                fuzz::Require(c[1] == '%', "Exec holds a field code");
                ++c;
            }
            word += *c;
        }
        words.push_back(word);
    }
    g_strfreev(argv);
    return words;
}

void checkLauncher(const DesktopLauncher& launcher, const std::string& fileBase) {
    const std::string text = DesktopLauncherText(launcher);
    GKeyFile* file = g_key_file_new();
    fuzz::Require(
        g_key_file_load_from_data(file, text.data(), text.size(), G_KEY_FILE_NONE, nullptr),
        "the entry does not load");
    fuzz::Require(stringOf(file, "Name") == oneLine(launcher.name), "Name reads back different");
    if (!launcher.comment.empty())
        fuzz::Require(stringOf(file, "Comment") == oneLine(launcher.comment),
                      "Comment reads back different");
    if (!launcher.icon.empty())
        fuzz::Require(stringOf(file, "Icon") == asStringValue(launcher.icon.string()),
                      "Icon reads back different");
    if (!launcher.category.empty())
        fuzz::Require(stringOf(file, "Categories") == oneLine(launcher.category) + ";",
                      "Categories reads back different");
    std::vector<std::string> expected = {asStringValue(launcher.program.string())};
    for (const std::string& argument : launcher.arguments)
        expected.push_back(asStringValue(argument));
    fuzz::Require(execWords(stringOf(file, "Exec")) == expected, "Exec reads back different");
    g_key_file_free(file);

    const fs::path written = WriteDesktopLauncher(launcherFolder, fileBase, launcher);
    fuzz::Require(written.parent_path() == launcherFolder && fuzz::InScratch(written),
                  "the launcher left its folder");
    fuzz::Require(ReadWholeFile(written) == text, "the launcher file is not its text");
    fs::remove(written);
}

void checkMenu(const std::string& groupName) {
    const MenuFolder folder = MenuFolderFor(groupName);
    for (const fs::path& written : WriteMenuFolder(folder, groupName)) {
        fuzz::Require(fuzz::InScratch(written), "a menu file left its folder");
        const std::string text = ReadWholeFile(written).value_or("");
        if (written == folder.directoryFile) {
            GKeyFile* file = g_key_file_new();
            fuzz::Require(
                g_key_file_load_from_data(file, text.data(), text.size(), G_KEY_FILE_NONE, nullptr),
                "the directory file does not load");
            fuzz::Require(stringOf(file, "Name") == oneLine(groupName),
                          "the menu's Name reads back different");
            g_key_file_free(file);
        } else {
            const GMarkupParser parser = {};
            GMarkupParseContext* context =
                g_markup_parse_context_new(&parser, GMarkupParseFlags(0), nullptr, nullptr);
            fuzz::Require(
                g_markup_parse_context_parse(context, text.data(), gssize(text.size()), nullptr) &&
                    g_markup_parse_context_end_parse(context, nullptr),
                "the menu file is no well-formed markup");
            g_markup_parse_context_free(context);
        }
        fs::remove(written);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    launcherFolder = fuzz::UseScratchWorld() / "Desktop";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    std::vector<std::string> names;
    while (names.size() < 9 && input.remaining_bytes() > 0)
        names.push_back(input.ConsumeRandomLengthString(200));
    names.resize(9);
    for (const std::string& name : names)
        if (!g_utf8_validate(name.data(), gssize(name.size()), nullptr)) return 0;

    DesktopLauncher launcher;
    launcher.name = names[0];
    launcher.program = names[1];
    launcher.arguments = {names[2], names[3]};
    launcher.comment = names[4];
    if (!names[5].empty()) launcher.icon = "/icons/" + names[5];  // the plan's are absolute
    launcher.category = names[6];
    checkLauncher(launcher, names[7]);
    checkMenu(names[8]);
    return 0;
}
