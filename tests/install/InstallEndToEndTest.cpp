// A saver's whole trip, as its author and a friend go through it: the author builds a setup
// program from a project with the command line; on another machine (its own Windows world
// and home) the friend installs it silently, the author's files are gone, the installed
// saver shows a packed picture, XScreenSaver lists it, and the uninstaller takes back
// everything the installation wrote.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <sstream>
#include <thread>

#include "platform/XScreenSaverSettings.h"
#include "support/Process.h"
#include "support/ScreenPixels.h"
#include "support/TempFolder.h"

namespace vexil {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr unsigned long kRed = 0xE02020, kBlue = 0x2040E0;

// The files a process has mapped whose names hold `part`.
std::set<std::string> MappedFiles(pid_t pid, const std::string& part) {
    std::set<std::string> files;
    std::istringstream maps(test::ReadFile("/proc/" + std::to_string(pid) + "/maps"));
    for (std::string line; std::getline(maps, line);) {
        const size_t slash = line.find('/');
        if (slash != std::string::npos && line.find(part, slash) != std::string::npos)
            files.insert(line.substr(slash));
    }
    return files;
}

// Every file, link and folder under `root`, by relative path.
std::set<std::string> Snapshot(const fs::path& root) {
    std::set<std::string> paths;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it);
         it.increment(ec))
        paths.insert(fs::relative(it->path(), root).string());
    return paths;
}

class InstallEndToEndTest : public test::TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        display_ = XOpenDisplay(nullptr);
        ASSERT_NE(display_, nullptr) << "needs an X server";
    }
    void TearDown() override {
        if (display_) XCloseDisplay(display_);
        TempFolderTest::TearDown();
    }

    // The author's machine: the builder's Windows world.
    test::Process::Env author() const {
        return {{"VEXIL_ROOT", (dir() / "author").string()},
                {"HOME", (dir() / "author-home").string()}};
    }
    // The friend's machine: another Windows world, another home. An XFCE session on X11,
    // whose daemon runs the savers of XScreenSaver's list, so that the setup registers the
    // saver there (the idle agent's way is tested with the setup program itself).
    test::Process::Env friendsMachine() const {
        const fs::path home = dir() / "friend-home";
        return {{"VEXIL_ROOT", (dir() / "friend").string()},
                {"HOME", home.string()},
                {"XDG_DATA_HOME", (home / ".local/share").string()},
                {"XDG_CONFIG_HOME", (home / ".config").string()},
                {"XDG_CURRENT_DESKTOP", "XFCE"},
                {"WAYLAND_DISPLAY", std::nullopt},
                {"XDG_SESSION_TYPE", std::nullopt}};
    }
    int run(const fs::path& program, const std::vector<std::string>& args,
            const test::Process::Env& env, std::chrono::seconds timeout = 120s) {
        test::Process process(program, args, env, dir() / "stderr.txt");
        EXPECT_TRUE(process.started()) << program;
        const int code = process.waitExit(timeout);
        if (code != 0)
            ADD_FAILURE() << program << " said: " << test::ReadFile(dir() / "stderr.txt");
        return code;
    }
    unsigned long centrePixel() const {
        return test::RootPixel(display_, DisplayWidth(display_, 0) / 2,
                               DisplayHeight(display_, 0) / 2);
    }

    Display* display_ = nullptr;
};

