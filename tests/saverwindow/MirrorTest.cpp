/*
 * Checks how PlaceSaver lays the saver window over the monitors and how mirror windows copy that
 * window. The mirror test drives the global mirror list in order: set the mirrored window, create,
 * read, then free.
 */
#include "saverwindow/qt/MultiScreenForm.h"

#include <gtest/gtest.h>

#include <QTest>

#include "saverwindow/qt/Monitors.h"

namespace vexil {
namespace {

TEST(PlaceSaver, OneMonitorOrSameMonitorMirrorsTheOthers) {
    const QRect a(0, 0, 1920, 1080), b(1920, 0, 1280, 1024), c(3200, 0, 800, 600);
    SaverPlacement one = PlaceSaver({a}, 0, false);
    EXPECT_EQ(one.window, a);
    EXPECT_TRUE(one.fullScreen);
    EXPECT_TRUE(one.mirrors.empty());

    // With the flag set, the window takes the primary monitor and the other monitors, in their
    // order, become mirrors.
    SaverPlacement same = PlaceSaver({a, b, c}, 1, true);  // primary is the second
    EXPECT_EQ(same.window, b);
    EXPECT_EQ(same.mirrors, (std::vector<QRect>{a, c}));

    // Without it, the window is the union of the monitors: 1920 + 1280 = 3200 wide, 1080 tall, not
    // full screen.
    SaverPlacement across = PlaceSaver({a, b}, 0, false);
    EXPECT_EQ(across.window, QRect(0, 0, 3200, 1080));
    EXPECT_FALSE(across.fullScreen);
    EXPECT_TRUE(across.mirrors.empty());
}

QRgb centreOf(QWidget* widget) {
    QImage shot = widget->grab().toImage();
    return shot.pixel(shot.width() / 2, shot.height() / 2);
}

TEST(MirrorWindows, CopyTheSaverWindowScaledToTheirMonitor) {
    QWidget saver;
    saver.setAutoFillBackground(true);
    saver.setPalette(QPalette(Qt::red));
    saver.setGeometry(0, 0, 320, 240);
    saver.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&saver));

    SetMirroredWindow(&saver);
    CreateMirrorWindows({QRect(400, 0, 160, 120)});
    // Once mirrors exist, a second call adds none, even for the new rect, so one mirror remains.
    CreateMirrorWindows({QRect(400, 0, 160, 120), QRect(0, 300, 100, 100)});  // exist already
    ASSERT_EQ(MirrorWindows().size(), 1u);
    TMultiScreenForm* mirror = MirrorWindows()[0];
    EXPECT_EQ(mirror->geometry(), QRect(400, 0, 160, 120));
    EXPECT_TRUE(QTest::qWaitFor([&] { return centreOf(mirror) == qRgb(255, 0, 0); }, 2000));

    saver.setPalette(QPalette(Qt::blue));  // a transition on the saver window
    saver.update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return centreOf(mirror) == qRgb(0, 0, 255); }, 2000));

    FreeMirrorWindows();
    EXPECT_TRUE(MirrorWindows().empty());
}

}  // namespace
}  // namespace vexil
