#include "builder/drop/QRNOLEDrop.h"

#include <QAbstractScrollArea>
#include <QDropEvent>
#include <QMetaMethod>
#include <QMimeData>
#include <QStringDecoder>
#include <QUrl>

namespace vexil {

namespace {

enum Found { None = 0, Text = 0x1, Picture = 0x2, Link = 0x4, Files = 0x8, Html = 0x10 };

// What the first recognized format of a drag asks for. `accept` without a flag is a drag
// the target takes but reports nothing for (virtual files).
struct Offer {
    bool accept = false;
    int flags = None;
    Qt::DropAction action = Qt::IgnoreAction;  // IgnoreAction: the one the source proposed
};

// Browsers hand over links and HTML as UTF-16 (Firefox without a byte order mark,
// Chromium's HTML with one); everyone else writes UTF-8. Some sources end their data
// with a NUL, which is not part of it.
QString decode(QByteArray bytes) {
    const bool bom = bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff");
    const bool wide = bytes.size() > 1 && ((bytes[0] == 0) != (bytes[1] == 0));
    QString text;
    if (bom || wide) {
        if (bytes.size() % 2) bytes.chop(1);
        const bool bigEndian = bytes.startsWith("\xfe\xff") || (!bom && bytes[0] == 0);
        QStringDecoder utf16(bigEndian ? QStringDecoder::Utf16BE : QStringDecoder::Utf16LE,
                             QStringDecoder::Flag::Stateless);
        text = utf16(bom ? bytes.mid(2) : bytes);
    } else {
        text = QString::fromUtf8(bytes);
    }
    while (text.endsWith(QChar(0))) text.chop(1);
    return text;
}

QString read(const QMimeData& data, const QString& format) {
    return data.hasFormat(format) ? decode(data.data(format)) : QString();
}

// Lines of a URI list: CRLF or LF separated, '#' comments and blanks skipped. GNOME's icon
// list carries "uri\rx:y:w:h" per line, so a line ends at its first CR.
QStringList uriLines(const QString& list) {
    QStringList lines;
    for (const QString& line : list.split('\n')) {
        const QString uri = line.section('\r', 0, 0).trimmed();
        if (!uri.isEmpty() && !uri.startsWith('#')) lines << uri;
    }
    return lines;
}

QString localPath(const QString& uri) {
    const QUrl url(uri);
    return url.isValid() && url.isLocalFile() ? url.toLocalFile() : QString();
}

// An address with a scheme that is not a local file (web pages, remote shares).
bool remote(const QString& uri) {
    const QUrl url(uri);
    return url.isValid() && !url.isRelative() && !url.isLocalFile();
}

// Local file paths of the first file list that holds any: the standard list (KDE puts the
// local form of its own addresses there), KDE's own list, GNOME's icon list. A drag move
// only needs to know there is one, so it stops at `atMost`.
QStringList fileNames(const QMimeData& data, qsizetype atMost = -1) {
    for (const char* format :
         {"text/uri-list", "application/x-kde4-urilist", "x-special/gnome-icon-list"}) {
        QStringList paths;
        for (const QString& uri : uriLines(read(data, format))) {
            const QString path = localPath(uri);
            if (!path.isEmpty()) paths << path;
            if (paths.size() == atMost) break;
        }
        if (!paths.isEmpty()) return paths;
    }
    return {};
}

struct Address {
    QString url;
    QString title;
};

// A browser's link: Mozilla's "url\ntitle" (Firefox, Chromium), Netscape's (Chromium), or a
// URI list of remote addresses. Qt programs and file managers announce their local files
// in these formats too; those are files, not links.
Address link(const QMimeData& data) {
    for (const char* format : {"text/x-moz-url", "_NETSCAPE_URL"}) {
        const QStringList lines = read(data, format).split('\n');
        const QString url = lines.first().trimmed();
        if (remote(url)) return {url, lines.size() > 1 ? lines[1].trimmed() : QString()};
        if (!url.isEmpty()) return {};
    }
    const QStringList uris = uriLines(read(data, "text/uri-list"));
    if (!uris.isEmpty() && remote(uris.first())) return {uris.first(), {}};
    return {};
}

// QMimeData::hasText() also answers for URI lists; only real text counts here.
QString text(const QMimeData& data) {
    if (data.hasFormat("text/plain;charset=utf-8"))
        return QString::fromUtf8(data.data("text/plain;charset=utf-8"));
    if (data.hasFormat("text/plain")) return data.text();
    return QString::fromUtf8(data.data("UTF8_STRING"));
}

bool offersText(const QMimeData& data) {
    return data.hasFormat("text/plain") || data.hasFormat("text/plain;charset=utf-8") ||
           data.hasFormat("UTF8_STRING");
}

bool offersPicture(const QMimeData& data) {
    for (const QString& format : data.formats())
        if (format.startsWith("image/")) return true;
    return data.hasImage();
}

Offer offerOf(const QMimeData* data) {
    if (!data) return {};
    if (!link(*data).url.isEmpty()) return {true, Link, Qt::LinkAction};
    if (!fileNames(*data, 1).isEmpty()) return {true, Files, Qt::CopyAction};
    if (data->hasHtml()) return {true, Html, Qt::CopyAction};
    // Direct save (a file an archive manager or browser writes only once told where)
    // has nothing to read as a path: taken as proposed, reported as nothing.
    if (data->hasFormat("XdndDirectSave0")) return {true, None, Qt::IgnoreAction};
    if (offersText(*data)) return {true, Text, Qt::CopyAction};
    if (offersPicture(*data)) return {true, Picture, Qt::CopyAction};
    return {};
}

// The HTML clipboard header some programs put before the markup ("Version:",
// "StartHTML:", ... "SourceURL:<page>"): the page address is on its source line.
QString sourceUrl(const QStringList& lines) {
    for (const QString& line : lines) {
        if (line.startsWith('<')) break;
        if (line.startsWith("SourceURL:")) return line.mid(10).trimmed();
    }
    return {};
}

QStringList htmlLines(const QString& html) {
    QStringList lines = html.split('\n');
    for (QString& line : lines)
        if (line.endsWith('\r')) line.chop(1);
    return lines;
}

}  // namespace

TQRNOLEDrop::TQRNOLEDrop(QObject* owner) : QObject(owner) {}

TQRNOLEDrop::~TQRNOLEDrop() {
    setTargetControl(nullptr);
}

void TQRNOLEDrop::setTargetControl(QWidget* target) {
    watch(viewport_, false);
    watch(target_, false);
    target_ = target;
    auto* area = qobject_cast<QAbstractScrollArea*>(target);
    viewport_ = area ? area->viewport() : nullptr;
    watch(target_, true);
    watch(viewport_, true);
}

void TQRNOLEDrop::watch(QWidget* widget, bool on) {
    if (!widget) return;
    widget->setAcceptDrops(on);
    if (on)
        widget->installEventFilter(this);
    else
        widget->removeEventFilter(this);
}

// The target's own drag handling (a list reordering its items) never sees these drags.
bool TQRNOLEDrop::eventFilter(QObject* watched, QEvent* event) {
    if (watched != target_ && watched != viewport_) return false;
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
            dragOver(static_cast<QDragMoveEvent*>(event));
            return true;
        case QEvent::Drop:
            drop(static_cast<QDropEvent*>(event));
            return true;
        case QEvent::DragLeave:
            return true;
        default:
            return false;
    }
}