TEST_F(InstallEndToEndTest, BuildInstallShowUninstall) {
    // The author's content: two pictures and a tune, and a project naming them.
    fs::create_directories(dir() / "pics");
    fs::create_directories(dir() / "music");
    ASSERT_EQ(std::system(("convert -size 320x240 xc:'#E02020' " + file("pics/red.jpg") +
                           " && convert -size 320x240 xc:'#2040E0' " + file("pics/blue.jpg"))
                              .c_str()),
              0);
    ASSERT_EQ(std::system(("ffmpeg -loglevel error -y -f lavfi -i sine=frequency=440:duration=2 " +
                           file("music/tune.mp3"))
                              .c_str()),
              0);
    writeFile(file("Garden.fly"),
              "[set]\nBuildName=Garden\nImageInterval=1\nImageSize=2\n"
              "useeffects=\nPlayMusic=1\n[Pictures]\n" +
                  file("pics/red.jpg") + "=1\n" + file("pics/blue.jpg") + "=1\n[Music]\n" +
                  file("music/tune.mp3") + "=1\n");

    const fs::path setup = dir() / "out" / "Garden.run";
    ASSERT_EQ(run(VEXILPRO, {"--build", file("Garden.fly"), "--output", setup.string()}, author()),
              0);
    ASSERT_TRUE(fs::is_regular_file(setup));

    // The friend's machine knows nothing of the author's files.
    fs::create_directories(dir() / "friend-home");
    const std::set<std::string> before = Snapshot(dir() / "friend");
    const std::set<std::string> homeBefore = Snapshot(dir() / "friend-home");
    fs::remove_all(dir() / "pics");
    fs::remove_all(dir() / "music");

    ASSERT_EQ(run(setup, {"--silent"}, friendsMachine()), 0);
    const fs::path system = dir() / "friend" / "windows" / "system32";
    const fs::path app = dir() / "friend" / "Program Files" / "Garden";
    EXPECT_TRUE(fs::is_regular_file(system / "Garden.scr"));
    EXPECT_TRUE(fs::is_regular_file(system / "Garden.002"));
    EXPECT_TRUE(fs::is_regular_file(app / "sample" / "red.jpg"));
    EXPECT_TRUE(fs::is_regular_file(app / "sample" / "tune.mp3"));
    EXPECT_TRUE(fs::is_regular_file(app / "unins000"));
    // The saver's bundle: Qt and the X11 platform plugin, so that it runs without a Qt.
    const fs::path bundle = system / "vexil-runtime";
    EXPECT_TRUE(fs::is_regular_file(bundle / "lib" / "libQt6Core.so.6"));
    EXPECT_TRUE(fs::is_regular_file(bundle / "plugins" / "platforms" / "libqxcb.so"));

    // XScreenSaver lists the saver and has it selected.
    const auto programs = ReadXScreenSaverPrograms(dir() / "friend-home" / ".xscreensaver");
    bool listed = false;
    for (const auto& program : programs)
        listed =
            listed || (program.label == "Garden" &&
                       program.command.find((system / "Garden.scr").string()) != std::string::npos);
    EXPECT_TRUE(listed);

    {  // The installed saver shows the packed pictures, the originals long gone.
        test::Process saver(system / "Garden.scr", {"/s"}, friendsMachine());
        ASSERT_TRUE(saver.started());
        unsigned long seen = 0;
        EXPECT_TRUE(test::PollScreen(
            [&] {
                seen = centrePixel();
                return test::NearColour(seen, kRed) || test::NearColour(seen, kBlue);
            },
            20s))
            << "on screen: " << test::Hex(seen);
        // Qt and its platform plugin came from the bundle, not from the system.
        for (const char* library : {"libQt6Core.so", "libqxcb.so"}) {
            const std::set<std::string> mapped = MappedFiles(saver.pid(), library);
            ASSERT_FALSE(mapped.empty()) << library;
            for (const std::string& file : mapped)
                EXPECT_TRUE(file.starts_with(bundle.string())) << file;
        }
        ASSERT_EQ(std::system("xdotool key a"), 0);
        EXPECT_EQ(saver.waitExit(10s), 0);
    }

    ASSERT_EQ(run(app / "unins000", {"--silent"}, friendsMachine()), 0);
    // What stays: the shared effect catalogue and runtime plugin (never taken back, other
    // savers use them), the registry and settings files of the Windows world with nothing
    // of ours in them, and the standard folders, empty, as every desktop has them.
    const std::set<std::string> kept = {"windows",
                                        "windows/system32",
                                        "windows/system32/VexilSaver.001",
                                        "windows/system32/libvexilpassword.so",
                                        "windows/system.INI",
                                        "registry",
                                        "Program Files",
                                        "run",
                                        "Desktop"};
    const std::set<std::string> standardFolders = {".config",
                                                   ".config/menus",
                                                   ".local",
                                                   ".local/share",
                                                   ".local/share/applications",
                                                   ".local/share/desktop-directories"};
    std::set<std::string> left;
    for (const std::string& path : Snapshot(dir() / "friend"))
        if (!before.count(path) && !kept.count(path) && !path.starts_with("registry/") &&
            !path.starts_with("run/"))
            left.insert(path);
    for (const std::string& path : Snapshot(dir() / "friend-home"))
        if (!homeBefore.count(path) &&
            !(standardFolders.count(path) && fs::is_directory(dir() / "friend-home" / path)))
            left.insert("~/" + path);
    EXPECT_TRUE(left.empty()) << "left behind: " << *left.begin();
    EXPECT_TRUE(fs::is_empty(dir() / "friend" / "Desktop"));
    const std::string ini = test::ReadFile(dir() / "friend" / "windows" / "system.INI");
    EXPECT_EQ(ini.find("SCRNSAVE"), std::string::npos) << ini;
    for (const auto& entry : fs::directory_iterator(dir() / "friend" / "registry"))
        EXPECT_EQ(test::ReadFile(entry.path()).find("Garden"), std::string::npos) << entry.path();
}

