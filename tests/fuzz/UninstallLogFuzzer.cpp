// The uninstaller's log as the uninstaller reads it from its application folder. "%APP%"
// in the input stands for that folder and "%HOME%" for the home folder, so that seeds can
// name places the reader accepts; the application folder holds a sub-folder and a link
// that leads out of the scratch folder. Every path an accepted log names must lie in the
// scratch folder, and the log must read back the same from the text it is written as.

#include <filesystem>
#include <string>
#include <variant>

#include "Contract.h"
#include "ScratchFile.h"
#include "ScratchWorld.h"
#include "tools/vexilsetup/SetupError.h"
#include "tools/vexilsetup/UninstallLog.h"

using namespace vexil;
namespace fs = std::filesystem;

namespace {

fs::path homeFolder, appFolder;

std::string replaced(std::string text, const std::string& token, const std::string& by) {
    for (size_t at = text.find(token); at != std::string::npos;
         at = text.find(token, at + by.size()))
        text.replace(at, token.size(), by);
    return text;
}

void checkPaths(const UninstallLog& log) {
    for (const LogRecord& record : log.records) {
        if (const auto* file = std::get_if<LoggedFile>(&record))
            fuzz::Require(fuzz::InScratch(file->path), "a logged file lies outside");
        if (const auto* folder = std::get_if<LoggedFolder>(&record))
            fuzz::Require(fuzz::InScratch(folder->path), "a logged folder lies outside");
        if (const auto* ini = std::get_if<LoggedIniValue>(&record))
            fuzz::Require(fuzz::InScratch(ini->file), "a logged INI file lies outside");
        if (const auto* x = std::get_if<LoggedXScreenSaver>(&record))
            fuzz::Require(fuzz::InScratch(x->file), "the logged XScreenSaver file lies outside");
    }
}

UninstallLog readText(const std::string& text) {
    return ReadUninstallLog(fuzz::WriteScratchFile("root/Program Files/Saver/unins000.dat",
                                                   reinterpret_cast<const uint8_t*>(text.data()),
                                                   text.size()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    homeFolder = fuzz::UseScratchWorld();
    appFolder = fs::path(std::getenv("VEXIL_ROOT")) / "Program Files" / "Saver";
    fs::create_directories(appFolder / "sample");
    fs::create_symlink("/", appFolder / "out");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    text = replaced(replaced(text, "%APP%", appFolder.string()), "%HOME%", homeFolder.string());
    UninstallLog log;
    try {
        log = readText(text);
    } catch (const SetupError&) {
        return 0;
    }
    checkPaths(log);

    UninstallLog again;
    try {
        again = readText(UninstallLogText(log));
    } catch (const SetupError&) {
        fuzz::Require(false, "a log that was read does not read back");
    }
    fuzz::Require(again.appFolder == log.appFolder && again.appName == log.appName &&
                      again.records == log.records,
                  "a log reads back different");
    return 0;
}
