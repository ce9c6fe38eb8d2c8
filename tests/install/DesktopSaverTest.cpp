// "Set as Desktop Screensaver" on a desktop that runs XScreenSaver, with XScreenSaver's own
// daemon: the builder's image saver, put into the system folder when the builder started,
// becomes the selected program of the user's ~/.xscreensaver; the daemon then runs it in
// its screen window, where it shows the user's own pictures, and ends it when the user
// comes back.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <memory>

#include "app/Startup.h"
#include "builder/desktop/BuilderSavers.h"
#include "builder/desktop/DesktopActions.h"
#include "platform/Folders.h"
#include "support/FakeCommandRunner.h"
#include "support/ScreenPixels.h"
#include "support/TempFolder.h"
#include "support/XScreenSaverDaemon.h"

namespace vexil {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr unsigned long kRed = 0xE02020, kBlue = 0x2040E0;

// Whether a process runs whose first argument is `program` (one that has ended but is not
// yet collected has no arguments left).
bool Runs(const fs::path& program) {
    std::error_code ec;
    for (fs::directory_iterator it("/proc", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream in(it->path() / "cmdline", std::ios::binary);
        std::string first;
        std::getline(in, first, '\0');
        if (first == program.string()) return true;
    }
    return false;
}

// The class name of an X window ("" when it has none).
std::string ClassOf(Display* display, Window window) {
    XClassHint hint{};
    if (!XGetClassHint(display, window, &hint)) return {};
    std::string name = hint.res_class ? hint.res_class : "";
    XFree(hint.res_name);
    XFree(hint.res_class);
    return name;
}

// The windows of class `className` shown under `window`, each with the class of its parent.
void ShownWindows(Display* display, Window window, const std::string& className,
                  std::vector<std::string>& parentClasses) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, children[i], &attributes) &&
            attributes.map_state == IsViewable && ClassOf(display, children[i]) == className)
            parentClasses.push_back(ClassOf(display, window));
        ShownWindows(display, children[i], className, parentClasses);
    }
    if (children) XFree(children);
}

class DesktopSaverTest : public test::TempFolderTest {};

TEST_F(DesktopSaverTest, XScreenSaverRunsTheBuildersSaverOnTheUsersPicturesAndEndsIt) {
    if (auto missing = test::XScreenSaverDaemon::Missing()) GTEST_SKIP() << *missing;
    const fs::path home = dir() / "home", world = dir() / "root", runtime = dir() / "runtime";
    fs::create_directories(home / "Pictures" / "Holiday");
    fs::create_directories(runtime);
    ::chmod(runtime.c_str(), 0700);
    ASSERT_EQ(std::system(("convert -size 320x240 xc:'#E02020' " +
                           (home / "Pictures" / "red.jpg").string() +
                           " && convert -size 320x240 xc:'#2040E0' " +
                           (home / "Pictures" / "Holiday" / "blue.jpg").string())
                              .c_str()),
              0);
    // The user's own settings, which stay as they are.
    const std::string own = "# my settings\nfade:\tFalse\nunfade:\tFalse\nlock:\tFalse\n";
    writeFile(home / ".xscreensaver", own);

    // The builder started on this machine and put its savers into the system folder;
    // then the user chose "Set as Desktop Screensaver" for its image saver.
    test::EnvGuard rootVariable("VEXIL_ROOT", world.c_str());
    test::EnvGuard homeVariable("HOME", home.c_str());
    StartupGlobals builder;
    builder.executablePath = VEXILPRO;
    desktop::PutBuilderSavers(builder);
    const fs::path saver = Folders::system() / "Image Saver(Orvane).scr";
    // Its slideshow settings: a new picture every second.
    writeFile(Folders::system() / "VexilPro.002", "[set]\nImageInterval=1\n");
    test::FakeCommandRunner runner;  // the settings program is not opened here
    const desktop::SaverInstall installed =
        desktop::InstallDesktopSaver(runner, "Image Saver(Orvane).scr", VEXILPRO, {});
    ASSERT_TRUE(installed.registered) << installed.error;
    EXPECT_EQ(installed.program, saver);
    EXPECT_EQ(readFile(home / ".xscreensaver").substr(0, own.size()), own);

    test::XScreenSaverDaemon::HandOver(dir());
    test::XScreenSaverDaemon daemon;
    const test::Process::Env env = {{"HOME", home.string()},
                                    {"VEXIL_ROOT", world.string()},
                                    {"XDG_RUNTIME_DIR", runtime.string()},
                                    {"XDG_CONFIG_HOME", std::nullopt},
                                    {"XDG_DATA_HOME", std::nullopt},
                                    {"XDG_CURRENT_DESKTOP", std::nullopt}};
    if (auto failed = daemon.start(env, dir())) FAIL() << *failed;
    const std::unique_ptr<Display, int (*)(Display*)> screen(XOpenDisplay(daemon.display().c_str()),
                                                             XCloseDisplay);
    ASSERT_NE(screen, nullptr);
    Display* display = screen.get();

    ASSERT_TRUE(daemon.command("activate")) << daemon.log();
    EXPECT_TRUE(test::PollScreen([&] { return Runs(saver); }, 20s))
        << "our saver did not start: " << daemon.log();

    // Both pictures, the one in a subfolder too, come on the screen.
    bool red = false, blue = false;
    const int x = DisplayWidth(display, 0) / 2, y = DisplayHeight(display, 0) / 2;
    EXPECT_TRUE(test::PollScreen(
        [&] {
            const unsigned long shown = test::RootPixel(display, x, y);
            red = red || test::NearColour(shown, kRed);
            blue = blue || test::NearColour(shown, kBlue);
            return red && blue;
        },
        30s))
        << "red seen: " << red << ", blue seen: " << blue << "\n"
        << daemon.log();

    // What shows them is ours, inside the daemon's window.
    std::vector<std::string> parents;
    ShownWindows(display, DefaultRootWindow(display), "VexilPro", parents);
    EXPECT_EQ(parents, std::vector<std::string>{"XScreenSaver"});

    // The user comes back: the daemon ends our saver.
    ASSERT_TRUE(daemon.command("deactivate")) << daemon.log();
    EXPECT_TRUE(test::PollScreen([&] { return !Runs(saver); }, 10s))
        << "our saver still runs: " << daemon.log();
}

}  // namespace
}  // namespace vexil
