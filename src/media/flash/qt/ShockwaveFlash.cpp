/*
 * Implements TShockwaveFlash as a QWebEngineView that runs Ruffle on a page served from a private
 * URL scheme. A process-wide FlashSchemeHandler on the shared profile serves the page and Ruffle's
 * files from playerRoot(). It also serves each movie under a numbered token and fetches web movies
 * itself, while an interceptor blocks every other scheme except blob and data. The widget talks to
 * the page only through JavaScript calls, queued until the page has loaded. A 100 ms timer copies
 * flash.state() into a snapshot tagged with a generation number, and FrameNum, TotalFrames and
 * LoadFailed answer from it, ignoring readings from before the latest load or rewind.
 */
#include "media/flash/qt/ShockwaveFlash.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QResizeEvent>
#include <QUrl>
#include <QVariantMap>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

#include "media/browser/qt/BrowserSetup.h"

namespace vexil {

namespace {

// Host part of every page address; requests for any other host are denied.
constexpr const char* kHost = "player";
// A Qt resource path used as the default player root; SetFlashPlayerRoot replaces it.
constexpr const char* kResourceRoot = ":/vexil/flash";
// 256 shifted left by 20 bits: 256 MiB.
constexpr qint64 kMaxWebMovieBytes = 256ll << 20;

QString& playerRoot() {
    static QString root = kResourceRoot;
    return root;
}

QByteArray mimeTypeOf(const QString& path) {
    // Only .swf is matched ignoring case; any unknown extension is sent as octet-stream.
    if (path.endsWith(".wasm")) return "application/wasm";
    if (path.endsWith(".js")) return "text/javascript";
    if (path.endsWith(".html")) return "text/html";
    if (path.endsWith(".swf", Qt::CaseInsensitive)) return "application/x-shockwave-flash";
    return "application/octet-stream";
}

// Only http and https addresses with a host qualify; an entry with any other scheme is refused.
bool isWebAddress(const QUrl& url) {
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") &&
           !url.host().isEmpty();
}

// The local file of an entry: a path, or a "file://" address. Empty for other addresses.
QString localFileOf(const std::string& entry) {
    const QString text = QString::fromStdString(entry);
    if (!text.contains("://")) return text;
    const QUrl url(text);
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

// Serves the page, Ruffle's files and each player's current movie. One per process,
// installed on the shared browser profile.
class FlashSchemeHandler : public QWebEngineUrlSchemeHandler {
  public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    // Built on the first call only; the handler is parented to the shared profile and installed on
    // it once.
    static FlashSchemeHandler* instance() {
        static FlashSchemeHandler* handler = [] {
            QWebEngineProfile* profile = BrowserProfile();
            auto* h = new FlashSchemeHandler(profile);
            profile->installUrlSchemeHandler(kFlashScheme, h);
            return h;
        }();
        return handler;
    }

    // A place for `entry` ("movie/<token>/<name>"); the old one of the same player goes.
    QString addMovie(const std::string& entry, const QString& oldToken) {
        if (!oldToken.isEmpty()) movies_.remove(oldToken);
        const QString token = QString::number(++lastToken_);
        movies_.insert(token, entry);
        return token;
    }
    void removeMovie(const QString& token) { movies_.remove(token); }

    void requestStarted(QWebEngineUrlRequestJob* job) override {
        const QUrl url = job->requestUrl();
        // Only GET requests for the player host are served; anything else is denied.
        if (url.host() != kHost || job->requestMethod() != "GET") {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        const QString path = url.path();
        const QStringList parts = path.split('/', Qt::SkipEmptyParts);
        // For movie/<token>/<name>, only the token selects the movie and the name is not looked
        // at.
        if (parts.size() >= 2 && parts[0] == "movie") {
            serveMovie(job, parts[1]);
        } else if (path == "/index.html" || path == "/flash.js") {
            serveFile(job, playerRoot() + "/page" + path);
        } else if (parts.size() == 2 && parts[0] == "ruffle" && !parts[1].startsWith('.')) {
            serveFile(job, playerRoot() + "/ruffle/" + parts[1]);
        } else {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        }
    }

  private:
    static void serveFile(QWebEngineUrlRequestJob* job, const QString& file) {
        // The file is parented to the job, so it goes away with the job.
        auto* device = new QFile(file, job);
        // Directories and missing files fail with UrlNotFound; the device is deleted here because
        // no reply took it.
        if (!QFileInfo(file).isFile() || !device->open(QIODevice::ReadOnly)) {
            delete device;
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        job->reply(mimeTypeOf(file), device);
    }

    void serveMovie(QWebEngineUrlRequestJob* job, const QString& token) {
        const auto found = movies_.constFind(token);
        if (found == movies_.constEnd()) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        // A local entry is served straight from disk; any other entry must be a web address.
        const QString local = localFileOf(found.value());
        if (!local.isEmpty()) {
            serveFile(job, local);
            return;
        }
        const QUrl remote(QString::fromStdString(found.value()));
        if (!isWebAddress(remote)) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        fetch(job, remote);
    }

    // A movie on the web, fetched here so that the page itself stays off the network. The
    // whole movie is read before the page gets it (the engine reads a reply on its own
    // thread, where a network reply may not be used), up to kMaxWebMovieBytes.
    void fetch(QWebEngineUrlRequestJob* job, const QUrl& remote) {
        QNetworkRequest request(remote);
        // Redirects from https to http are not followed, and at most 5 redirects are.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setMaximumRedirectsAllowed(5);
        QNetworkReply* reply = network_.get(request);
        // The job may be destroyed while the download runs; the guard is then null and the result
        // is dropped.
        QPointer<QWebEngineUrlRequestJob> guard(job);
        // A destroyed job aborts its download instead of letting it run to the end.
        connect(job, &QObject::destroyed, reply, &QNetworkReply::abort);
        connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
            // An abort ends the reply with an error, so the finished handler then fails the job.
            if (received > kMaxWebMovieBytes) reply->abort();
        });
        connect(reply, &QNetworkReply::finished, this, [guard, reply] {
            // Deleted later so that the reply stays usable for the rest of this handler.
            reply->deleteLater();
            if (!guard) return;
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            // A network error or a status outside 200–299 fails the job, so an error page body
            // never reaches the player.
            if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
                guard->fail(QWebEngineUrlRequestJob::RequestFailed);
                return;
            }
            // The buffer is parented to the job and holds the whole movie in memory.
            auto* movie = new QBuffer(guard);
            movie->setData(reply->readAll());
            movie->open(QIODevice::ReadOnly);
            // The reply is always sent as a Flash movie, whatever content type the server gave.
            guard->reply("application/x-shockwave-flash", movie);
        });
    }

    // Maps each token to the movie entry as passed to SetMovie; serveMovie reads it on each
    // request.
    QHash<QString, std::string> movies_;
    uint64_t lastToken_ = 0;
    QNetworkAccessManager network_;
};

// The page may load its own scheme only (and in-memory blob and data addresses).
class OwnSchemeOnly : public QWebEngineUrlRequestInterceptor {
  public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const QString scheme = info.requestUrl().scheme();
        // Blocks http, https, file and any other scheme for the page itself; web movies still
        // arrive because the handler fetches them.
        if (scheme != kFlashScheme && scheme != "blob" && scheme != "data") info.block(true);
    }
};

// Builds a JSON string literal by dropping the first five characters and the closing brace of
// {"s":...}; for example, a"b gives "a\"b".
QString quoted(const QString& text) {
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"s", text}}).toJson(QJsonDocument::Compact))
        .mid(5)
        .chopped(1);
}

