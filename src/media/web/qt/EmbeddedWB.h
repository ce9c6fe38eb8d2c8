#pragma once
// TEmbeddedWB: the embedded web browser of the web saver, a Qt WebEngine view in a frame.
//
// The saver uses it only through its two option sets and `Offline` (ApplyOptions makes
// them take effect), Navigate, Tag and five events. The options are enforced, not just
// stored: every request passes the request rules of the sets, JavaScript and plugins
// follow their options, images follow theirs, sounds are muted when off. The browser
// never shows anything of its own: script dialogs are closed as they open (OnShowDialog),
// pop-ups go through OnNewWindow2 (cancelled: no window at all), permission and
// log-in requests are refused, links to other programs are not followed. A local page
// reads its own folder and the folders below it only, and never a folder listing. A page
// whose renderer takes more memory than PageMemoryLimit() has that renderer ended.
//
// Events (signals, delivered on the main thread):
//   OnNewWindow2(cancel)      the page asks for a new window; set *cancel to refuse it
//   OnDocumentComplete(url)   the page last navigated to finished loading (even as an
//                             error page); loads interrupted by a newer one report nothing
//   OnShowDialog()            a script dialog (alert, confirm, prompt) was closed
//   OnStatusTextChange(text)  the status text (the link under the pointer) changed
//   OnTitleChange(text)       the page title changed
//   OnPageEnded()             the page's renderer ended abnormally: over its memory limit,
//                             crashed or killed; the page shows nothing until the next load
//
// Threading: main thread. Ownership: a child of its owner widget; pop-ups it allows are
// its children and go with it.

#include <QFrame>
#include <QTimer>
#include <QUrl>

#include <filesystem>

#include "media/web/WebOptions.h"

class QWebEngineView;
class QWebEnginePage;

namespace vexil {

class TEmbeddedWB : public QFrame {
    Q_OBJECT
  public:
    explicit TEmbeddedWB(QWidget* owner);
    ~TEmbeddedWB() override;

    BrowserOptions Options;  // DownloadOptions, UserInterfaceOptions, Offline
    int Tag = 0;
    // Makes the option sets take effect for the next requests and the page shown.
    void ApplyOptions();
    void Navigate(const QString& address);

    QWebEngineView* view() const { return view_; }
    const RequestRules& rules() const { return rules_; }
    int refusedRequests() const { return refused_; }
    // Renderers ended for taking too much memory.
    int endedRenderers() const { return endedRenderers_; }
    int openPopups() const;

  signals:
    void OnNewWindow2(bool* cancel);
    void OnDocumentComplete(const QUrl& url);
    void OnShowDialog();
    void OnStatusTextChange(const QString& text);
    void OnTitleChange(const QString& text);
    void OnPageEnded();

  private:
    class Page;
    class Interceptor;
    friend class Page;
    friend class Interceptor;
    QWebEnginePage* newWindow();
    void connectPage(QWebEnginePage* page);
    void usePage(Page* page);
    bool fileAllowed(const QUrl& url) const;
    void checkMemory();

    QWebEngineView* view_ = nullptr;
    Page* page_ = nullptr;
    Interceptor* interceptor_ = nullptr;
    RequestRules rules_;
    bool loading_ = false;  // the page shown is loading
    int refused_ = 0;
    std::filesystem::path localRoot_;  // the folder the local page shown may read
    QTimer memoryTimer_;
    uint64_t memoryLimit_ = 0;
    int endedRenderers_ = 0;
};

}  // namespace vexil
