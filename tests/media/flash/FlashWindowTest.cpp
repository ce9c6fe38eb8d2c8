// The Flash saver window with its real player, Ruffle in Qt WebEngine, under an X server:
// the frame numbers the player reports for real movies, a movie that is not a movie, and
// a player whose files are missing.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QTcpServer>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <functional>

#include "media/flash/SwfWriter.h"
#include "media/flash/qt/FlashFullscreenForm.h"
#include "media/flash/qt/ShockwaveFlash.h"
#include "support/TempFolder.h"

namespace vexil {
namespace {

// Runs the event loop until `done` holds or `ms` pass; whether it held.
bool waitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// What the page answers to `script`, waited for.
QVariant evaluate(TShockwaveFlash& player, const QString& script) {
    QVariant result;
    bool done = false;
    player.view()->page()->runJavaScript(script, [&](const QVariant& value) {
        result = value;
        done = true;
    });
    waitFor([&] { return done; }, 30000);
    return result;
}

// A player filling a shown window of its size.
struct ShownPlayer {
    explicit ShownPlayer(int width = 320, int height = 240) : player(&window) {
        window.resize(width, height);
        window.show();
        player.resize(width, height);
        player.show();
    }
    QWidget window;
    TShockwaveFlash player;
};

class FlashWindowTest : public test::TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        FlashState() = FlashPollState{};
    }
    void TearDown() override {
        SetFlashPlayerRoot(":/vexil/flash");
        TempFolderTest::TearDown();
    }
};

TEST_F(FlashWindowTest, PlayerReportsFramesOfALoopingMovieAndRewinds) {
    ASSERT_TRUE(FlashPlayerFilesPresent()) << "Ruffle is not built in: run scripts/install-deps";
    test::WriteSwf(dir() / "ten.swf", 0x00FF00, 10, 10);  // one second, looping
    ShownPlayer shown;
    TShockwaveFlash& player = shown.player;
    EXPECT_EQ(player.FrameNum(), -1);
    player.SetVolume(0);  // "FlashMute": the player's own output
    player.SetMovie(file("ten.swf"));
    ASSERT_TRUE(waitFor([&] { return player.FrameNum() >= 0; }, 20000))
        << player.LastError().toStdString();
    EXPECT_EQ(player.TotalFrames(), 10);
    EXPECT_EQ(evaluate(player, "flash.player.ruffle().volume").toDouble(), 0.0);
    // Frames advance and wrap at 10 as the movie loops.
    int highest = 0;
    bool wrapped = false;
    int previous = player.FrameNum();
    waitFor(
        [&] {
            const int f = player.FrameNum();
            EXPECT_GE(f, 0);
            EXPECT_LT(f, 10);
            highest = std::max(highest, f);
            wrapped = wrapped || f < previous;
            previous = f;
            return false;
        },
        1600);
    EXPECT_GE(highest, 8);
    EXPECT_TRUE(wrapped);
    // Rewound: back near the start, and counting again.
    waitFor([&] { return player.FrameNum() >= 5; }, 2000);
    player.Rewind();
    EXPECT_EQ(player.FrameNum(), 0);
    ASSERT_TRUE(waitFor([&] { return player.FrameNum() >= 3; }, 5000));
    EXPECT_EQ(player.Movie(), file("ten.swf"));
}

TEST_F(FlashWindowTest, AMovieThatIsNotAMovieNeverLoads) {
    ASSERT_TRUE(FlashPlayerFilesPresent());
    // No SWF signature: after an "FWS" header the player may read garbage as a movie of
    // whatever frame count its bytes say, and report it loaded.
    writeFile(dir() / "broken.swf", "garbage that is no movie at all");
    ShownPlayer shown(200, 150);
    TShockwaveFlash& player = shown.player;
    player.SetMovie(file("broken.swf"));
    EXPECT_FALSE(waitFor([&] { return player.FrameNum() >= 0; }, 3000));
    // A missing file and an address the handler will not fetch are no better.
    player.SetMovie(file("missing.swf"));
    EXPECT_FALSE(waitFor([&] { return player.FrameNum() >= 0; }, 1500));
    player.SetMovie("ftp://example.invalid/a.swf");
    EXPECT_FALSE(waitFor([&] { return player.FrameNum() >= 0; }, 1500));
}