// Quality settings 0 and 2 give Ruffle's low quality; every other value gives high.
const char* qualityName(int quality) {
    switch (quality) {
        case 0:
        case 2:
            return "low";
        default:
            return "high";
    }
}

// Any value outside 1–3, 0 included, gives showAll.
const char* scaleName(int mode) {
    switch (mode) {
        case 1:
            return "noBorder";
        case 2:
            return "exactFit";
        case 3:
            return "noScale";
        default:
            return "showAll";
    }
}

}  // namespace

// Must run before the shared profile exists; afterwards RegisterPageScheme returns false.
bool RegisterFlashScheme() {
    return RegisterPageScheme(kFlashScheme);
}

void SetFlashPlayerRoot(const QString& root) {
    playerRoot() = root;
}

// Checks two files only: ruffle/ruffle.js and page/index.html under the current root.
bool FlashPlayerFilesPresent() {
    const QString root = playerRoot();
    return QFileInfo(root + "/ruffle/ruffle.js").isFile() &&
           QFileInfo(root + "/page/index.html").isFile();
}

TShockwaveFlash::TShockwaveFlash(QWidget* parent) : QWidget(parent) {
    // The constructor throws FlashPlayerError before building the view; CreateFlashPlayer catches
    // it.
    if (!FlashPlayerFilesPresent()) throw FlashPlayerError("the Flash player's files are missing");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);

    // Makes sure the scheme handler is installed on the profile before the page loads anything
    // from the scheme.
    FlashSchemeHandler::instance();
    view_ = new QWebEngineView(this);
    page_ = new QWebEnginePage(BrowserProfile(), view_);
    page_->setBackgroundColor(Qt::black);
    // The interceptor is parented to the page and sees only this page's requests.
    page_->setUrlRequestInterceptor(new OwnSchemeOnly(page_));
    QWebEngineSettings* s = page_->settings();
    s->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    s->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    // Overrides the profile-wide setting, which turns error pages on.
    s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    // The page never reads disk files itself; local movies reach it through the scheme handler.
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::WebGLEnabled, true);
    view_->setPage(page_);
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    view_->setGeometry(rect());
    // Until the first successful load, scripts wait in pending_; a failed load leaves them
    // waiting.
    connect(page_, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        if (!ok) return;
        pageReady_ = true;
        // The queue is emptied before it is replayed, and pageReady_ is already true, so the
        // scripts run in order and are not queued again.
        const QStringList scripts = std::exchange(pending_, {});
        for (const QString& script : scripts) runScript(script);
    });
    page_->load(QUrl(QString("%1://%2/index.html").arg(kFlashScheme, kHost)));

    stateTimer_.setInterval(100);
    connect(&stateTimer_, &QTimer::timeout, this, [this] { readState(); });
    stateTimer_.start();
    // Queued with the default options, it runs first once the page is ready.
    pushOptions();
}