namespace {

// Sets the action an offer asks for when the source allows it, else keeps the proposed one.
void accept(QDropEvent* event, const Offer& offer) {
    if (offer.action != Qt::IgnoreAction && (event->possibleActions() & offer.action))
        event->setDropAction(offer.action);
    else
        event->setDropAction(event->proposedAction());
    event->accept();
}

}  // namespace

void TQRNOLEDrop::dragOver(QDragMoveEvent* event) {
    const Offer offer = offerOf(event->mimeData());
    if (offer.accept)
        accept(event, offer);
    else
        event->ignore();
}

void TQRNOLEDrop::drop(QDropEvent* event) {
    const QMimeData* data = event->mimeData();
    const Offer offer = offerOf(data);
    if (!offer.accept) {
        event->ignore();
        return;
    }
    accept(event, offer);
    auto connected = [this](auto signal) {
        return isSignalConnected(QMetaMethod::fromSignal(signal));
    };
    if ((offer.flags & Text) && connected(&TQRNOLEDrop::OnDropText)) emit OnDropText(text(*data));
    if ((offer.flags & Link) && connected(&TQRNOLEDrop::OnDropURL)) {
        const Address address = link(*data);
        emit OnDropURL(address.url, address.title);
    }
    if ((offer.flags & Files) && connected(&TQRNOLEDrop::OnDropFiles))
        emit OnDropFiles(fileNames(*data));
    if ((offer.flags & Html) && connected(&TQRNOLEDrop::OnDropHTML)) {
        const QStringList lines = htmlLines(read(*data, "text/html"));
        emit OnDropHTML(sourceUrl(lines), lines, text(*data));
    }
}

}  // namespace vexil
