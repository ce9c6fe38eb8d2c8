// The settings file as a saver reads it at start-up: the INI reader, LoadSettings, the
// per-picture effect lists and the five content lists; then the builder's save and a
// second load of what it wrote.
//
// The install folder is the scratch folder, with a "sample" folder of pictures, a
// favourites folder with Internet shortcuts and a licence text. "%ROOT%" in the input
// stands for that folder's path, so seeds can name items that exist.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ScratchFile.h"
#include "app/ContentLists.h"
#include "app/SaverSetting.h"
#include "platform/IniFile.h"

using namespace vexil;
namespace fs = std::filesystem;

namespace {

void writeText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

void makeInstallFolder(const fs::path& root) {
    fs::create_directories(root / "sample");
    fs::create_directories(root / "favorites");
    for (const char* name : {"a.jpg", "B.JPG", "c.gif", "d.bmp", "e.mp3", "f.swf"})
        writeText(root / "sample" / name, "x");
    writeText(root / "favorites" / "one.url", "[InternetShortcut]\nURL=http://example.com/a?b=c\n");
    writeText(root / "favorites" / "empty.url", "[InternetShortcut]\nURL=\n");
    writeText(root / "licensetext.txt", "line one\r\nline two\r\n");
}

std::string expandRoot(std::string text, const std::string& root) {
    static const std::string kToken = "%ROOT%";
    for (size_t at = text.find(kToken); at != std::string::npos;
         at = text.find(kToken, at + root.size()))
        text.replace(at, kToken.size(), root);
    return text;
}

void loadEverything(const IniFile& ini, const ItemFolders& folders, TSaverSetting& s) {
    LoadSettings(s, ini, folders.installFolder);
    // The show driver's per-picture lookups.
    for (const std::string& key : ini.sectionKeys("effects"))
        ParseEffectList(ini.readString("effects", key, ""));
    for (const std::string& key : ini.sectionKeys("captions")) ini.readString("captions", key, "");
    for (ListKind kind :
         {ListKind::Pictures, ListKind::Music, ListKind::Flash, ListKind::Video, ListKind::Web}) {
        std::vector<std::string> list;
        LoadList(ini, kind, list, folders);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    makeInstallFolder(fuzz::ScratchFolder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& root = fuzz::ScratchFolder();
    std::string text = expandRoot(std::string(reinterpret_cast<const char*>(data), size), root);
    std::string path = fuzz::WriteScratchFile(
        "saver.002", reinterpret_cast<const uint8_t*>(text.data()), text.size());

    ItemFolders folders{root, root};
    IniFile ini(path);
    TSaverSetting loaded;
    loadEverything(ini, folders, loaded);

    // The builder writes the record back into the same file, keeping the rest of it.
    SaveSettings(loaded, ini);
    ini.reload();
    TSaverSetting reloaded;
    loadEverything(ini, folders, reloaded);
    return 0;
}