// Two savers with music share the MP3 library and the bundle in the system folder:
// uninstalling one leaves them to the other, whose uninstaller then takes them away.
// A saver on the system's Qt (a web or Flash saver, installed beside an image saver's
// bundle) keeps the system's plugins: the bundle's are made for the bundle's Qt.
TEST_F(InstallEndToEndTest, ASaverOnTheSystemsQtKeepsTheSystemsPlugins) {
    const fs::path system = dir() / "system32";
    fs::create_directories(system / "vexil-runtime/lib");
    fs::create_directories(system / "vexil-runtime/plugins/platforms");
    test::WriteFile(system / "vexil-runtime/plugins/platforms/libqxcb.so", "not a plugin");
    fs::copy_file(fs::path(VEXILPRO).parent_path() / "CreatedImageSaver.scr",
                  system / "Garden.scr");
    test::Process saver(system / "Garden.scr", {"/s"}, friendsMachine());
    ASSERT_TRUE(saver.started());
    std::set<std::string> plugin;
    EXPECT_TRUE(test::PollScreen(
        [&] { return !(plugin = MappedFiles(saver.pid(), "libqxcb.so")).empty(); }, 20s));
    for (const std::string& file : plugin) EXPECT_FALSE(file.starts_with(system.string())) << file;
    EXPECT_TRUE(saver.running());  // (ended when `saver` goes)
}

TEST_F(InstallEndToEndTest, TwoSaversShareTheMp3LibraryAndTheBundle) {
    fs::create_directories(dir() / "music");
    fs::create_directories(dir() / "pics");
    ASSERT_EQ(std::system(("ffmpeg -loglevel error -y -f lavfi -i sine=frequency=440:duration=1 " +
                           file("music/tune.mp3") + " && convert -size 64x48 xc:'#20A040' " +
                           file("pics/green.jpg"))
                              .c_str()),
              0);
    const auto buildSetup = [&](const std::string& name) {
        writeFile(file(name + ".fly"), "[set]\nBuildName=" + name + "\nPlayMusic=1\n[Pictures]\n" +
                                           file("pics/green.jpg") + "=1\n[Music]\n" +
                                           file("music/tune.mp3") + "=1\n");
        const fs::path setup = dir() / "out" / (name + ".run");
        EXPECT_EQ(
            run(VEXILPRO, {"--build", file(name + ".fly"), "--output", setup.string()}, author()),
            0);
        return setup;
    };
    const fs::path garden = buildSetup("Garden"), pond = buildSetup("Pond");
    fs::create_directories(dir() / "friend-home");
    ASSERT_EQ(run(garden, {"--silent"}, friendsMachine()), 0);
    ASSERT_EQ(run(pond, {"--silent"}, friendsMachine()), 0);
    const fs::path library = dir() / "friend" / "windows" / "system32" / "libmpegdll.so";
    const fs::path programs = dir() / "friend" / "Program Files";
    const fs::path bundle = dir() / "friend" / "windows" / "system32" / "vexil-runtime";
    ASSERT_TRUE(fs::is_regular_file(library));
    ASSERT_TRUE(fs::is_regular_file(bundle / "lib" / "libQt6Core.so.6"));

    ASSERT_EQ(run(programs / "Garden" / "unins000", {"--silent"}, friendsMachine()), 0);
    EXPECT_TRUE(fs::is_regular_file(library)) << "the pond saver still plays its music";
    EXPECT_TRUE(fs::is_regular_file(bundle / "lib" / "libQt6Core.so.6")) << "the pond saver's Qt";
    EXPECT_TRUE(fs::is_regular_file(bundle / "plugins" / "platforms" / "libqxcb.so"));
    ASSERT_EQ(run(programs / "Pond" / "unins000", {"--silent"}, friendsMachine()), 0);
    EXPECT_FALSE(fs::exists(library)) << "its last user took it away";
    EXPECT_FALSE(fs::exists(bundle)) << "and the bundle with it";
}

}  // namespace
}  // namespace vexil
