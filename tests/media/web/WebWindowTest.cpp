// The web saver window and its browser on real Qt WebEngine in a real X server, with real
// pages from files and from a loopback web server: what the browser fetches, runs and
// shows under each option, pop-ups and script dialogs, the page cycle.
#include <gtest/gtest.h>

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <functional>

#include "app/Startup.h"
#include "media/web/PageServer.h"
#include "media/web/qt/EmbeddedWB.h"
#include "media/web/qt/WebFullscreenForm.h"
#include "support/TempFolder.h"

namespace vexil {
namespace {

// Each test gets a fresh temporary folder: site/ holds the pages the loopback server serves,
// server/ is handed to the server as its own folder, and files written straight under dir() sit
// outside site/ and are opened as local files.
class WebWindowTest : public test::TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        std::filesystem::create_directories(dir() / "site");
        std::filesystem::create_directories(dir() / "server");
        // The same bytes serve as the picture that pages fetch from the server and, in later
        // tests, as local pictures.
        writeFile(dir() / "site/pic.png", pngBytes());
        server_.emplace(dir() / "site", dir() / "server");
        // A port of zero means the server never started; the assertion ends the test here, before
        // any window is made.
        ASSERT_GT(server_->port(), 0) << "the page server did not start";
    }
    void TearDown() override {
        // The window goes before the server it fetches pages from, the reverse of the order they
        // were made in.
        form_.reset();
        server_.reset();
        TempFolderTest::TearDown();
    }
    // A page of the server's folder; returns its address.
    std::string servePage(const std::string& name, const std::string& html) {
        writeFile(dir() / "site" / name, html);
        return server_->url("/" + name);
    }
    // A window showing `pages`, with the settings changed by `adjust`.
    TWebFullscreenForm& show(std::vector<std::string> pages,
                             const std::function<void(TSaverSetting&)>& adjust = {}) {
        // Settings start from defaults on every call, so one case's adjustments never carry into
        // the next window.
        globals_.settings = TSaverSetting{};
        globals_.settings.Web = std::move(pages);
        // The status bar is on unless adjust turns it off, so tests can read StatusText() and
        // StatusVisible().
        globals_.settings.WebShowStatus = 1;
        if (adjust) adjust(globals_.settings);
        // The new window is built first; assigning it to form_ then destroys any earlier one.
        form_ = std::make_unique<TWebFullscreenForm>(globals_);
        form_->showSaver();
        return *form_;
    }
    // Waits until the window's page has completed (the title set by the page's script, or
    // the browser's own report).
    bool waitForComplete(int ms = 15000) {
        // Completion means the cycle has shown the page for at least one tick and no longer
        // reports it loading; returns false once ms pass without that.
        return QTest::qWaitFor(
            [&] { return form_->Cycle().ShowTicks > 0 && !form_->Cycle().PageLoading; }, ms);
    }
    QString title() { return form_->Browser()->view()->page()->title(); }
    static std::string pngBytes() {
        static const unsigned char png[] = {
            0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
            0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
            0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x44, 0x41, 0x54, 0x78,
            0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0xF0, 0x1F, 0x00, 0x05, 0x00, 0x01, 0xFF, 0x89, 0x99,
            0x3D, 0x1D, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
        return std::string(reinterpret_cast<const char*>(png), sizeof png);
    }

    StartupGlobals globals_;
    std::optional<test::PageServer> server_;
    std::unique_ptr<TWebFullscreenForm> form_;
};

TEST_F(WebWindowTest, LocalPageShowsAndItsTitleReachesTheStatusBar) {
    writeFile(dir() / "local.html",
              "<html><head><title>Local title</title></head><body>x</body></html>");
    // The "(File) " prefix is kept as given in Cycle().CurrentPage, as the next check shows.
    auto& form = show({"(File) " + file("local.html")});
    ASSERT_TRUE(waitForComplete());
    EXPECT_EQ(form.Cycle().CurrentPage, "(File) " + file("local.html"));
    // The title reaches the status bar only after completion, so it is polled rather than read
    // once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.StatusText() == "Local title"; }, 5000));
    EXPECT_TRUE(form.StatusVisible());
}

// Top-level windows on screen besides the saver's own.
int otherWindowsShown(const QWidget* form) {
    int n = 0;
    // Any visible top-level widget other than the saver window counts, so a shown pop-up or dialog
    // makes the result non-zero.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != form && w->isVisible()) ++n;
    return n;
}

TEST_F(WebWindowTest, PopUpsAndScriptDialogsNeverReachTheScreenAndThePageGoesOn) {
    servePage("popup.html", "<html><body>pop-up</body></html>");
    // One script calls window.open and all three script dialogs, then writes the dialogs' answers
    // into the title.
    const std::string page =
        servePage("opener.html",
                  "<html><head><title>start</title></head><body><script>"
                  "window.open('popup.html', 'w', 'width=300,height=200');"
                  "alert('alert'); var c = confirm('confirm'); var p = prompt('prompt', 'x');"
                  "document.title = 'after ' + c + ' ' + p;"
                  "</script></body></html>");
    auto& form = show({page});
    // A title starting with "after" proves the script ran past all three dialogs instead of
    // stopping at one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return title().startsWith("after"); }, 15000));
    EXPECT_EQ(title(), "after false null");  // closed dialogs answer "cancel"
    // One closed dialog each for alert, confirm and prompt.
    EXPECT_EQ(form.ClosedDialogs(), 3);
    EXPECT_EQ(form.RefusedPopups(), 1);
    EXPECT_EQ(form.Browser()->openPopups(), 0);
    EXPECT_EQ(otherWindowsShown(&form), 0);
    // Extra time for a refused pop-up that might still fetch its page; the server must not see
    // popup.html even then.
    QTest::qWait(500);
    EXPECT_FALSE(server_->requested("/popup.html"));
    EXPECT_EQ(form.StatusText(), "after false null");  // the title reaches the status bar
}

TEST_F(WebWindowTest, EachOptionOffKeepsItsRequestsFromTheServer) {
    writeFile(dir() / "site/script.js", "document.title = 'script ran';");
    writeFile(dir() / "site/clip.webm", "not really a clip");
    const std::string page =
        servePage("page.html",
                  "<html><head><title>page</title><script src='script.js'></script></head><body>"
                  "<img src='pic.png'><video src='clip.webm' autoplay muted></video>"
                  "<object data='thing.swf' type='application/x-shockwave-flash'></object>"
                  "</body></html>");
    // One row per option: how the settings change, and which paths the server must never or must
    // always be asked for.
    struct Case {
        const char* name;
        void (*adjust)(TSaverSetting&);
        std::vector<std::string> refused;  // paths the server must never see
        std::vector<std::string> fetched;  // paths it must see
    };
    // The page asks for a script, a picture, a video and an object; with WebOffline even the page
    // itself is refused, so no path is expected to be fetched.
    const Case cases[] = {
        {"all on",
         [](TSaverSetting&) {},
         {},
         {"/page.html", "/pic.png", "/script.js", "/clip.webm"}},
        {"WebImage off",
         [](TSaverSetting& s) { s.WebImage = 0; },
         {"/pic.png"},
         {"/page.html", "/script.js"}},
        {"WebScript off",
         [](TSaverSetting& s) { s.WebScript = 0; },
         {"/script.js"},
         {"/page.html", "/pic.png"}},
        {"WebVideo off",
         [](TSaverSetting& s) { s.WebVideo = 0; },
         {"/clip.webm"},
         {"/page.html", "/pic.png"}},
        {"WebOffline", [](TSaverSetting& s) { s.WebOffline = 1; }, {"/page.html", "/pic.png"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the request log left in the server folder by the previous case.
        std::filesystem::remove(dir() / "server/requests.log");
        show({page}, c.adjust);
        ASSERT_TRUE(waitForComplete());
        QTest::qWait(1500);  // what the page fetches after its document
        for (const std::string& path : c.refused) EXPECT_FALSE(server_->requested(path)) << path;
        for (const std::string& path : c.fetched) EXPECT_TRUE(server_->requested(path)) << path;
        // The script sets the title only when it was fetched and run, so "script ran" is expected
        // in every case but two: WebScript off (cases[2], matched by its function pointer) and
        // WebOffline, where the server saw no requests.
        EXPECT_EQ(title() == "script ran",
                  c.adjust != cases[2].adjust && !server_->requests().empty());
        // Each case's window is destroyed before the next one is shown.
        form_.reset();
    }
}

TEST_F(WebWindowTest, APageThatNeverFinishesIsSkippedAfterTheMaximumTime) {
    const std::string nextPage =
        servePage("next.html", "<html><head><title>next</title></head></html>");
    // Nothing named never was written to the site folder; with WebInterval at 60 s, only the 3 s
    // maximum can move the cycle on within the 8 s wait.
    auto& form = show({server_->url("/never"), nextPage}, [](TSaverSetting& s) {
        s.WebMaxInterval = 3;
        s.WebInterval = 60;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return server_->requested("/never"); }, 10000));
    // Once its request has reached the server, the first page still counts as loading.
    EXPECT_TRUE(form.Cycle().PageLoading);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Cycle().CurrentPage == nextPage; }, 8000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return title() == "next"; }, 10000)) << title().toStdString();
    // After the switch, the next page completes and loading clears.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.Cycle().PageLoading; }, 5000));
}