// A movie on the web is fetched for the page, which itself reaches nothing on the network.
TEST_F(FlashWindowTest, WebMovieIsFetchedForThePageAndThePageReachesNothingElse) {
    ASSERT_TRUE(FlashPlayerFilesPresent());
    test::WriteSwf(dir() / "red.swf", 0xFF0000, 10, 10);
    QTcpServer probe;  // a free loopback port for the server
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    QProcess server;
    server.setWorkingDirectory(QString::fromStdString(dir().string()));
    server.setProcessChannelMode(QProcess::MergedChannels);
    server.start("python3",
                 {"-u", "-m", "http.server", QString::number(port), "--bind", "127.0.0.1"});
    ASSERT_TRUE(server.waitForStarted());
    QByteArray log;
    ASSERT_TRUE(waitFor(
        [&] {
            log += server.readAll();
            return log.contains("Serving HTTP");
        },
        10000));

    ShownPlayer shown;
    TShockwaveFlash& player = shown.player;
    const QString base = QString("http://127.0.0.1:%1/").arg(port);
    player.SetMovie((base + "red.swf").toStdString());
    EXPECT_TRUE(waitFor([&] { return player.FrameNum() >= 0; }, 20000))
        << player.LastError().toStdString() << (log + server.readAll()).toStdString();
    EXPECT_EQ(player.TotalFrames(), 10);
    // The page tries the network in three ways; none reaches the server.
    evaluate(player, QString("fetch('%1fetched').catch(() => 0); new Image().src = '%1image';"
                             "const x = new XMLHttpRequest(); x.open('GET', '%1xhr'); x.send(); 1")
                         .arg(base));
    waitFor([] { return false; }, 1500);
    log += server.readAll();
    server.kill();
    server.waitForFinished();
    EXPECT_TRUE(log.contains("GET /red.swf")) << log.toStdString();
    EXPECT_FALSE(log.contains("/fetched")) << log.toStdString();
    EXPECT_FALSE(log.contains("/image")) << log.toStdString();
    EXPECT_FALSE(log.contains("/xhr")) << log.toStdString();
}

TEST_F(FlashWindowTest, MissingPlayerShowsTheErrorBoxOnceAndTheWindowCloses) {
    SetFlashPlayerRoot(QString::fromStdString(dir().string()));  // no Ruffle here
    test::WriteSwf(dir() / "a.swf", 0xFF0000, 5, 10);
    StartupGlobals globals;
    globals.runMode = RunMode::Run;
    globals.saverKind = SaverKind::Flash;
    globals.settings.Flash = {file("a.swf")};
    TFlashFullscreenForm form(globals);
    int boxes = 0;
    QString text;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        ++boxes;
        text = box->text();
        EXPECT_EQ(box->windowTitle(), "Error");
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
        box->button(QMessageBox::No)->click();
    });
    answer.start(50);
    form.showSaver();
    EXPECT_TRUE(waitFor([&] { return boxes > 0 && !form.isVisible(); }, 10000));
    waitFor([] { return false; }, 500);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(text, "Playing Flash failed, Please install Shockware Flash firstly.");
    EXPECT_TRUE(FlashState().FlashFailed);
    EXPECT_EQ(form.Player, nullptr);
}

TEST_F(FlashWindowTest, EmptyOrExternalOnlyListLeavesTheWindowBlackWithoutAPlayer) {
    StartupGlobals globals;
    globals.runMode = RunMode::Run;
    globals.saverKind = SaverKind::Flash;
    globals.settings.Flash = {"(External) /nowhere/a.swf"};
    TFlashFullscreenForm form(globals);
    form.showSaver();
    waitFor([] { return false; }, 600);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.PlayerStarted(), 0);
    EXPECT_EQ(form.Player, nullptr);
    form.close();
}

// A saver window playing `movies`, with the time limits given.
struct FlashRun {
    StartupGlobals globals;
    std::unique_ptr<TFlashFullscreenForm> form;
    FlashRun(std::vector<std::string> movies, int stopTime, int downloadTime) {
        globals.runMode = RunMode::Run;
        globals.saverKind = SaverKind::Flash;
        globals.settings.Flash = std::move(movies);
        globals.settings.FlashStopTime = stopTime;
        globals.settings.FlashDownloadTime = downloadTime;
        globals.settings.FlashMute = 1;
        form = std::make_unique<TFlashFullscreenForm>(globals);
        form->showSaver();
    }
    ~FlashRun() { form->close(); }
};

