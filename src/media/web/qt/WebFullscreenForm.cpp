#include "media/web/qt/WebFullscreenForm.h"

#include <QLabel>
#include <QVBoxLayout>

#include "media/web/qt/EmbeddedWB.h"
#include "platform/Random.h"
#include "saver/music/qt/SaverMusic.h"

namespace vexil {

namespace {
constexpr int kMouseTimerMs = 2000;
constexpr int kPageTickMs = 100;
constexpr int kStatusBarHeight = 19;
}  // namespace

TWebFullscreenForm::TWebFullscreenForm(StartupGlobals& globals)
    : SaverForm(globals, kMouseTimerMs) {
    setObjectName("WebFullscreenForm");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch(1);
    StatusBar1 = new QLabel(this);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setFixedHeight(kStatusBarHeight);
    StatusBar1->setContentsMargins(4, 0, 4, 0);
    StatusBar1->setAutoFillBackground(true);
    StatusBar1->setStyleSheet("background: palette(window); color: palette(window-text);");
    StatusBar1->hide();
    layout->addWidget(StatusBar1);
    Timer1.setInterval(kPageTickMs);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

TWebFullscreenForm::~TWebFullscreenForm() {
    Timer1.stop();
    destroyBrowser();
}

// Taken out before it is deleted: input seen while the browser goes may run an exit
// attempt, whose close must not delete it a second time.
void TWebFullscreenForm::destroyBrowser() {
    TEmbeddedWB* browser = browser_.data();
    browser_ = nullptr;
    delete browser;
}

TEmbeddedWB* TWebFullscreenForm::Browser() const {
    return browser_.data();
}
QString TWebFullscreenForm::StatusText() const {
    return StatusBar1->text();
}
bool TWebFullscreenForm::StatusVisible() const {
    return StatusBar1->isVisible();
}

// FormShow, after the window is placed.
void TWebFullscreenForm::startContent() {
    browser_ = CreateBrowser(browser_);
    ConfigureBrowser(browser_);
    browser_->Tag = 0;
    cycle_.PageLoading = false;
    cycle_.ShowTicks = -1;
    if (!music_) music_ = std::make_unique<SaverMusic>();
    music_->StartMusic(globals_.settings);
    StatusBar1->setVisible(globals_.settings.WebShowStatus != 0);
    Timer1.start();
}

// FormClose: the page timer stops, the music ends, the browser goes.
void TWebFullscreenForm::stopContent() {
    Timer1.stop();
    if (music_) music_->StopMusic();
    destroyBrowser();
}

TEmbeddedWB* TWebFullscreenForm::CreateBrowser(TEmbeddedWB* existing) {
    if (existing) return existing;
    auto* browser = new TEmbeddedWB(this);
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->insertWidget(0, browser, 1);
    column->setStretch(1, 0);  // the spacer that kept the status bar down yields to the page
    connect(browser, &TEmbeddedWB::OnNewWindow2, this, &TWebFullscreenForm::IE1NewWindow2);
    connect(browser, &TEmbeddedWB::OnDocumentComplete, this,
            &TWebFullscreenForm::IE1DocumentComplete);
    connect(browser, &TEmbeddedWB::OnShowDialog, this, &TWebFullscreenForm::IE1ShowDialog);
    connect(browser, &TEmbeddedWB::OnStatusTextChange, this,
            &TWebFullscreenForm::IE1StatusTextChange);
    connect(browser, &TEmbeddedWB::OnTitleChange, this, &TWebFullscreenForm::IE1StatusTextChange);
    connect(browser, &TEmbeddedWB::OnPageEnded, this, &TWebFullscreenForm::PageEnded);
    browser->show();
    layout()->activate();  // the page is first drawn at the window's full size
    return browser;
}

void TWebFullscreenForm::ConfigureBrowser(TEmbeddedWB* browser) {
    vexil::ConfigureBrowser(browser->Options, globals_.settings);
    browser->ApplyOptions();
}

void TWebFullscreenForm::Timer1Timer() {
    hideCursorAgain();
    const TSaverSetting& s = globals_.settings;
    if (vexil::Timer1Timer(cycle_, s.WebInterval, s.WebMaxInterval) == TickAction::NextPage)
        NextPage();
}

void TWebFullscreenForm::NextPage() {
    const TSaverSetting& s = globals_.settings;
    const auto entry =
        vexil::NextPage(cycle_, s.Web, s.WebSequence, [](int n) { return Random(n); });
    if (!entry || !browser_) return;
    browser_->Tag = 1;
    const std::string address = PageAddress(*entry);
    browser_->Navigate(QString::fromStdString(address.empty() ? "about:blank" : address));
}

void TWebFullscreenForm::IE1NewWindow2(bool* cancel) {
    if (globals_.settings.WebStopPopup == 0) return;
    *cancel = true;
    ++refusedPopups_;
}

// A page with frames may report more than once; the first report starts its time.
void TWebFullscreenForm::IE1DocumentComplete() {
    DocumentComplete(cycle_);
    if (browser_) browser_->Tag = 0;
}

// A page whose renderer was ended has nothing more to show: the next one comes now.
void TWebFullscreenForm::PageEnded() {
    vexil::PageEnded(cycle_);
    if (browser_) browser_->Tag = 0;
}

void TWebFullscreenForm::IE1StatusTextChange(const QString& text) {
    StatusBar1->setText(text);
}

}  // namespace vexil