TEST_F(WebWindowTest, PagesStayApartFromLocalFiles) {
    writeFile(dir() / "secret.png", pngBytes());
    writeFile(dir() / "site/data.txt", "remote data");
    // A page from the network tries a local file; a local page tries the network.
    const std::string remote =
        servePage("reader.html",
                  "<html><body><img src='file://" + file("secret.png") +
                      "' onload=\"document.title='read'\" onerror=\"document.title='refused'\">"
                      "</body></html>");
    writeFile(dir() / "local.html",
              "<html><body><script>fetch('" + server_->url("/data.txt") +
                  "').then(r => r.text()).then(t => document.title = 'read',"
                  " e => document.title = 'refused');</script></body></html>");
    // A one-second interval moves the cycle to the local page soon after the remote one.
    auto& form = show({remote, file("local.html")}, [](TSaverSetting& s) { s.WebInterval = 1; });
    // Waits past an empty title and "reader.html", neither of which is the handler's answer, for a
    // short title: "read" or "refused".
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !title().isEmpty() && title() != "reader.html" && title().size() < 10; },
        10000));
    EXPECT_EQ(title(), "refused");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return form.Cycle().CurrentPage == file("local.html"); }, 8000));
    // Either answer ends the wait, so a local page that could read the network fails on its result
    // rather than on a timeout.
    ASSERT_TRUE(QTest::qWaitFor([&] { return title() == "read" || title() == "refused"; }, 10000));
    EXPECT_EQ(title(), "refused");
}