TEST_F(FlashWindowTest, DamagedMoviesAreLeftAtOnceForTheNextGoodOne) {
    ASSERT_TRUE(FlashPlayerFilesPresent());
    writeFile(dir() / "empty.swf", "");
    writeFile(dir() / "text.swf", "just some text in a file named like a movie\n");
    // A compressed movie whose compressed part is no zlib stream.
    writeFile(dir() / "corrupt.swf",
              std::string("CWS\x0a\x00\x10\x00\x00", 8) + std::string(200, '\x5a'));
    // A movie that streams an MP4 clip: the player offers it in its video overlay.
    writeFile(dir() / "clip.mp4", std::string("\0\0\0\x18"
                                              "ftypmp42\0\0\0\0mp42isom",
                                              24));
    test::SwfLook streams;
    streams.firstFrameActions = test::SwfStreamVideoActions("clip.mp4");
    test::WriteSwf(dir() / "video.swf", 0x0000FF, 200, 10, streams);
    test::WriteSwf(dir() / "good.swf", 0x00FF00, 200, 10);
    const std::vector<std::string> order = {file("empty.swf"), file("text.swf"),
                                            file("corrupt.swf"), file("video.swf"),
                                            file("good.swf")};
    FlashRun run(order, 60, 60);  // a movie left by the stop or download rule takes a minute
    std::vector<std::string> played;
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(waitFor(
        [&] {
            const std::string& now = FlashState().CurrentMovie;
            if (!now.empty() && (played.empty() || played.back() != now)) played.push_back(now);
            return now == file("good.swf") && run.form->Player->FrameNum() >= 0;
        },
        50000))
        << played.size() << " movies reached";
    EXPECT_EQ(played, order);
    // The good movie plays on a player that shows no error.
    EXPECT_FALSE(evaluate(*run.form->Player, "flash.showsFailure()").toBool());
    EXPECT_FALSE(run.form->Player->LoadFailed());
}

TEST_F(FlashWindowTest, MoviesAtOddFrameRatesGetTheStopTime) {
    ASSERT_TRUE(FlashPlayerFilesPresent());
    test::WriteSwf(dir() / "still.swf", 0x0000FF, 10, 0);  // 0 frames per second
    test::WriteSwf(dir() / "fast.swf", 0xFF0000, 10, 212);
    test::WriteSwf(dir() / "next.swf", 0x00FF00, 10, 10);
    for (const char* name : {"still.swf", "fast.swf"}) {
        SCOPED_TRACE(name);
        FlashState() = FlashPollState{};
        FlashRun run({file(name), file("next.swf")}, 2, 60);
        ASSERT_TRUE(
            waitFor([&] { return run.form->Player && run.form->Player->FrameNum() >= 0; }, 30000));
        QElapsedTimer clock;
        clock.start();
        EXPECT_TRUE(waitFor([&] { return FlashState().CurrentMovie == file("next.swf"); }, 20000))
            << "after " << clock.elapsed() << " ms";
    }
}

TEST_F(FlashWindowTest, AStillPictureIsNoLongerDrawnButAnAnimationIs) {
    ASSERT_TRUE(FlashPlayerFilesPresent());
    // One stops on its last frame; the other alternates two colours for ever.
    test::WriteSwf(dir() / "stops.swf", 0x0000FF, 5, 10, {.stopAtEnd = true});
    test::WriteSwf(dir() / "blinks.swf", 0xFF0000, 2, 4, {.alternate = true, .second = 0x00FF00});
    for (const char* name : {"stops.swf", "blinks.swf"}) {
        SCOPED_TRACE(name);
        ShownPlayer shown;
        TShockwaveFlash& player = shown.player;
        player.SetMovie(file(name));
        ASSERT_TRUE(waitFor([&] { return player.FrameNum() >= 0; }, 40000));
        const auto suspended = [&] {
            return evaluate(player, "flash.player.ruffle().suspended").toBool();
        };
        if (std::string(name) == "stops.swf") {
            EXPECT_TRUE(waitFor(suspended, 20000));  // about 5 s on an idle machine
        } else {
            waitFor([] { return false; }, 8000);
            EXPECT_FALSE(suspended());
        }
        // The play time goes on either way, as the movie's frames would.
        const double before = evaluate(player, "flash.state().playMs").toDouble();
        waitFor([] { return false; }, 600);
        EXPECT_GT(evaluate(player, "flash.state().playMs").toDouble(), before + 400);
    }
}

}  // namespace
}  // namespace vexil
