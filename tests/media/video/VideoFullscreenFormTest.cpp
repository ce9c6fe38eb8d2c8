// The video saver window in a real X server with libmpv: what it starts, what it reads
// and what it leaves behind when it closes.
#include "media/video/qt/VideoFullscreenForm.h"

#include <gtest/gtest.h>

#include <QTest>

#include <filesystem>
#include <fstream>

#include "support/TempFolder.h"

namespace vexil {
namespace {

class VideoFullscreenFormTest : public test::TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        const std::string make =
            "ffmpeg -loglevel error -y -f lavfi -i color=c=red:s=320x240:d=30 -f lavfi -i "
            "sine=d=30 -shortest -pix_fmt yuv420p " +
            file("red.mp4");
        ASSERT_EQ(std::system(make.c_str()), 0);
        g.programFolder = dir();
        g.installFolder = dir();
    }
    void TearDown() override {
        form.reset();
        TempFolderTest::TearDown();
    }
    TVideoFullscreenForm& showForm() {
        form = std::make_unique<TVideoFullscreenForm>(g);
        form->showSaver();
        return *form;
    }
    StartupGlobals g;
    std::unique_ptr<TVideoFullscreenForm> form;
};

TEST_F(VideoFullscreenFormTest, MutesItsOwnOutputWhilePlayingAndLeavesNothingBehind) {
    g.settings.Video = {file("red.mp4")};
    g.settings.VideoMute = 1;
    TVideoFullscreenForm& f = showForm();
    EXPECT_EQ(f.MouseTimer.interval(), 2000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.MediaPlayer && f.MediaPlayer->playing(); }, 10000));
    EXPECT_TRUE(f.mPanel->isVisible());
    EXPECT_EQ(WaveOutVolume(), 0);
    EXPECT_EQ(f.MediaPlayer->outputVolume(), 0);
    EXPECT_TRUE(f.MediaPlayer->outputMuted());
    // The diagnostic strip is written on every tick but never shown.
    const QString line = "*\"" + QString::fromStdString(file("red.mp4")) + "\" state:2";
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.Panel1->text().startsWith(line); }, 2000))
        << f.Panel1->text().toStdString();
    EXPECT_FALSE(f.Panel1->isVisible());

    f.close();
    EXPECT_EQ(WaveOutVolume(), 100);
    EXPECT_EQ(f.MediaPlayer, nullptr);
    EXPECT_EQ(f.PlayerStarted(), 0);
    EXPECT_FALSE(f.Timer1.isActive());
}

// The names of this process's threads that start with `prefix`.
int threadsNamed(const std::string& prefix) {
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        count += name.starts_with(prefix);
    }
    return count;
}

// A playing control runs no script interpreters of libmpv's own: their heaps grew with
// every clip.
TEST_F(VideoFullscreenFormTest, PlayersRunNoScripts) {
    g.settings.Video = {file("red.mp4")};
    TVideoFullscreenForm& f = showForm();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.MediaPlayer && f.MediaPlayer->playing(); }, 10000));
    EXPECT_GT(threadsNamed("mpv/"), 0);
    EXPECT_EQ(threadsNamed("mpv/lua"), 0);
}

TEST_F(VideoFullscreenFormTest, AnEmptyListStaysBlackWithoutAPlayer) {
    TVideoFullscreenForm& f = showForm();
    QTest::qWait(500);
    EXPECT_EQ(f.PlayerStarted(), 0);
    EXPECT_EQ(f.MediaPlayer, nullptr);
    EXPECT_EQ(f.RealPlayer, nullptr);
    EXPECT_EQ(f.QuickTimePlayer, nullptr);
    EXPECT_TRUE(f.isVisible());
}

}  // namespace
}  // namespace vexil