// Results a page's script gathers, one per name, reported as a JSON title once all are in.
const char* kGatherScript =
    "<script>const results = {}; let expected = 0;"
    "function done(name, value) { if (name in results) return; results[name] = value;"
    " if (Object.keys(results).length === expected) document.title = JSON.stringify(results); }"
    "</script>";

TEST_F(WebWindowTest, LocalPageReadsItsOwnFolderAndNothingElse) {
    writeFile(dir() / "secret.txt", "root:x:0:0");
    writeFile(dir() / "secret.png", pngBytes());
    writeFile(dir() / "secret.html", "<script>parent.postMessage('leaked', '*');</script>");
    writeFile(dir() / "pages/pic.png", pngBytes());
    writeFile(dir() / "pages/sub/script.js", "window.scriptRan = true;");
    // The link inside the page's own folder points back at the temporary folder, so up/secret.png
    // lies outside by a path that looks inside.
    std::filesystem::create_directory_symlink(dir(), dir() / "pages/up");  // a way out
    const std::string outside = "file://" + dir().string();
    // expected = 8 matches the eight names reported below, and done() keeps only each name's first
    // answer, so the 2.5 s fallback marks frame and listing refused only if neither has answered
    // by then.
    writeFile(
        dir() / "pages/show.html",
        std::string("<html><head>") + kGatherScript +
            "<script>expected = 8;</script><script src='sub/script.js'></script></head><body>"
            "<img src='pic.png' onload=\"done('own picture','read')\" "
            "onerror=\"done('own picture','refused')\">"
            "<img src='" +
            outside +
            "/secret.png' onload=\"done('picture','read')\" "
            "onerror=\"done('picture','refused')\">"
            "<img src='up/secret.png' onload=\"done('linked picture','read')\" "
            "onerror=\"done('linked picture','refused')\">"
            "<script>done('own script', window.scriptRan ? 'read' : 'refused');"
            "fetch('" +
            outside +
            "/secret.txt').then(r => r.text()).then("
            " () => done('fetch', 'read'), () => done('fetch', 'refused'));"
            "const x = new XMLHttpRequest();"
            "x.onload = () => done('xhr', x.responseText ? 'read' : 'refused');"
            "x.onerror = () => done('xhr', 'refused');"
            "try { x.open('GET', '" +
            outside +
            "/secret.txt'); x.send(); }"
            " catch (e) { done('xhr', 'refused'); }"
            "addEventListener('message', () => done('frame', 'read'));"
            "setTimeout(() => { done('frame', 'refused'); done('listing', 'refused'); }, 2500);"
            "</script><iframe src='" +
            outside +
            "/secret.html'></iframe>"
            "<iframe src='file:///' onload=\"try { done('listing',"
            " this.contentDocument.body.innerText.length ? 'read' : 'refused'); } catch (e) {}\">"
            "</iframe></body></html>");
    // A 60 s interval keeps the page in place while the results gather.
    show({"(File) " + file("pages/show.html")}, [](TSaverSetting& s) { s.WebInterval = 60; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return title().startsWith("{"); }, 15000))
        << title().toStdString();
    // The title is the JSON object built by kGatherScript, for example {"own
    // picture":"read","picture":"refused",...}.
    const QJsonObject results = QJsonDocument::fromJson(title().toUtf8()).object();
    SCOPED_TRACE(title().toStdString());
    // Only the page's own picture and the script from its subfolder may load; every path that
    // reaches outside must be refused.
    for (const char* name : {"own picture", "own script"})
        EXPECT_EQ(results.value(name).toString().toStdString(), "read") << name;
    for (const char* name : {"picture", "linked picture", "fetch", "xhr", "frame", "listing"})
        EXPECT_EQ(results.value(name).toString().toStdString(), "refused") << name;

    // The page tries to take the whole window to the disk's listing, then to a file.
    writeFile(dir() / "pages/away.html",
              "<html><head><title>start</title></head><body><script>"
              "setTimeout(() => location.href = 'file:///', 200);"
              "setTimeout(() => location.href = '" +
                  outside +
                  "/secret.txt', 700);"
                  "setTimeout(() => document.title = 'stayed', 1500);</script></body></html>");
    // The first window is destroyed before the second is built, so title() reads only the new
    // page.
    form_.reset();
    show({file("pages/away.html")}, [](TSaverSetting& s) { s.WebInterval = 60; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return title() == "stayed"; }, 15000))
        << title().toStdString();
    // After both navigation attempts and the "stayed" title, the page's address is still away.html
    // itself.
    EXPECT_EQ(form_->Browser()->view()->page()->url().toLocalFile().toStdString(),
              file("pages/away.html"));
}

