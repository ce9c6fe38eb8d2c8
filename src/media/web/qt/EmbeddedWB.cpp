/*
 * Wraps a WebEngine view as the saver's browser widget: one main page plus any popup pages, all
 * sharing one interceptor. That interceptor applies rules_ and the local-file root that Navigate
 * sets. Page overrides silence dialogs, file choosers and console output, and refuse other schemes
 * or outside files, while connectPage refuses permissions, logins and full screen. A timer reads
 * the renderer's resident memory and kills it past the limit, which shows up as OnPageEnded.
 * ApplyOptions copies the rules into every page, so each new page is followed by a call to it.
 */
#include "media/web/qt/EmbeddedWB.h"

#include <signal.h>

#include <QAuthenticator>
#include <QVBoxLayout>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include "media/browser/qt/BrowserSetup.h"
#include "media/web/LocalFiles.h"
#include "media/web/PageMemory.h"

namespace vexil {

namespace {

// Favicons count as images and every worker type counts as Worker. Anything unlisted becomes
// Other, which RequestAllowed passes on kind.
ResourceKind kindOf(QWebEngineUrlRequestInfo::ResourceType type) {
    using R = QWebEngineUrlRequestInfo;
    switch (type) {
        case R::ResourceTypeMainFrame:
            return ResourceKind::Page;
        case R::ResourceTypeSubFrame:
            return ResourceKind::Frame;
        case R::ResourceTypeImage:
        case R::ResourceTypeFavicon:
            return ResourceKind::Image;
        case R::ResourceTypeMedia:
            return ResourceKind::Media;
        case R::ResourceTypeScript:
            return ResourceKind::Script;
        case R::ResourceTypeWorker:
        case R::ResourceTypeSharedWorker:
        case R::ResourceTypeServiceWorker:
            return ResourceKind::Worker;
        case R::ResourceTypeObject:
        case R::ResourceTypePluginResource:
            return ResourceKind::Object;
        default:
            return ResourceKind::Other;
    }
}

// Schemes a page may navigate to; others would hand the address to another program.
bool navigable(const QUrl& url) {
    const QString scheme = url.scheme();
    return scheme == "http" || scheme == "https" || scheme == "file" || scheme == "data" ||
           scheme == "about" || scheme == "blob";
}

constexpr int kMemoryCheckMs = 100;

}  // namespace

class TEmbeddedWB::Interceptor : public QWebEngineUrlRequestInterceptor {
  public:
    explicit Interceptor(TEmbeddedWB& browser) : browser_(browser) {}
    // Runs for each request of every Page. A request is blocked when the rules refuse it or when
    // it is a local file outside localRoot_, and each block adds one to refused_.
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        // The encoded byte arrays must outlive the string_views in request, which only point into
        // them.
        const QByteArray url = info.requestUrl().toEncoded();
        const QByteArray initiator = info.initiator().toEncoded();
        const Request request{kindOf(info.resourceType()),
                              std::string_view(url.constData(), size_t(url.size())),
                              std::string_view(initiator.constData(), size_t(initiator.size()))};
        if (!RequestAllowed(browser_.rules_, request) ||
            (info.requestUrl().isLocalFile() && !browser_.fileAllowed(info.requestUrl()))) {
            info.block(true);
            ++browser_.refused_;
        }
    }

  private:
    TEmbeddedWB& browser_;
};

class TEmbeddedWB::Page : public QWebEnginePage {
  public:
    Page(TEmbeddedWB& browser, QObject* parent)
        : QWebEnginePage(BrowserProfile(), parent), browser_(browser) {
        // Every Page, popups included, uses the one interceptor, so all pages follow the same
        // rules_ and localRoot_.
        setUrlRequestInterceptor(browser.interceptor_);
        // What a page without a background of its own is drawn on, as in any browser.
        setBackgroundColor(Qt::white);
    }

