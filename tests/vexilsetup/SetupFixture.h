#pragma once
// A setup as the build writes it: the installer script (CR LF) for a saver "My Saver" with
// every section, and the payload the compiler makes of it, the saver program being a real
// small program (FAKE_SAVER). Each test gets its own Windows world and its own home,
// data and config folders under one temporary folder.

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "tools/vexilbuild/SetupPayload.h"

namespace vexil::test {

// A [Files] line and the payload file(s) the compiler stores for it.
struct FilesLine {
    std::string text;
    std::vector<PayloadFile> files;  // names as under files/<N>/
};

struct ScriptParts {
    std::vector<std::string> head;  // [Setup]
    std::vector<FilesLine> files;
    std::vector<std::string> tail;  // [Registry] and after
    std::optional<std::string> license;
    std::vector<PayloadFile> runtime;  // names as under runtime/

    std::string scriptText() const {
        std::string text;
        for (const std::string& line : lines()) text += line + "\r\n";
        return text;
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> out = head;
        out.push_back("[Files]");
        for (const FilesLine& line : files) out.push_back(line.text);
        out.insert(out.end(), tail.begin(), tail.end());
        return out;
    }
    // The payload as the compiler writes it.
    std::vector<PayloadFile> payload() const {
        std::vector<PayloadFile> out = {{"setup.iss", scriptText()}};
        if (license) out.push_back({"license.txt", *license});
        const int first = int(head.size()) + 2;  // 1-based line of the first [Files] entry
        for (size_t i = 0; i < files.size(); ++i)
            for (const PayloadFile& file : files[i].files)
                out.push_back({"files/" + std::to_string(first + i) + "/" + file.name, file.bytes});
        for (const PayloadFile& file : runtime) out.push_back({"runtime/" + file.name, file.bytes});
        return out;
    }
    // The 1-based script line of the [Files] entry whose text contains `part`.
    int filesLineOf(const std::string& part) const {
        for (size_t i = 0; i < files.size(); ++i)
            if (files[i].text.find(part) != std::string::npos) return int(head.size() + 2 + i);
        return -1;
    }
};

inline std::string FakeSaverBytes() {
    return ReadFile(FAKE_SAVER);
}

// What the build writes for an image saver with an icon, a readme and a licence.
inline ScriptParts RealBuildLike() {
    ScriptParts parts;
    parts.head = {
        "[Setup]",
        "AppName=My Saver",
        "AppVerName=My Saver",
        "DefaultDirName={pf}\\My Saver",
        "DefaultGroupName=My Saver",
        "outputdir=\"/home/maker/out/\"",
        "OutputBaseFilename=\"Setup\"",
        "LicenseFile=\"/home/maker/Compile/License.txt\"",
    };
    parts.license = "Line 1\nLine 2\n";
    parts.files = {
        {"Source:\"/home/maker/Compile/CreatedImageSaver.scr\"; DestDir: \"{sys}\\\"; DestName: "
         "\"My Saver.scr\"",
         {{"My Saver.scr", FakeSaverBytes()}}},
        {"Source:\"/home/maker/pics/sun.jpg\"; DestDir: \"{app}\\sample\"; destname: \"sun.jpg\"",
         {{"sun.jpg", "sun picture"}}},
        {"Source:\"/home/maker/Compile/Readme.txt\"; DestDir: \"{app}\\\"; flags: isreadme",
         {{"Readme.txt", "Read me"}}},
        {"Source:\"/home/maker/Compile/My Saver.002\"; DestDir: \"{sys}\\\"; DestName: \"My "
         "Saver.002\"",
         {{"My Saver.002", "[set]\r\nScrName=My Saver\r\n"}}},
        {"Source:\"/home/maker/prog/VexilSaver.001\"; DestDir: \"{sys}\\\"; flags: "
         "uninsneveruninstall",
         {{"VexilSaver.001", "effects"}}},
        {"Source:\"/home/maker/icon.ico\"; DestDir: \"{app}\\\"; DestName: \"icon.ico\"",
         {{"icon.ico", "icon"}}},
    };
    parts.tail = {
        "[Registry]",
        "Root: HKLM; Subkey: \"Software\\Quendrel\\My Saver\"; ValueType: string; ValueName: "
        "\"\"; ValueData: {app}; flags: uninsdeletekey",
        "Root: HKCU; Subkey: \"Software\\Quendrel\\My Saver\"; ValueType: string; ValueName: "
        "\"\"; ValueData: {app}; flags: uninsdeletekey",
        "[INI]",
        "Filename: \"{win}\\system.INI\"; Section: \"boot\"; Key: \"SCRNSAVE.EXE\"; String: "
        "\"{sys}\\MySave~1.scr\"",
        "[Run]",
        "Filename: \"{sys}\\My Saver.scr\"; Parameters: \"Execute\"; Description: \"Run "
        "Screensaver\"; Flags: postinstall nowait skipifsilent",
        "[Icons]",
        "Name: \"{group}\\My Saver\"; Filename: \"{sys}\\My Saver.scr\"",
        "Name: \"{group}\\Uninstall\"; Filename: \"{app}\\unins000\"",
        "Name: \"{userdesktop}\\My Saver\"; Filename: \"{sys}\\My Saver.scr\"; IconFilename: "
        "\"{app}\\icon.ico\"",
        "Name: \"{app}\\My Saver\"; Filename: \"{sys}\\My Saver.scr\"; IconFilename: "
        "\"{app}\\icon.ico\"",
        "Name: \"{group}\\Readme\"; Filename: \"{app}\\readme.txt\"",
    };
    parts.runtime = {{"libvexilpassword.so", "plugin"}};
    return parts;
}

// The idle agent's line, as the build writes it when the agent is beside the builder.
inline FilesLine IdleAgentLine(const std::string& bytes) {
    return {"Source:\"/home/maker/prog/vexil-idle\"; DestDir: \"{sys}\\\"; flags: sharedfile",
            {{"vexil-idle", bytes}}};
}

// A temporary folder holding the Windows world ("root", also VEXIL_ROOT), a home folder
// with its data and config folders, and "outside" for anything that must stay untouched.
class SetupWorldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(temp_.path().empty());
        std::filesystem::create_directories(home() / ".local/share");
        std::filesystem::create_directories(home() / ".config");
        std::filesystem::create_directories(outside());
        std::filesystem::create_directories(dist());
        root_.emplace("VEXIL_ROOT", root().c_str());
        home_.emplace("HOME", home().c_str());
        data_.emplace("XDG_DATA_HOME", (home() / ".local/share").c_str());
        config_.emplace("XDG_CONFIG_HOME", (home() / ".config").c_str());
    }
    void TearDown() override {
        config_.reset();
        data_.reset();
        home_.reset();
        root_.reset();
    }

    std::filesystem::path root() const { return temp_.path() / "root"; }
    std::filesystem::path home() const { return temp_.path() / "home"; }
    std::filesystem::path outside() const { return temp_.path() / "outside"; }
    std::filesystem::path dist() const { return temp_.path() / "dist"; }  // setup files
    std::filesystem::path app() const { return root() / "Program Files" / "My Saver"; }
    std::filesystem::path sys() const { return root() / "windows" / "system32"; }

    // The environment a child setup program gets.
    std::vector<std::pair<std::string, std::optional<std::string>>> childEnv() const {
        return {{"VEXIL_ROOT", root().string()},
                {"HOME", home().string()},
                {"XDG_DATA_HOME", (home() / ".local/share").string()},
                {"XDG_CONFIG_HOME", (home() / ".config").string()}};
    }

    // Every regular file and link under the root and the home folder, relative to the
    // temporary folder, sorted; the registry's hive files left out (tests read the
    // registry through its own interface).
    std::vector<std::string> writtenFiles() const {
        std::vector<std::string> files;
        for (const auto& folder : {root(), home()}) {
            std::error_code ec;
            if (!std::filesystem::exists(folder, ec)) continue;
            for (const auto& item : std::filesystem::recursive_directory_iterator(folder))
                if (!item.is_directory() &&
                    !item.path().string().starts_with((root() / "registry").string()))
                    files.push_back(item.path().lexically_relative(temp_.path()).string());
        }
        std::sort(files.begin(), files.end());
        return files;
    }

  private:
    TempFolder temp_;
    std::optional<EnvGuard> root_, home_, data_, config_;
};

}  // namespace vexil::test
