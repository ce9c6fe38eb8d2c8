// A real drag through the X server: another process drags files (as a file manager does)
// and the pointer, moved by xdotool, drops them on a list in this process.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QProcess>
#include <QStandardPaths>

#include "builder/drop/QRNOLEDrop.h"

namespace vexil {
namespace {

void waitUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST(CrossProcessDrop, FilesDraggedFromAnotherProgramArriveOnTheList) {
    const QString xdotool = QStandardPaths::findExecutable("xdotool");
    if (xdotool.isEmpty()) GTEST_SKIP() << "xdotool is not installed";

    QListWidget list;
    list.setWindowFlag(Qt::FramelessWindowHint);
    list.setGeometry(600, 100, 300, 300);
    TQRNOLEDrop target;
    target.setTargetControl(&list);
    QList<QStringList> dropped;
    QObject::connect(&target, &TQRNOLEDrop::OnDropFiles,
                     [&dropped](const QStringList& names) { dropped << names; });
    list.show();
    waitUntil([&list] { return list.isVisible(); }, 2000);

    QProcess source;
    source.start(DRAG_SOURCE, {"100", "100", "file:///home/ann/My%20Pictures/%C3%89t%C3%A9.jpg",
                               "file:///home/ann/song.mp3"});
    ASSERT_TRUE(source.waitForStarted());
    waitUntil([&source] { return source.canReadLine(); }, 10000);
    ASSERT_EQ(source.readLine().trimmed(), "ready");

    // Press on the source, move in steps (a drag starts only after some travel), hover
    // over the list so it answers the position messages, release.
    QProcess pointer;
    pointer.start(xdotool, {"mousemove", "200",       "200",   "sleep",   "0.3",       "mousedown",
                            "1",         "mousemove", "230",   "220",     "sleep",     "0.3",
                            "mousemove", "400",       "230",   "sleep",   "0.3",       "mousemove",
                            "700",       "250",       "sleep", "0.5",     "mousemove", "720",
                            "260",       "sleep",     "0.5",   "mouseup", "1"});
    waitUntil([&] { return !dropped.isEmpty() && pointer.state() == QProcess::NotRunning; }, 15000);
    waitUntil([&source] { return source.canReadLine(); }, 5000);
    const QByteArray result = source.readLine().trimmed();
    source.kill();  // it lingers to serve late data requests
    source.waitForFinished();

    ASSERT_EQ(dropped.size(), 1);
    EXPECT_EQ(dropped[0], (QStringList{QString::fromUtf8("/home/ann/My Pictures/Été.jpg"),
                                       "/home/ann/song.mp3"}));
    EXPECT_EQ(result, "action 1");  // copy
}

}  // namespace
}  // namespace vexil