TShockwaveFlash::~TShockwaveFlash() {
    stateTimer_.stop();
    // Releases the current and remembered tokens so the handler stops serving this player's
    // movies.
    if (!movieToken_.isEmpty()) FlashSchemeHandler::instance()->removeMovie(movieToken_);
    for (const QString& token : olderTokens_) FlashSchemeHandler::instance()->removeMovie(token);
}

void TShockwaveFlash::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (view_) view_->setGeometry(rect());
}

void TShockwaveFlash::runScript(const QString& script) {
    // Before the page has loaded, scripts are kept in order for the loadFinished handler to
    // replay.
    if (!pageReady_) {
        pending_ << script;
        return;
    }
    page_->runJavaScript(script);
}

void TShockwaveFlash::pushOptions() {
    // The background goes as "#rrggbb" padded to six hex digits; for example, 0xFF gives
    // "#0000ff".
    QVariantMap ruffle{
        {"backgroundColor", QString("#%1").arg(backgroundColor_ & 0xFFFFFFu, 6, 16, QChar('0'))},
        {"quality", qualityName(quality_)},
        {"scale", scaleName(scaleMode_)},
        // The movie's own background fills the window around the stage, as it does in the
        // Flash control, rather than black bars.
        {"letterbox", "off"},
    };
    // Every setter sends the whole set of options, not just the one it changed.
    const QVariantMap options{{"volume", volume_}, {"ruffle", ruffle}};
    runScript(QString("flash.setOptions(%1);")
                  .arg(QString::fromUtf8(
                      QJsonDocument::fromVariant(options).toJson(QJsonDocument::Compact))));
}

void TShockwaveFlash::SetMovie(const std::string& movie) {
    movie_ = movie;
    // Each load gets a new generation, and state readings tagged with an older one are ignored.
    ++generation_;
    // The snapshot is emptied, so FrameNum is -1 and LoadFailed is false until the page reports
    // this load.
    snapshot_ = Snapshot{};
    snapshot_.generation = generation_;
    // Tokens of the 8 movies set before this one stay registered; when a ninth is added, the
    // oldest is removed.
    constexpr qsizetype kOlderTokensKept = 8;
    if (!movieToken_.isEmpty()) olderTokens_.append(movieToken_);
    if (olderTokens_.size() > kOlderTokensKept)
        FlashSchemeHandler::instance()->removeMovie(olderTokens_.takeFirst());
    movieToken_ = FlashSchemeHandler::instance()->addMovie(movie, QString());
    const QString local = localFileOf(movie);
    QString name = local.isEmpty() ? QUrl(QString::fromStdString(movie)).fileName()
                                   : QFileInfo(local).fileName();
    if (name.isEmpty()) name = "movie.swf";
    QUrl url;
    url.setScheme(kFlashScheme);
    url.setHost(kHost);
    url.setPath(QString("/movie/%1/%2").arg(movieToken_, name));
    playing_ = true;
    // The generation goes along so that the page can tag its state readings with it.
    runScript(QString("flash.load(%1, %2);")
                  .arg(quoted(url.toString(QUrl::FullyEncoded)))
                  .arg(generation_));
}