TEST_F(WebWindowTest, APageOverItsMemoryLimitIsEndedAndTheNextPageComes) {
    // Sets a 200 MB limit per page through the environment for the length of this test.
    test::EnvGuard limit("VEXIL_PAGE_MEMORY_MB", "200");
    // Fills typed arrays (outside the script heap) up to 1.5 GB, unless it is stopped.
    writeFile(dir() / "greedy.html",
              "<html><head><title>greedy</title></head><body><script>"
              "const kept = [];"
              "function grow() { if (kept.length >= 96) return;"
              " const block = new Uint8Array(16 << 20); block.fill(7); kept.push(block);"
              " document.title = 'greedy ' + kept.length * 16 + ' MB'; setTimeout(grow, 20); }"
              "setTimeout(grow, 100);</script></body></html>");
    writeFile(dir() / "next.html", "<html><head><title>next</title></head><body>x</body></html>");
    // With both intervals at 60 s, only the memory limit can end the greedy page within the 20 s
    // wait.
    auto& form = show({file("greedy.html"), file("next.html")}, [](TSaverSetting& s) {
        s.WebInterval = 60;
        s.WebMaxInterval = 60;
    });
    // A title such as "greedy 16 MB" shows that the first block was filled and the page is
    // growing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return title().startsWith("greedy "); }, 15000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return title() == "next"; }, 20000)) << title().toStdString();
    EXPECT_EQ(form.Cycle().CurrentPage, file("next.html"));
    // Exactly one renderer was ended: the greedy page's.
    EXPECT_EQ(form.Browser()->endedRenderers(), 1);
}

// The colour of the screen at (x, y).
unsigned long screenPixel(int x, int y) {
    // grabWindow with window id 0 grabs from the screen itself, one pixel at (x, y).
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0, x, y, 1, 1).toImage();
    // The mask keeps red, green and blue and drops alpha, so white reads 0xFFFFFF.
    return shot.pixel(0, 0) & 0xFFFFFF;
}

TEST_F(WebWindowTest, PagesWithoutABackgroundShowOnWhiteFirstOrLater) {
    for (const char* name : {"one.html", "two.html"})
        writeFile(dir() / name, std::string("<html><head><title>") + name +
                                    "</title></head><body>black text</body></html>");
    auto& form =
        show({file("one.html"), file("two.html")}, [](TSaverSetting& s) { s.WebInterval = 2; });
    const QPoint middle = form.geometry().center();
    for (const char* name : {"one.html", "two.html"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(QTest::qWaitFor([&] { return title() == name; }, 15000));
        unsigned long shown = 0;
        // Each page must read white at the window's centre within 1.5 s of its title appearing;
        // shown keeps the last colour for the failure message.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return (shown = screenPixel(middle.x(), middle.y())) == 0xFFFFFF; }, 1500))
            << std::hex << shown;
    }
}

}  // namespace
}  // namespace vexil