  protected:
    // newWindow returns null when the owner cancels, so no window is opened.
    QWebEnginePage* createWindow(WebWindowType) override { return browser_.newWindow(); }
    // No dialog is ever shown: the owner hears OnShowDialog, and confirm and prompt both answer
    // false.
    void javaScriptAlert(const QUrl&, const QString&) override { emit browser_.OnShowDialog(); }
    bool javaScriptConfirm(const QUrl&, const QString&) override {
        emit browser_.OnShowDialog();
        return false;
    }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override {
        emit browser_.OnShowDialog();
        return false;
    }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                  const QString&) override {}
    QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override {
        return {};
    }
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
        // Local targets must also lie under the root of the page that Navigate last opened.
        return navigable(url) && (!url.isLocalFile() || browser_.fileAllowed(url));
    }

  private:
    TEmbeddedWB& browser_;
};

TEmbeddedWB::TEmbeddedWB(QWidget* owner) : QFrame(owner) {
    setObjectName("EmbeddedWB");
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    PrepareBrowserEngine();  // before the first view: it decides how views draw
    // The interceptor is built before the first Page, whose constructor installs it.
    interceptor_ = new Interceptor(*this);
    view_ = new QWebEngineView(this);
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    usePage(new Page(*this, view_));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    ApplyOptions();
    // Read once, so a later change of VEXIL_PAGE_MEMORY_MB does not reach this browser.
    memoryLimit_ = PageMemoryLimit();
    memoryTimer_.setInterval(kMemoryCheckMs);
    connect(&memoryTimer_, &QTimer::timeout, this, &TEmbeddedWB::checkMemory);
    memoryTimer_.start();
}

TEmbeddedWB::~TEmbeddedWB() {
    // No event reaches the owner from a browser being destroyed. Each page goes before its
    // view, and all before the interceptor they use.
    blockSignals(true);
    memoryTimer_.stop();
    // Popups are the direct child views other than view_; each popup's page is deleted before the
    // popup view itself.
    for (QWebEngineView* popup : findChildren<QWebEngineView*>(Qt::FindDirectChildrenOnly))
        if (popup != view_) {
            delete popup->page();
            delete popup;
        }
    delete page_;
    delete view_;
    delete interceptor_;
}

// Makes `page` the one shown, with the events the owner hears.
void TEmbeddedWB::usePage(Page* page) {
    page_ = page;
    view_->setPage(page_);
    connectPage(page_);
    // A load that another interrupts ends as stopped, which is no completion; an error
    // page is one.
    connect(page_, &QWebEnginePage::loadingChanged, this,
            [this](const QWebEngineLoadingInfo& info) {
                // loading_ is true only from a start until the next status, which is what Navigate
                // checks before stopping a load.
                loading_ = info.status() == QWebEngineLoadingInfo::LoadStartedStatus;
                switch (info.status()) {
                    case QWebEngineLoadingInfo::LoadStartedStatus:
                        break;
                    case QWebEngineLoadingInfo::LoadSucceededStatus:
                    case QWebEngineLoadingInfo::LoadFailedStatus:
                        emit OnDocumentComplete(info.url());
                        break;
                    case QWebEngineLoadingInfo::LoadStoppedStatus:
                        break;
                }
            });
    connect(page_, &QWebEnginePage::linkHovered, this, &TEmbeddedWB::OnStatusTextChange);
    connect(page_, &QWebEnginePage::titleChanged, this, &TEmbeddedWB::OnTitleChange);
    connect(page_, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status) {
                // Any status other than normal termination emits OnPageEnded, the kill from
                // checkMemory included.
                if (status != QWebEnginePage::NormalTerminationStatus) emit OnPageEnded();
            });
    // findChildren reaches page_ because it is a child of view_, which is a child of this widget.
    ApplyOptions();
}

bool TEmbeddedWB::fileAllowed(const QUrl& url) const {
    // LocalFileAllowed resolves links and .. in this path before the containment check.
    return LocalFileAllowed(localRoot_, std::filesystem::path(url.toLocalFile().toStdString()));
}

// A renderer over the limit is ended; the page reports it through renderProcessTerminated.
void TEmbeddedWB::checkMemory() {
    const auto pid = pid_t(page_->renderProcessPid());
    const auto resident = ResidentBytes(pid);
    // A pid of 0 or less, or an unreadable /proc entry, skips the check. With a 1 GiB limit, a
    // renderer at exactly 1 GiB is kept.
    if (!resident || *resident <= memoryLimit_) return;
    // endedRenderers_ counts only kills that succeeded.
    if (::kill(pid, SIGKILL) == 0) ++endedRenderers_;
}

