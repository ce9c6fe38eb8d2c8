// The drop target fed the data real programs offer, named as the programs name it (Qt on
// Wayland hands these over unchanged; on X11 it shows UTF8_STRING as text/plain and folds
// the Mozilla URL into the URI list, which the cross-process test covers).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QRandomGenerator>

#include "builder/drop/QRNOLEDrop.h"

namespace vexil {
namespace {

using Formats = QList<QPair<QString, QByteArray>>;

// Lays out each UTF-16 code unit of text as two bytes in host memory order; bom prepends FF FE,
// the little-endian mark. So "é" becomes two bytes, or four with the mark, and a character outside
// the basic plane takes four bytes because size() counts code units.
QByteArray utf16(const QString& text, bool bom = false) {
    QByteArray bytes = bom ? QByteArray("\xff\xfe", 2) : QByteArray();
    return bytes + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// Everything the four signals received.
struct Received {
    QList<QStringList> files;
    QList<QStringList> urls;  // url, title
    QList<QStringList> html;  // url, selected text, then the lines
    QStringList texts;

    bool nothing() const {
        return files.isEmpty() && urls.isEmpty() && html.isEmpty() && texts.isEmpty();
    }
};

// Each lambda captures into by reference, so into must live as long as the connections; the
// fixture keeps both as members. Every signal appends, so callers reset the record before each
// case. An HTML entry is stored as url, selected text, then the lines, which is not the order the
// signal passes them.
void record(TQRNOLEDrop& target, Received& into) {
    QObject::connect(&target, &TQRNOLEDrop::OnDropFiles,
                     [&into](const QStringList& names) { into.files << names; });
    QObject::connect(&target, &TQRNOLEDrop::OnDropURL,
                     [&into](const QString& url, const QString& title) {
                         into.urls << QStringList{url, title};
                     });
    QObject::connect(&target, &TQRNOLEDrop::OnDropHTML,
                     [&into](const QString& url, const QStringList& lines, const QString& sel) {
                         into.html << (QStringList{url, sel} + lines);
                     });
    QObject::connect(&target, &TQRNOLEDrop::OnDropText,
                     [&into](const QString& text) { into.texts << text; });
}

// The caller owns the returned data; the drag events get only a raw pointer to it, so it must stay
// alive through all three sendEvent calls.
std::unique_ptr<QMimeData> mimeOf(const Formats& formats) {
    auto data = std::make_unique<QMimeData>();
    for (const auto& [format, bytes] : formats) data->setData(format, bytes);
    return data;
}

struct Outcome {
    // A refused drag by default: dragAndDrop fills both fields only from the move event's answer.
    bool accepted = false;
    Qt::DropAction action = Qt::IgnoreAction;
};

// One whole drag: enter, a move, the drop, each sent like the window system's.
Outcome dragAndDrop(QWidget* on, const QMimeData* data,
                    Qt::DropActions possible = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction) {
    // The same point is used for every event; (10, 10) lies inside the 200 by 100 list the fixture
    // builds.
    const QPoint at(10, 10);
    QDragEnterEvent enter(at, possible, data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once, so the event's accepted flag and drop action hold the target's
    // answer as soon as the call returns.
    QApplication::sendEvent(on, &enter);
    QDragMoveEvent move(at, possible, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(on, &move);
    QDropEvent drop(at, possible, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(on, &drop);
    // The target must answer enter, move and drop alike; a window system acts on the move answer,
    // so a drop that disagrees with it would behave unlike what the hover promised.
    EXPECT_EQ(enter.isAccepted(), move.isAccepted());
    EXPECT_EQ(move.isAccepted(), drop.isAccepted());
    if (move.isAccepted()) {
        EXPECT_EQ(move.dropAction(), drop.dropAction());
    }
    // The outcome comes from the move, the answer a real source sees while hovering; a refused
    // move reports IgnoreAction whatever action the event still carries.
    return {move.isAccepted(), move.isAccepted() ? move.dropAction() : Qt::IgnoreAction};
}

// A picture list that takes drops, as the builder's lists do.
class DropTarget : public testing::Test {
  protected:
    void SetUp() override {
        list.resize(200, 100);
        // Widgets are destroyed in reverse order of declaration (received, then target, then
        // list), so the list outlives the target that was pointed at it.
        target.setTargetControl(&list);
        record(target, received);
    }
    QListWidget list;
    TQRNOLEDrop target;
    Received received;
};

// kPictureUri is kPicture percent-encoded as UTF-8 (the spaces become %20), so the file cases
// expect the target to decode it back to kPicture.
const QString kPicture = QString::fromUtf8("/home/ann/My Pictures/Été 1.jpg");
const QString kSong = "/home/ann/song.mp3";
const QByteArray kPictureUri = "file:///home/ann/My%20Pictures/%C3%89t%C3%A9%201.jpg";
const QByteArray kSongUri = "file:///home/ann/song.mp3";
// Each entry ends in CRLF, the terminator the URI list format uses; other cases drop the
// terminators or use bare LF.
const QByteArray kUriList = kPictureUri + "\r\n" + kSongUri + "\r\n";
// The page address keeps its percent escapes: the link cases expect it reported exactly as
// offered, not decoded.
const QString kPage = QString::fromUtf8("https://example.org/wiki/Caf%C3%A9?lang=fr");
const QString kTitle = QString::fromUtf8("Café — Example");

// accepted and action are the expected outcome, files, urls and texts the expected signals, and
// possible the actions the source offers, all three unless a case narrows them.
struct Case {
    const char* source;
    Formats formats;
    bool accepted;
    Qt::DropAction action;
    QList<QStringList> files = {};
    QList<QStringList> urls = {};
    QStringList texts = {};
    Qt::DropActions possible = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
};

// A drop of two files yields one files entry holding both names, not one signal per file.
TEST_F(DropTarget, ReportsWhatEachProgramOffers) {
    const QStringList both{kPicture, kSong};
    // Comment lines, blank lines and the web address in a URI list are expected to be left out of
    // the names; a desktop:/ entry is expected to come out as the local path the URI list gives; a
    // link drop is answered with LinkAction unless the source offers only copying; an image or a
    // direct save is accepted yet emits nothing; empty or malformed file lists are refused.
    const QList<Case> cases{
        {"Nautilus 3.x (GTK 3): icon list with positions, URI list, text",
         {{"x-special/gnome-icon-list",
           kPictureUri + "\r-10:20:64:64\r\n" + kSongUri + "\r70:20:64:64\r\n"},
          {"text/uri-list", kUriList},
          {"text/plain", (kPicture + "\n" + kSong).toUtf8()}},
         true,
         Qt::CopyAction,
         {both}},
        {"Nautilus 4 (GTK 4): URI list and portal transfer keys",
         {{"text/uri-list", kUriList},
          {"application/vnd.portal.filetransfer", "a1b2c3"},
          {"text/plain;charset=utf-8", (kPicture + "\n" + kSong).toUtf8()}},
         true,
         Qt::CopyAction,
         {both}},
        // Qt also announces a URI list as a Mozilla URL (UTF-16, first entry) and as text.
        {"Dolphin: local URI list, KDE list, Qt's Mozilla URL",
         {{"text/uri-list", kUriList},
          {"application/x-kde4-urilist", kUriList},
          {"application/x-kde-cutselection", "0"},
          {"text/x-moz-url", utf16(QString::fromLatin1(kPictureUri) + "\n")},
          {"text/plain", kPictureUri + "\n" + kSongUri}},
         true,
         Qt::CopyAction,
         {both}},
        {"Dolphin: desktop:/ items with their local form in the URI list",
         {{"text/uri-list", "file:///home/ann/Desktop/a.gif"},
          {"application/x-kde4-urilist", "desktop:/a.gif"}},
         true,
         Qt::CopyAction,
         {{"/home/ann/Desktop/a.gif"}}},
        {"Dolphin: KDE list alone",
         {{"application/x-kde4-urilist", kUriList}},
         true,
         Qt::CopyAction,
         {both}},
        {"Thunar: URI list only", {{"text/uri-list", kUriList}}, true, Qt::CopyAction, {both}},
        {"PCManFM: URI list, LF separated, and its in-process pointer",
         {{"text/uri-list", kPictureUri + "\n" + kSongUri},
          {"application/x-fmlist-ptr", QByteArray(8, '\x7f')}},
         true,
         Qt::CopyAction,
         {both}},
        {"URI list with a comment, a web address and blank lines",
         {{"text/uri-list", "# from a script\r\n\r\n" + kPictureUri +
                                "\r\nhttps://example.org/x.jpg\r\n\r\n" + kSongUri}},
         true,
         Qt::CopyAction,
         {both}},
        {"Firefox: a link (UTF-16 Mozilla URL with title)",
         {{"text/x-moz-url", utf16(kPage + "\n" + kTitle)},
          {"text/x-moz-url-data", utf16(kPage)},
          {"text/x-moz-url-desc", utf16(kTitle)},
          {"text/uri-list", kPage.toUtf8()},
          {"_NETSCAPE_URL", (kPage + "\n" + kTitle).toUtf8()},
          {"text/html", utf16("<a href=\"" + kPage + "\">" + kTitle + "</a>")},
          {"text/plain", kPage.toUtf8()}},
         true,
         Qt::LinkAction,
         {},
         {{kPage, kTitle}}},
        {"Chromium on X11: Mozilla URL, Netscape URL, HTML with a byte order mark",
         {{"text/x-moz-url", utf16(kPage + "\n" + kTitle)},
          {"_NETSCAPE_URL", (kPage + "\n" + kTitle).toUtf8()},
          {"text/html", utf16("<a href=\"" + kPage + "\">" + kTitle + "</a>", true)},
          {"text/plain", kPage.toUtf8()}},
         true,
         Qt::LinkAction,
         {},
         {{kPage, kTitle}},
         {},
         Qt::CopyAction | Qt::LinkAction},
        {"Firefox through Qt on X11: Mozilla URL folded away, title from Netscape's",
         {{"text/uri-list", kPage.toUtf8()},
          {"_NETSCAPE_URL", (kPage + "\n" + kTitle).toUtf8()},
          {"text/html", ("<a href=\"" + kPage + "\">" + kTitle + "</a>").toUtf8()},
          {"text/plain", kPage.toUtf8()}},
         true,
         Qt::LinkAction,
         {},
         {{kPage, kTitle}}},
        {"Chromium: remote URI list only, no title",
         {{"text/uri-list", kPage.toUtf8() + "\r\n"}, {"text/plain", kPage.toUtf8()}},
         true,
         Qt::LinkAction,
         {},
         {{kPage, ""}}},
        {"A link from a source that only copies keeps the copy",
         {{"_NETSCAPE_URL", kPage.toUtf8()}},
         true,
         Qt::CopyAction,
         {},
         {{kPage, ""}},
         {},
         Qt::CopyAction},
        {"Text editor: UTF-8 text in its usual forms",
         {{"text/plain;charset=utf-8", QString::fromUtf8("Grüße\nzwei").toUtf8()},
          {"text/plain", QString::fromUtf8("Grüße\nzwei").toUtf8()}},
         true,
         Qt::CopyAction,
         {},
         {},
         {QString::fromUtf8("Grüße\nzwei")}},
        {"An image only: accepted, reported as nothing",
         {{"image/png", QByteArray("\x89PNG\r\n\x1a\n", 8)}},
         true,
         Qt::CopyAction},
        {"Direct save (a file not written yet): taken as proposed, reported as nothing",
         {{"XdndDirectSave0", "F"}, {"application/octet-stream", "bytes"}},
         true,
         Qt::CopyAction},
        {"Nothing known: refused", {{"application/x-unknown", "x"}}, false, Qt::IgnoreAction},
        {"An empty drag: refused", {}, false, Qt::IgnoreAction},
        {"Empty file lists: refused",
         {{"text/uri-list", ""}, {"x-special/gnome-icon-list", "\r\n"}},
         false,
         Qt::IgnoreAction},
        {"Malformed URI list: refused",
         {{"text/uri-list", QByteArray("\0\0%%zz\r\n::::\r\n#", 15)}},
         false,
         Qt::IgnoreAction},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // Reset the record, or one case's signals would be compared against the next case's
        // expectations.
        received = {};
        const auto data = mimeOf(c.formats);
        const Outcome outcome = dragAndDrop(list.viewport(), data.get(), c.possible);
        EXPECT_EQ(outcome.accepted, c.accepted);
        EXPECT_EQ(outcome.action, c.action);
        EXPECT_EQ(received.files, c.files);
        EXPECT_EQ(received.urls, c.urls);
        EXPECT_EQ(received.texts, c.texts);
        // HTML must never be reported here, even for the link cases that also offer text/html: a
        // link is expected to win over its markup, and files win over their plain-text copy, since
        // texts stays empty for them too.
        EXPECT_TRUE(received.html.isEmpty());
    }
}

// Without a header the url is empty and the lines are the fragment split at its line break; with
// the clipboard header the url comes from SourceURL and every header line is kept.
TEST_F(DropTarget, SelectionOfHtmlWithItsSourceAddressWhenTheHeaderGivesOne) {
    const QString fragment = QString::fromUtf8("<b>Grüße</b>\r\n<i>aus Köln</i>");
    const QString header =
        "Version:0.9\r\nStartHTML:000000167\r\nEndHTML:000000250\r\nStartFragment:000000201\r\n"
        "EndFragment:000000214\r\nStartSelection:000000201\r\nEndSelection:000000214\r\n"
        "SourceURL:" +
        kPage + "\r\n";
    const QString selected = QString::fromUtf8("Grüße aus Köln");
    struct Html {
        const char* source;
        QByteArray html;
        QString url;
        QStringList lines;
    };
    const QStringList fragmentLines{QString::fromUtf8("<b>Grüße</b>"),
                                    QString::fromUtf8("<i>aus Köln</i>")};
    // The header ends in CRLF and the fragment does not, so the split gives the eight header lines
    // followed by the two fragment lines, with no empty entry between or after them.
    QStringList headed = (header + fragment).split("\r\n");
    const QList<Html> cases{
        {"Firefox: UTF-16 without a byte order mark", utf16(fragment), "", fragmentLines},
        {"Chromium: UTF-16 with a byte order mark", utf16(fragment, true), "", fragmentLines},
        {"UTF-8", fragment.toUtf8(), "", fragmentLines},
        {"clipboard header", (header + fragment).toUtf8(), kPage, headed},
    };
    for (const Html& c : cases) {
        SCOPED_TRACE(c.source);
        received = {};
        // The selected text is expected from text/plain, while the HTML context format is offered
        // but never appears in the result.
        const auto data = mimeOf({{"text/_moz_htmlcontext", utf16("<html><body>")},
                                  {"text/html", c.html},
                                  {"text/plain", selected.toUtf8()}});
        const Outcome outcome = dragAndDrop(list.viewport(), data.get());
        EXPECT_TRUE(outcome.accepted);
        EXPECT_EQ(outcome.action, Qt::CopyAction);
        // ASSERT stops the case here, so received.html[0] is never read when nothing arrived.
        ASSERT_EQ(received.html.size(), 1);
        EXPECT_EQ(received.html[0], (QStringList{c.url, selected} + c.lines));
        EXPECT_TRUE(received.texts.isEmpty());
    }
}

// The second drop must report only its own file, so names are not carried over from one drop to
// the next; its URI list also lacks a terminating CRLF.
TEST_F(DropTarget, EachDropReportsOnlyItsOwnFiles) {
    const auto first = mimeOf({{"text/uri-list", kUriList}});
    const auto second = mimeOf({{"text/uri-list", "file:///tmp/only.wav"}});
    dragAndDrop(list.viewport(), first.get());
    dragAndDrop(list.viewport(), second.get());
    ASSERT_EQ(received.files.size(), 2);
    EXPECT_EQ(received.files[1], QStringList{"/tmp/only.wav"});
}

TEST_F(DropTarget, ListItselfAndItsViewportBothTakeDropsAndTheListsOwnHandlingIsBypassed) {
    // InternalMove makes the list's own drop handling refuse outside data, so accepting on both
    // the list and its viewport shows the target answers the events itself.
    list.setDragDropMode(QAbstractItemView::InternalMove);  // would refuse outside data
    const auto data = mimeOf({{"text/uri-list", kSongUri}});
    EXPECT_TRUE(dragAndDrop(&list, data.get()).accepted);
    EXPECT_TRUE(dragAndDrop(list.viewport(), data.get()).accepted);
    EXPECT_EQ(received.files, (QList<QStringList>{{kSong}, {kSong}}));
    // No item was inserted: the list's own drop code never ran on the data.
    EXPECT_EQ(list.count(), 0);
}

// Moving the target to another widget turns drops off on the list and its viewport, so only the
// drop on plain is reported.
TEST_F(DropTarget, AnotherTargetReleasesTheFirst) {
    QWidget plain;
    target.setTargetControl(&plain);
    EXPECT_FALSE(list.acceptDrops());
    EXPECT_FALSE(list.viewport()->acceptDrops());
    EXPECT_TRUE(plain.acceptDrops());
    const auto data = mimeOf({{"text/uri-list", kSongUri}});
    EXPECT_TRUE(dragAndDrop(&plain, data.get()).accepted);
    EXPECT_FALSE(dragAndDrop(list.viewport(), data.get()).accepted);
    EXPECT_EQ(received.files, QList<QStringList>{{kSong}});
}

// Without a connected signal a drag is still accepted for what it offers (as the builder's
// lists take any files and ignore unknown ones), and nothing is read.
TEST(DropTargetUnconnected, AcceptsByWhatTheDragOffers) {
    // Nothing is connected here, so acceptance can rest only on the formats offered; a Mozilla URL
    // alone is answered with LinkAction.
    QListWidget list;
    TQRNOLEDrop target;
    target.setTargetControl(&list);
    const auto link = mimeOf({{"text/x-moz-url", utf16(kPage + "\n" + kTitle)}});
    const Outcome outcome = dragAndDrop(list.viewport(), link.get());
    EXPECT_TRUE(outcome.accepted);
    EXPECT_EQ(outcome.action, Qt::LinkAction);
}

TEST_F(DropTarget, HugeListsArriveWholeAndGarbageNeverBreaksIt) {
    QByteArray huge;
    QStringList expected;
    for (int i = 0; i < 50000; ++i) {
        huge += "file:///data/f%20" + QByteArray::number(i) + ".gif\r\n";
        expected << "/data/f " + QString::number(i) + ".gif";
    }
    const auto many = mimeOf({{"text/uri-list", huge}});
    dragAndDrop(list.viewport(), many.get());
    ASSERT_EQ(received.files.size(), 1);
    EXPECT_EQ(received.files[0], expected);

    // Random bytes of awkward lengths (odd UTF-16, lone NULs, invalid UTF-8) in every format
    // the target reads; it may accept or refuse but must survive.
    QRandomGenerator random(20261213);
    const QStringList formats{"text/x-moz-url",
                              "_NETSCAPE_URL",
                              "text/uri-list",
                              "application/x-kde4-urilist",
                              "x-special/gnome-icon-list",
                              "text/html",
                              "text/plain",
                              "text/plain;charset=utf-8",
                              "UTF8_STRING"};
    for (const QString& format : formats) {
        for (int size : {1, 2, 3, 7, 4096}) {
            QByteArray bytes(size, '\0');
            for (char& b : bytes) b = char(random.bounded(256));
            // Each format is paired with text/plain carrying the same bytes; for text/plain itself
            // the second setData replaces the first with identical bytes. Only the consistency
            // checks inside dragAndDrop apply, the outcome is not checked.
            const auto data = mimeOf({{format, bytes}, {"text/plain", bytes}});
            dragAndDrop(list.viewport(), data.get());
        }
    }
}

}  // namespace
}  // namespace vexil