void TShockwaveFlash::Play() {
    playing_ = true;
    runScript("flash.play();");
}

void TShockwaveFlash::Stop() {
    playing_ = false;
    runScript("flash.stop();");
}

void TShockwaveFlash::Rewind() {
    // With no movie set there is nothing to rewind, and the generation stays as it is.
    if (movie_.empty()) return;
    // The snapshot keeps loaded, frameRate and numFrames, so FrameNum gives frame 0 at once, and
    // any reading still in flight is dropped.
    ++generation_;
    // Frame 0 from now; the page starts its clock again when the movie is back.
    snapshot_.generation = generation_;
    snapshot_.playMs = 0;
    snapshot_.running = false;
    snapshot_.failed = false;
    snapshot_.taken.start();
    runScript(QString("flash.rewind(%1);").arg(generation_));
}

void TShockwaveFlash::SetBackgroundColor(uint32_t rgb) {
    // Only the low 24 bits are kept, as 0x00RRGGBB.
    backgroundColor_ = rgb & 0xFFFFFFu;
    pushOptions();
}

void TShockwaveFlash::SetQuality(int quality) {
    quality_ = quality;
    pushOptions();
}

void TShockwaveFlash::SetScaleMode(int mode) {
    scaleMode_ = mode;
    pushOptions();
}

void TShockwaveFlash::SetAlignMode(int mode) {
    alignMode_ = mode;
    pushOptions();
}

void TShockwaveFlash::SetVolume(double volume) {
    // Values outside 0–1 are clamped; for example, 1.5 becomes 1.
    volume_ = std::clamp(volume, 0.0, 1.0);
    pushOptions();
}

void TShockwaveFlash::readState() {
    // Nothing is read before the page has loaded or while no movie is set.
    if (!pageReady_ || movie_.empty()) return;
    // The widget may be destroyed before the script's result arrives; the QPointer is then null.
    QPointer<TShockwaveFlash> self(this);
    page_->runJavaScript("flash.state()", [self](const QVariant& result) {
        if (!self) return;
        const QVariantMap state = result.toMap();
        const uint64_t generation = state.value("generation").toULongLong();
        if (generation != self->generation_) return;  // a reading from before a load or rewind
        Snapshot& s = self->snapshot_;
        s.generation = generation;
        s.loaded = state.value("loaded").toBool();
        s.running = state.value("running").toBool();
        s.frameRate = state.value("frameRate").toDouble();
        s.numFrames = state.value("numFrames").toInt();
        s.playMs = state.value("playMs").toDouble();
        s.error = state.value("error").toString();
        s.failed = state.value("failed").toBool();
        // Restarts the clock that FrameNum uses to estimate play time between readings.
        s.taken.start();
    });
}

int TShockwaveFlash::FrameNum() {
    const Snapshot& s = snapshot_;
    if (movie_.empty() || s.generation != generation_ || !s.loaded || s.failed) return -1;
    // While running, play time is carried forward from the last reading: playMs 1000 read 250 ms
    // ago at 20 fps gives frame 25, wrapped at numFrames.
    const double sinceReading = s.running && s.taken.isValid() ? double(s.taken.elapsed()) : 0;
    return FrameFromPlayTime(s.playMs + sinceReading, s.frameRate, s.numFrames);
}

bool TShockwaveFlash::LoadFailed() {
    // Only a failure reported for the current generation counts; SetMovie and Rewind both clear
    // it.
    return snapshot_.generation == generation_ && snapshot_.failed;
}

int TShockwaveFlash::TotalFrames() {
    const Snapshot& s = snapshot_;
    // Stays 0 until the page reports the current movie as loaded.
    return s.generation == generation_ && s.loaded ? s.numFrames : 0;
}

}  // namespace vexil