// Refusals the browser would otherwise leave pending or answer with a window.
void TEmbeddedWB::connectPage(QWebEnginePage* page) {
    // Each handler's context is the page, so it disconnects when the page goes. Every request is
    // answered at once: permissions denied, credentials left empty, full screen rejected.
    connect(page, &QWebEnginePage::featurePermissionRequested, page,
            [page](const QUrl& origin, QWebEnginePage::Feature feature) {
                page->setFeaturePermission(origin, feature, QWebEnginePage::PermissionDeniedByUser);
            });
    connect(page, &QWebEnginePage::authenticationRequired, page,
            [](const QUrl&, QAuthenticator* a) { *a = QAuthenticator(); });
    connect(page, &QWebEnginePage::proxyAuthenticationRequired, page,
            [](const QUrl&, QAuthenticator* a, const QString&) { *a = QAuthenticator(); });
    connect(page, &QWebEnginePage::fullScreenRequested, page,
            [](QWebEngineFullScreenRequest request) { request.reject(); });
}

void TEmbeddedWB::ApplyOptions() {
    rules_ = RequestRulesOf(Options);
    // The recursive search reaches the main page under view_ and each popup's page. A page made
    // later needs another call, which usePage and newWindow make.
    for (QWebEnginePage* page : findChildren<QWebEnginePage*>()) {
        QWebEngineSettings* s = page->settings();
        s->setAttribute(QWebEngineSettings::JavascriptEnabled, rules_.scripts);
        s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, rules_.scripts);
        s->setAttribute(QWebEngineSettings::AutoLoadImages, rules_.images);
        s->setAttribute(QWebEngineSettings::PluginsEnabled, rules_.plugins);
        s->setAttribute(QWebEngineSettings::ShowScrollBars, rules_.scrollBars);
        // Sounds off mutes the whole page; videos are judged only by the interceptor.
        page->setAudioMuted(!rules_.sounds);
    }
    if (rules_.flatBorder) {
        setFrameStyle(QFrame::NoFrame);
    } else {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
    }
}

void TEmbeddedWB::Navigate(const QString& address) {
    // A page still loading is stopped first; otherwise the new navigation waits on it.
    if (loading_) page_->triggerAction(QWebEnginePage::Stop);
    const QUrl url(address);
    // The root is set before the load, so the interceptor and acceptNavigationRequest judge the
    // new page's files against it. A non-file address clears the root.
    localRoot_ = url.isLocalFile()
                     ? LocalPageRoot(std::filesystem::path(url.toLocalFile().toStdString()))
                     : std::filesystem::path();
    page_->load(url);
}

// A window the page asked for: none when the owner cancels it, otherwise a borderless
// view above the saver with the same rules.
QWebEnginePage* TEmbeddedWB::newWindow() {
    bool cancel = false;
    // cancel is read right after the emit, so only a handler that runs during it can refuse the
    // window.
    emit OnNewWindow2(&cancel);
    if (cancel) return nullptr;
    auto* popup = new QWebEngineView(this);
    popup->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Closing deletes the view, and its Page goes with it as the view's child.
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setContextMenuPolicy(Qt::NoContextMenu);
    auto* page = new Page(*this, popup);
    popup->setPage(page);
    connectPage(page);
    connect(page, &QWebEnginePage::windowCloseRequested, popup, &QWidget::close);
    connect(page, &QWebEnginePage::geometryChangeRequested, popup,
            [popup](const QRect& r) { popup->setGeometry(r); });
    popup->resize(640, 480);
    // Centred on the saver's window: half of the 640x480 size is 320x240.
    popup->move(window()->geometry().center() - QPoint(320, 240));
    ApplyOptions();
    popup->show();
    return page;
}

int TEmbeddedWB::openPopups() const {
    int n = 0;
    // Counts popups still alive; a closed one stops counting once WA_DeleteOnClose has deleted it.
    for (QWebEngineView* v : findChildren<QWebEngineView*>(Qt::FindDirectChildrenOnly))
        if (v != view_) ++n;
    return n;
}

}  // namespace vexil
