/*
 * Puts the image show on a Qt host widget. The constructor creates a TVexilscreen child that fills
 * the host and centres pictures without stretching. It then wraps that component and a QTimer in
 * adapters and hands both to a TRunVexilscreen. The adapters must exist before the driver, because
 * the driver's constructor arms the timer. The timer's lambda and OnComplete both call through
 * driver_, so the destructor detaches both before the members go.
 */
#include "saver/driver/qt/VexilscreenShow.h"

#include <QWidget>

namespace vexil {

// Only pointers into g are stored, so g must outlive the show. The install folder comes before the
// program folder.
ShowEnvironment ShowEnvironmentFrom(StartupGlobals& g) {
    ShowEnvironment env;
    env.settings = &g.settings;
    env.settingsFile = g.settingsFile.get();
    env.folders = {g.installFolder, g.programFolder};
    env.createdSaver = g.createdSaverRole;
    return env;
}

// The display component behind the show's interface.
class VexilscreenShow::Display : public ShowDisplay {
  public:
    explicit Display(TCustomVexilscreen& c) : c_(c) {}

    void ApplyLook(const ShowLook& look) override {
        c_.FitMode = look.fitMode;
        c_.SetColor(look.color);
        if (look.step) c_.SetStep(*look.step);
        if (look.delay) c_.SetDelay(*look.delay);
        c_.CaptionPosition = look.captionPosition;
        c_.CaptionX = look.captionX;
        c_.CaptionY = look.captionY;
        c_.CaptionFont = look.captionFont;
        c_.TransparentFrame = look.transparentFrame;
        c_.TransparentColor = look.transparentColor;
        c_.UseClientRect = look.useClientRect;
    }
    bool SetBackdrop(BackdropFill mode, const std::string& file) override {
        // Setting Colour first means that a failed load leaves the plain colour and not an earlier
        // picture backdrop.
        c_.BackdropMode = BackdropFill::Colour;
        if (mode == BackdropFill::Colour) return true;
        Bitmap picture;
        if (!c_.LoadPictureFile(file, picture, mode)) return false;
        c_.BackdropPicture = std::move(picture);
        c_.BackdropMode = mode;
        return true;
    }
    void SetCaptionText(const std::string& text) override { c_.CaptionText = text; }
    void LoadPicture(const std::string& file) override { c_.LoadPicture(file); }
    void LoadPictureData(std::span<const uint8_t> bytes, const std::string& name) override {
        c_.LoadPicture(bytes, name);
    }
    bool Busy() const override { return c_.Busy(); }
    void Stop() override { c_.Stop(); }
    void Clear() override { c_.Clear(); }
    void Repaint() override { c_.Repaint(); }
    void SetRandomPosition(bool value) override { c_.RandomPosition = value; }
    void SetStyle(int effect) override { c_.SetStyle(effect); }
    void SetReverse(bool value) override { c_.SetReverse(value); }
    void Execute() override { c_.Execute(); }

  private:
    TCustomVexilscreen& c_;
};

class VexilscreenShow::Timer : public ShowTimer {
  public:
    explicit Timer(std::function<void()> onTick) {
        // Coarse timers may fire within about 5% of the interval, which is enough for a picture
        // show.
        timer_.setTimerType(Qt::CoarseTimer);
        QObject::connect(&timer_, &QTimer::timeout, std::move(onTick));
    }
    void SetInterval(int ms) override { timer_.setInterval(ms); }
    void SetEnabled(bool enabled) override {
        // An already active timer is not restarted, so its running countdown is kept.
        if (enabled && !timer_.isActive()) timer_.start();
        if (!enabled) timer_.stop();
    }
    bool Enabled() const override { return timer_.isActive(); }

  private:
    QTimer timer_;
};

VexilscreenShow::VexilscreenShow(QWidget* host, ShowEnvironment environment, ShowFlags flags)
    : QObject(host) {
    auto* display = new TVexilscreen(host);
    display_ = display;
    TCustomVexilscreen& c = display->component();
    c.SetColor(0);
    display->setAlignClient(true);
    c.SetAutoSize(false);
    c.SetBgMode(TBackgroundMode::bmNone);
    c.SetCenter(true);
    c.SetStretch(false);
    c.SetStretchFine(false);
    display->show();

    displayAdapter_ = std::make_unique<Display>(c);
    // driver_ is read at each tick, not here. Ticks come from the event loop after the constructor
    // has returned, so driver_ is set by then.
    timer_ = std::make_unique<Timer>([this] { driver_->TimerTick(); });
    driver_ =
        std::make_unique<TRunVexilscreen>(*displayAdapter_, *timer_, std::move(environment), flags);
    c.OnComplete = [this](TCustomVexilscreen&) { driver_->TransitionComplete(); };
}

VexilscreenShow::~VexilscreenShow() {
    // The timer goes first, so no tick reaches the driver. OnComplete is cleared before Stop, so
    // the stopped transition cannot report its end to the driver.
    timer_.reset();
    // display_ is a QPointer: it is null when the host has already deleted the widget.
    if (display_) {
        display_->component().OnComplete = nullptr;
        display_->component().Stop();
        delete display_.data();
    }
}

void VexilscreenShow::Stop() {
    // The stopped transition reports its end, which would re-arm the timer.
    if (display_) display_->component().Stop();
    timer_->SetEnabled(false);
}

void VexilscreenShow::Execute() {
    // The timer is left as it is; after Stop, only this transition's end re-arms it through
    // TransitionComplete.
    if (display_) display_->component().Execute();
}

void VexilscreenShow::Repaint() {
    if (display_) display_->component().Repaint();
}

}  // namespace vexil
