// Real drags through the X server: another process drags files, a link or a selection (as
// a file manager or a browser does) and the pointer, moved by xdotool, drops them on a list
// in this process. This checks the data as Qt's XDND support really hands it over.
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

struct Case {
    const char* source;
    QStringList formats;  // as the drag source program takes them
    QByteArray action;    // what the source is told the target did
    QList<QStringList> files = {};
    QList<QStringList> urls = {};  // url, title
    QList<QStringList> html = {};  // url, selected text, then the lines
};

TEST(CrossProcessDrop, FilesLinksAndHtmlFromAnotherProgramArriveOnTheList) {
    const QString xdotool = QStandardPaths::findExecutable("xdotool");
    if (xdotool.isEmpty()) GTEST_SKIP() << "xdotool is not installed";

    QListWidget list;
    list.setWindowFlag(Qt::FramelessWindowHint);
    list.setGeometry(600, 100, 300, 300);
    TQRNOLEDrop target;
    target.setTargetControl(&list);
    QList<QStringList> files, urls, html;
    QObject::connect(&target, &TQRNOLEDrop::OnDropFiles,
                     [&](const QStringList& names) { files << names; });
    QObject::connect(&target, &TQRNOLEDrop::OnDropURL,
                     [&](const QString& url, const QString& title) {
                         urls << QStringList{url, title};
                     });
    QObject::connect(&target, &TQRNOLEDrop::OnDropHTML,
                     [&](const QString& url, const QStringList& lines, const QString& sel) {
                         html << (QStringList{url, sel} + lines);
                     });
    list.show();
    waitUntil([&list] { return list.isVisible(); }, 2000);

    const QString page = "https://example.org/wiki/Caf%C3%A9";
    const QString title = QString::fromUtf8("Café — Example");
    const QList<Case> cases{
        {"a file manager's files",
         {"text/uri-list=file:///home/ann/My%20Pictures/%C3%89t%C3%A9.jpg\\r\\n"
          "file:///home/ann/song.mp3\\r\\n"},
         "action 1",
         {{QString::fromUtf8("/home/ann/My Pictures/Été.jpg"), "/home/ann/song.mp3"}}},
        // Qt also announces the URI list as a Mozilla URL, as Chromium offers one.
        {"a browser's link",
         {"text/uri-list=" + page + "\\r\\n", "_NETSCAPE_URL=" + page + "\\n" + title,
          "text/html:utf16=<a href=\"" + page + "\">" + title + "</a>", "text/plain=" + page},
         "action 4",
         {},
         {{page, title}}},
        {"a browser's selection",
         {"text/html:utf16=<b>Caf\u00e9</b>\\n<i>au lait</i>",
          QString::fromUtf8("text/plain=Café au lait")},
         "action 1",
         {},
         {},
         {{"", QString::fromUtf8("Café au lait"), QString::fromUtf8("<b>Café</b>"),
           "<i>au lait</i>"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        files.clear();
        urls.clear();
        html.clear();
        QProcess source;
        source.start(DRAG_SOURCE, QStringList{"100", "100"} + c.formats);
        ASSERT_TRUE(source.waitForStarted());
        waitUntil([&source] { return source.canReadLine(); }, 10000);
        ASSERT_EQ(source.readLine().trimmed(), "ready");

        // Press on the source, move in steps (a drag starts only after some travel), hover
        // over the list so it answers the position messages, release.
        QProcess pointer;
        pointer.start(xdotool,
                      {"mousemove", "200",       "200",   "sleep",   "0.3",       "mousedown",
                       "1",         "mousemove", "230",   "220",     "sleep",     "0.3",
                       "mousemove", "400",       "230",   "sleep",   "0.3",       "mousemove",
                       "700",       "250",       "sleep", "0.5",     "mousemove", "720",
                       "260",       "sleep",     "0.5",   "mouseup", "1"});
        const auto arrived = [&] { return !files.isEmpty() || !urls.isEmpty() || !html.isEmpty(); };
        waitUntil([&] { return arrived() && pointer.state() == QProcess::NotRunning; }, 15000);
        waitUntil([&source] { return source.canReadLine(); }, 5000);
        const QByteArray action = source.readLine().trimmed();
        source.kill();  // it lingers to serve late data requests
        source.waitForFinished();

        EXPECT_EQ(action, c.action);
        EXPECT_EQ(files, c.files);
        EXPECT_EQ(urls, c.urls);
        EXPECT_EQ(html, c.html);
    }
}

}  // namespace
}  // namespace vexil
