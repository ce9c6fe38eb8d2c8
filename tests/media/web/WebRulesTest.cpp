// The web saver's rules: option sets from the settings, the request rules they stand for,
// the page timer and the choice of the next page, page addresses, the files a local page
// may read, the memory a page may take.
#include <gtest/gtest.h>

#include <deque>

#include "media/web/LocalFiles.h"
#include "media/web/PageMemory.h"
#include "media/web/PageTimer.h"
#include "media/web/WebOptions.h"
#include "support/TempFolder.h"

namespace vexil {
namespace {

TEST(ConfigureBrowser, SetsEachOptionAndKeepsBitsItDoesNotName) {
    TSaverSetting s;  // defaults: everything on, online, no scroll bars, flat border
    BrowserOptions b{0x100 | DLCTL_NO_SCRIPTS, 0x1, false};
    ConfigureBrowser(b, s);
    EXPECT_EQ(b.DownloadOptions,
              0x100 | DLCTL_SILENT | DLCTL_DLIMAGES | DLCTL_BGSOUNDS | DLCTL_VIDEOS);
    EXPECT_EQ(b.UserInterfaceOptions, 0x1 | SCROLL_NO | NO3DBORDER);
    EXPECT_FALSE(b.Offline);

    s.WebImage = s.WebSound = s.WebVideo = s.WebScript = s.WebActiveX = 0;
    s.WebOffline = 1;
    s.WebHideScrollBar = s.WebFlatBorder = 0;
    ConfigureBrowser(b, s);
    EXPECT_EQ(b.DownloadOptions, 0x100 | DLCTL_SILENT | DLCTL_NO_SCRIPTS | DLCTL_NO_JAVA |
                                     DLCTL_NO_RUNACTIVEXCTLS | DLCTL_NO_DLACTIVEXCTLS |
                                     DLCTL_FORCEOFFLINE | DLCTL_OFFLINE);
    EXPECT_EQ(b.UserInterfaceOptions, 0x1u);
    EXPECT_TRUE(b.Offline);
}

TEST(RequestRules, EachOptionRefusesItsKindOfRequestOnly) {
    struct Case {
        const char* name;
        void (*off)(TSaverSetting&);
        ResourceKind kind;
        const char* url;
    };
    const Case cases[] = {
        {"images", [](TSaverSetting& s) { s.WebImage = 0; }, ResourceKind::Image, "http://h/a.png"},
        {"sounds", [](TSaverSetting& s) { s.WebSound = 0; }, ResourceKind::Media, "http://h/a.mp3"},
        {"videos", [](TSaverSetting& s) { s.WebVideo = 0; }, ResourceKind::Media,
         "http://h/a.webm?x=1"},
        {"unknown media", [](TSaverSetting& s) { s.WebSound = 0; }, ResourceKind::Media,
         "http://h/stream"},
        {"scripts", [](TSaverSetting& s) { s.WebScript = 0; }, ResourceKind::Script,
         "http://h/a.js"},
        {"workers", [](TSaverSetting& s) { s.WebScript = 0; }, ResourceKind::Worker,
         "http://h/w.js"},
        {"objects", [](TSaverSetting& s) { s.WebActiveX = 0; }, ResourceKind::Object,
         "http://h/a.swf"},
        {"offline page", [](TSaverSetting& s) { s.WebOffline = 1; }, ResourceKind::Page,
         "https://h/"},
        {"offline socket", [](TSaverSetting& s) { s.WebOffline = 1; }, ResourceKind::Other,
         "ws://h/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSaverSetting s;
        BrowserOptions on, off;
        ConfigureBrowser(on, s);
        c.off(s);
        ConfigureBrowser(off, s);
        EXPECT_TRUE(RequestAllowed(RequestRulesOf(on), {c.kind, c.url, ""}));
        EXPECT_FALSE(RequestAllowed(RequestRulesOf(off), {c.kind, c.url, ""}));
        // What the option does not cover still goes.
        EXPECT_TRUE(
            RequestAllowed(RequestRulesOf(off), {ResourceKind::Page, "file:///p.html", ""}));
    }
    // A video is not a sound: sounds off leaves videos alone.
    TSaverSetting s;
    s.WebSound = 0;
    BrowserOptions b;
    ConfigureBrowser(b, s);
    EXPECT_TRUE(RequestAllowed(RequestRulesOf(b), {ResourceKind::Media, "http://h/a.MP4", ""}));
    const RequestRules r = RequestRulesOf(b);
    EXPECT_FALSE(r.scrollBars);
    EXPECT_TRUE(r.flatBorder);
}

TEST(RequestRules, APageFromTheNetworkNeverGetsALocalFile) {
    const RequestRules all;  // everything allowed
    EXPECT_FALSE(
        RequestAllowed(all, {ResourceKind::Image, "file:///etc/passwd", "http://127.0.0.1:8"}));
    EXPECT_FALSE(RequestAllowed(all, {ResourceKind::Frame, "FILE:///home", "HTTPS://x"}));
    EXPECT_TRUE(RequestAllowed(all, {ResourceKind::Image, "file:///site/a.png", "file://"}));
    EXPECT_TRUE(RequestAllowed(all, {ResourceKind::Page, "file:///site/a.html", ""}));
}

// The page timer ticking at 100 ms over two pages; each completes `completeAfter` ticks
// after its request (never when negative).
struct TimedRun {
    PageCycle cycle;
    std::vector<int> requests;  // ticks at which a page was requested
    void ticks(int count, int interval, int maxInterval, int completeAfter) {
        int sinceRequest = 0;
        for (int t = 1; t <= count; ++t) {
            if (cycle.PageLoading && completeAfter >= 0 && sinceRequest == completeAfter)
                DocumentComplete(cycle);
            ++sinceRequest;
            if (Timer1Timer(cycle, interval, maxInterval) == TickAction::NextPage) {
                NextPage(cycle, {"a", "b"}, 0, [](int) { return 0; });
                requests.push_back(t);
                sinceRequest = 0;
            }
        }
    }
};

TEST(PageTimer, ShowsForTheIntervalAfterCompletionAndSkipsAPageThatNeverCompletes) {
    TimedRun shown;  // completes 3 s after its request, shown 10 s
    shown.ticks(300, 10, 15, 30);
    ASSERT_GE(shown.requests.size(), 2u);
    EXPECT_EQ(shown.requests[0], 1);                        // the first tick loads the first page
    EXPECT_EQ(shown.requests[1] - shown.requests[0], 131);  // 3 s + 10 s + one tick

    TimedRun stuck;  // never completes: replaced after "WebMaxInterval"
    stuck.ticks(400, 10, 15, -1);
    ASSERT_GE(stuck.requests.size(), 2u);
    EXPECT_EQ(stuck.requests[1] - stuck.requests[0], 151);
    EXPECT_EQ(stuck.cycle.CurrentPage, stuck.requests.size() % 2 ? "a" : "b");

    // A page with frames reports more than once; only the first report starts its time.
    PageCycle c;
    NextPage(c, {"a"}, 0, [](int) { return 0; });
    DocumentComplete(c);
    for (int i = 0; i < 5; ++i) Timer1Timer(c, 10, 15);
    DocumentComplete(c);
    EXPECT_EQ(c.ShowTicks, 5);
}

TEST(NextPage, OrderShuffleAndEmptyList) {
    const std::vector<std::string> list{"http://a/", "http://B/", "file:///c.html"};
    auto never = [](int) -> int {
        ADD_FAILURE() << "no random draw in order";
        return 0;
    };
    EXPECT_EQ(NextIndex(list, "", 0, never), 0u);
    EXPECT_EQ(NextIndex(list, "HTTP://b/", 0, never), 2u);       // letter case ignored
    EXPECT_EQ(NextIndex(list, "file:///c.html", 2, never), 0u);  // wraps
    EXPECT_EQ(NextIndex({}, "", 0, never), std::nullopt);

    std::deque<int> draws{1, 1, 0};  // shuffle: draws again while it hits the current page
    auto drawn = [&](int n) {
        EXPECT_EQ(n, 3);
        int d = draws.front();
        draws.pop_front();
        return d;
    };
    EXPECT_EQ(NextIndex(list, "http://B/", 1, drawn), 0u);
    // One page, or pages all equal to the current one: the draw still ends.
    EXPECT_EQ(NextIndex({"x"}, "x", 1, [](int) { return 0; }), 0u);
    EXPECT_EQ(NextIndex({"x", "x"}, "x", 1, [](int) { return 1; }), 1u);

    PageCycle c;
    c.ShowTicks = 42;
    EXPECT_EQ(NextPage(c, {}, 0, never), std::nullopt);
    EXPECT_EQ(c.ShowTicks, 42);  // an empty list changes nothing
    EXPECT_EQ(NextPage(c, list, 0, never), "http://a/");
    EXPECT_TRUE(c.PageLoading);
    EXPECT_EQ(c.ShowTicks, 0);
}

TEST(PageAddress, FilesAndShortcutsBecomeFileUrlsAndOtherSchemesAreRefused) {
    test::TempFolder folder;
    const auto page = folder.write("my pages/p#1.html", "<p>");
    const auto shortcut =
        folder.write("fav/site.url", "[InternetShortcut]\nURL=http://127.0.0.1/x\n");
    const auto localShortcut =
        folder.write("fav/local.url", "[InternetShortcut]\nURL=" + page.string() + "\n");
    const auto loop =
        folder.write("fav/loop.url", "[InternetShortcut]\nURL=" + shortcut.string() + "\n");
    const std::string fileUrl = "file://" + folder.path().string() + "/my%20pages/p%231.html";
    EXPECT_EQ(PageAddress("(File) " + page.string()), fileUrl);
    EXPECT_EQ(PageAddress(page.string()), fileUrl);
    EXPECT_EQ(PageAddress(shortcut.string()), "http://127.0.0.1/x");
    EXPECT_EQ(PageAddress(localShortcut.string()), fileUrl);
    EXPECT_EQ(PageAddress(loop.string()), "");  // a shortcut to a shortcut goes nowhere
    EXPECT_EQ(PageAddress("https://example.org/?a=1"), "https://example.org/?a=1");
    EXPECT_EQ(PageAddress("javascript://x%0Aalert(1)"), "");
    EXPECT_EQ(PageAddress("mailto://someone"), "");
    EXPECT_EQ(PageAddress("(File) "), "");
}

TEST(LocalFiles, APageReadsFilesOfItsFolderAndBelowOnly) {
    test::TempFolder folder;
    const auto page = folder.write("site/index.html", "<p>");
    folder.write("site/sub/pic.png", "png");
    folder.write("site-other/pic.png", "png");
    folder.write("secret.txt", "x");
    std::filesystem::create_symlink(folder / "secret.txt", folder / "site/link.txt");
    const auto root = LocalPageRoot(page);
    const auto in = [&](const std::string& relative) {
        return LocalFileAllowed(root, folder.path() / relative);
    };
    EXPECT_TRUE(in("site/index.html"));
    EXPECT_TRUE(in("site/sub/pic.png"));
    EXPECT_TRUE(in("site/missing.png"));  // not there: the browser finds nothing
    EXPECT_FALSE(in("site/link.txt"));    // leads out of the folder
    EXPECT_FALSE(in("site/sub/../../secret.txt"));
    EXPECT_FALSE(in("site-other/pic.png"));  // a name that only starts like the folder
    EXPECT_FALSE(in("secret.txt"));
    EXPECT_FALSE(in("site/sub"));  // a folder listing
    EXPECT_FALSE(in("site"));
    EXPECT_FALSE(LocalFileAllowed(root, "/"));
    EXPECT_FALSE(LocalFileAllowed(root, "relative.html"));
    EXPECT_FALSE(LocalFileAllowed({}, folder.path() / "site/index.html"));
}

TEST(PageMemory, LimitIsOneGibibyteOrAQuarterOfTheMachine) {
    constexpr uint64_t GiB = 1ull << 30;
    EXPECT_EQ(PageMemoryLimit(24 * GiB), 1 * GiB);
    EXPECT_EQ(PageMemoryLimit(2 * GiB), GiB / 2);
    {
        test::EnvGuard small("VEXIL_PAGE_MEMORY_MB", "200");
        EXPECT_EQ(PageMemoryLimit(), 200ull << 20);
    }
    test::EnvGuard nonsense("VEXIL_PAGE_MEMORY_MB", "-5");
    EXPECT_LE(PageMemoryLimit(), 1 * GiB);
    const auto own = ResidentBytes(getpid());
    ASSERT_TRUE(own.has_value());
    EXPECT_GT(*own, 0u);
    EXPECT_FALSE(ResidentBytes(0).has_value());
}

}  // namespace
}  // namespace vexil
