#include "media/video/qt/VideoPlayers.h"

#include <malloc.h>
#include <mpv/client.h>

#include <QMetaObject>
#include <QPointer>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "media/video/qt/DirectRendering.h"
#include "saver/music/MediaPlayerControl.h"
#include "saverwindow/qt/WindowLook.h"

namespace vexil {

namespace {

// libmpv draws into the control's window: through OpenGL (EGL on X11) when the X server
// has direct rendering, that is a GPU behind it; else with X11's own image output. On an
// X server without it (Xvfb) OpenGL would be Mesa's software renderer, which plays too but
// costs half as much CPU again as the X11 output for a 1080p clip.
const char* videoOutputs() {
    static const char* const outputs = XServerHasDirectRendering() ? "gpu,x11" : "x11";
    return outputs;
}
constexpr const char* kGpuContext = "x11egl";
constexpr int kStatusHeight = 22;

int g_waveOutVolume = 100;
std::vector<MpvVideoControl*>& liveControls() {
    static std::vector<MpvVideoControl*> controls;
    return controls;
}

void setOption(mpv_handle* mpv, const char* name, const char* value) {
    if (mpv_set_option_string(mpv, name, value) < 0)
        throw VideoPlayerError(std::string("video player option ") + name + " refused");
}

QString clock(double seconds) {
    const int total = std::max(0, int(seconds));
    return QString("%1:%2").arg(total / 60).arg(total % 60, 2, 10, QChar('0'));
}

}  // namespace

// Any libmpv call opens the library; the loader's lookup is safe from any thread.
VideoLibraryPreload::VideoLibraryPreload() : thread_([] { mpv_error_string(0); }) {}

VideoLibraryPreload::~VideoLibraryPreload() {
    thread_.join();
}

int WaveOutVolume() {
    return g_waveOutVolume;
}

void SetWaveOutVolume(int percent) {
    g_waveOutVolume = std::clamp(percent, 0, 100);
    for (MpvVideoControl* control : liveControls()) control->applyVolume();
}

MpvVideoControl::MpvVideoControl(QWidget* parent) : QWidget(parent) {
    // Decoders allocate their frame buffers anew for every clip, and each clip's size and
    // format differ. Buffers of a megabyte and more get pages of their own and go back to
    // the system when freed; left to the allocator's moving threshold they settle inside
    // its arenas and the process grows clip after clip.
    static const bool largeBuffersMapped = mallopt(M_MMAP_THRESHOLD, 1 << 20) == 1;
    (void)largeBuffersMapped;
    PaintSolid(this, 0);
    video_ = new QWidget(this);
    video_->setAttribute(Qt::WA_NativeWindow);
    PaintSolid(video_, 0);
    status_ = new QLabel(this);
    status_->setStyleSheet("background-color: #202020; color: #e0e0e0; padding-left: 6px;");
    status_->hide();
    statusTimer_.setInterval(500);
    connect(&statusTimer_, &QTimer::timeout, this, [this] { updateStatus(); });

    mpv_ = mpv_create();
    if (!mpv_) throw VideoPlayerError("video player library unavailable");
    try {
        // Nothing from the user's mpv setup, no scripts, no stream downloader, no input of
        // its own and no on-screen display: the window owns input and the status strip.
        if (const char* refused = IsolateMpv(mpv_))
            throw VideoPlayerError(std::string("video player option ") + refused + " refused");
        // Nor libmpv's built-in scripts (on-screen controller, statistics, console, auto
        // profiles): each runs a Lua interpreter on a thread of its own per control, and
        // their heaps grew with every clip played.
        for (const char* script :
             {"osc", "load-stats-overlay", "load-osd-console", "load-auto-profiles"})
            setOption(mpv_, script, "no");
        setOption(mpv_, "input-vo-keyboard", "no");
        setOption(mpv_, "input-cursor", "no");
        setOption(mpv_, "cursor-autohide", "no");  // the window's own cursor shows through
        setOption(mpv_, "osd-level", "0");
        setOption(mpv_, "idle", "yes");
        setOption(mpv_, "keep-open", "yes");   // the finished clip stays readable
        setOption(mpv_, "keepaspect", "yes");  // every fit keeps the picture's proportions
        // A saver plays forward: a small read-ahead for streams and nothing kept behind.
        setOption(mpv_, "demuxer-max-bytes", "32MiB");
        setOption(mpv_, "demuxer-max-back-bytes", "0");
        setOption(mpv_, "vo", videoOutputs());
        setOption(mpv_, "gpu-context", kGpuContext);
        setOption(mpv_, "ao", "pipewire,pulse,alsa,null");
        setOption(mpv_, "audio-client-name", "vexil");
        setOption(mpv_, "wid", std::to_string(video_->winId()).c_str());
        if (mpv_initialize(mpv_) < 0) throw VideoPlayerError("video player did not start");
    } catch (...) {
        mpv_terminate_destroy(mpv_);
        mpv_ = nullptr;
        throw;
    }
    // libmpv calls this on its own thread; the events are read on the main thread.
    mpv_set_wakeup_callback(
        mpv_,
        [](void* self) {
            QMetaObject::invokeMethod(static_cast<MpvVideoControl*>(self),
                                      &MpvVideoControl::drainEvents, Qt::QueuedConnection);
        },
        this);
    liveControls().push_back(this);
    applyVolume();
    layoutChildren();
}

MpvVideoControl::~MpvVideoControl() {
    shutdown();
}

mpv_handle* MpvVideoControl::release() {
    std::erase(liveControls(), this);
    mpv_handle* mpv = mpv_;
    if (mpv) mpv_set_wakeup_callback(mpv, nullptr, nullptr);
    mpv_ = nullptr;
    state_ = State::Idle;
    entry_ = 0;
    return mpv;
}

void MpvVideoControl::shutdown() {
    if (mpv_handle* mpv = release()) mpv_terminate_destroy(mpv);
}

void MpvVideoControl::ShutdownTogether(std::initializer_list<MpvVideoControl*> controls) {
    std::vector<std::thread> ending;
    for (MpvVideoControl* control : controls)
        if (mpv_handle* mpv = control ? control->release() : nullptr)
            ending.emplace_back([mpv] { mpv_terminate_destroy(mpv); });
    for (std::thread& thread : ending) thread.join();
}

void MpvVideoControl::open(const std::string& entry) {
    refused_ = true;  // until libmpv takes the entry
    if (!mpv_) throw VideoPlayerError("video player shut down");
    if (!IsPlayableAddress(entry)) throw VideoPlayerError("not a playable address: " + entry);
    // A path is always read as a local file, never as one of libmpv's protocols.
    std::string target = entry;
    if (entry.find("://") == std::string::npos)
        target = std::filesystem::absolute(entry).lexically_normal().string();
    const char* args[] = {"loadfile", target.c_str(), "replace", nullptr};
    mpv_node result{};
    if (mpv_command_ret(mpv_, args, &result) < 0) throw VideoPlayerError("cannot open " + entry);
    if (result.format == MPV_FORMAT_NODE_MAP) {
        for (int i = 0; i < result.u.list->num; ++i)
            if (std::string(result.u.list->keys[i]) == "playlist_entry_id")
                entry_ = result.u.list->values[i].u.int64;
    }
    mpv_free_node_contents(&result);
    int pause = 0;
    mpv_set_property(mpv_, "pause", MPV_FORMAT_FLAG, &pause);
    refused_ = false;
    state_ = State::Opening;
    updateStatus();
}

void MpvVideoControl::stop() {
    refused_ = false;
    if (state_ == State::Idle) return;
    const char* args[] = {"stop", nullptr};
    mpv_command(mpv_, args);
    state_ = State::Idle;
    entry_ = 0;
    updateStatus();
}

void MpvVideoControl::setMuted(bool mute) {
    if (!mpv_) return;
    mute_ = mute;
    int flag = mute ? 1 : 0;
    mpv_set_property(mpv_, "mute", MPV_FORMAT_FLAG, &flag);
}

void MpvVideoControl::applyVolume() {
    if (!mpv_) return;
    double volume = g_waveOutVolume;
    mpv_set_property(mpv_, "volume", MPV_FORMAT_DOUBLE, &volume);
}

void MpvVideoControl::setStatusVisible(bool visible) {
    statusVisible_ = visible;
    status_->setVisible(visible);
    if (visible)
        statusTimer_.start();
    else
        statusTimer_.stop();
    layoutChildren();
    updateStatus();
}

void MpvVideoControl::setFit(Fit fit) {
    if (!mpv_) return;
    const bool natural = fit == Fit::Natural || fit == Fit::Double;
    mpv_set_property_string(mpv_, "video-unscaled", natural ? "yes" : "no");
    mpv_set_property_string(mpv_, "video-zoom", fit == Fit::Double ? "1" : "0");
}

void MpvVideoControl::setBackground(const char* colour) {
    if (!mpv_) return;
    mpv_set_property_string(mpv_, "background", colour);
}

double MpvVideoControl::readDouble(const char* name) const {
    if (state_ == State::Idle) return 0;
    double value = 0;
    if (mpv_get_property(mpv_, name, MPV_FORMAT_DOUBLE, &value) < 0 || !std::isfinite(value))
        return 0;
    return value;
}

double MpvVideoControl::position() const {
    const double now = std::max(0.0, readDouble("time-pos"));
    return finished() ? std::max(now, duration()) : now;
}
double MpvVideoControl::duration() const {
    return std::max(0.0, readDouble("duration"));
}

bool MpvVideoControl::finished() const {
    if (state_ == State::Ended) return true;
    if (state_ != State::Playing) return false;
    int eof = 0;
    return mpv_get_property(mpv_, "eof-reached", MPV_FORMAT_FLAG, &eof) >= 0 && eof;
}

bool MpvVideoControl::playing() const {
    return state_ == State::Playing && !finished();
}

int MpvVideoControl::clipWidth() const {
    int64_t width = 0;
    if (state_ == State::Idle || mpv_get_property(mpv_, "width", MPV_FORMAT_INT64, &width) < 0)
        return 0;
    return int(width);
}

int MpvVideoControl::clipHeight() const {
    int64_t height = 0;
    if (state_ == State::Idle || mpv_get_property(mpv_, "height", MPV_FORMAT_INT64, &height) < 0)
        return 0;
    return int(height);
}

double MpvVideoControl::outputVolume() const {
    if (!mpv_) return -1;
    double volume = -1;
    mpv_get_property(mpv_, "volume", MPV_FORMAT_DOUBLE, &volume);
    return volume;
}

bool MpvVideoControl::outputMuted() const {
    if (!mpv_) return false;
    int mute = 0;
    return mpv_get_property(mpv_, "mute", MPV_FORMAT_FLAG, &mute) >= 0 && mute;
}

void MpvVideoControl::drainEvents() {
    if (!mpv_) return;
    for (;;) {
        const mpv_event* event = mpv_wait_event(mpv_, 0);
        if (!event || event->event_id == MPV_EVENT_NONE) return;
        switch (event->event_id) {
            case MPV_EVENT_START_FILE:
                startedEntry_ =
                    static_cast<const mpv_event_start_file*>(event->data)->playlist_entry_id;
                break;
            case MPV_EVENT_PLAYBACK_RESTART:
                // Also sent after seeks; only the first one of the open clip counts.
                if (state_ == State::Opening && entry_ != 0 && startedEntry_ == entry_) {
                    state_ = State::Playing;
                    updateStatus();
                    playbackStarted();
                }
                break;
            case MPV_EVENT_END_FILE: {
                // The file's demuxer and decoders are gone: their threads' memory goes back
                // to the system rather than staying, scattered, in the allocator's arenas.
                malloc_trim(0);
                const auto* end = static_cast<const mpv_event_end_file*>(event->data);
                if (entry_ == 0 || end->playlist_entry_id != entry_) break;
                // A load error, or a playlist file: never follow what it lists.
                if (end->reason == MPV_END_FILE_REASON_REDIRECT) {
                    const char* args[] = {"stop", nullptr};
                    mpv_command_async(mpv_, 0, args);
                }
                // Refused: an error, or an end before the first picture. (A clip that
                // plays to its end stays open and ends no file.)
                if (end->reason == MPV_END_FILE_REASON_ERROR || state_ == State::Opening)
                    refused_ = true;
                state_ = State::Ended;
                updateStatus();
                playbackStopped();
                break;
            }
            default:
                break;
        }
    }
}

void MpvVideoControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutChildren();
}

void MpvVideoControl::layoutChildren() {
    const int strip = statusVisible_ ? std::min(kStatusHeight, height()) : 0;
    video_->setGeometry(0, 0, width(), height() - strip);
    status_->setGeometry(0, height() - strip, width(), strip);
}

void MpvVideoControl::updateStatus() {
    if (!statusVisible_) return;
    QString text;
    switch (state_) {
        case State::Idle:
            text = "Stopped";
            break;
        case State::Opening:
            text = "Opening...";
            break;
        case State::Playing:
        case State::Ended:
            text =
                QString("%1  %2 / %3")
                    .arg(finished() ? "Finished" : "Playing", clock(position()), clock(duration()));
            break;
    }
    status_->setText(text);
}

void TMediaPlayer2::SetDisplaySize(int size) {
    displaySize_ = size;
    switch (size) {
        case 0:
            setFit(Fit::Natural);
            break;
        case 2:
            setFit(Fit::Double);
            break;
        case 3:
            setFit(Fit::Aspect);
            break;
        default:
            break;
    }
}

int TMediaPlayer2::PlayState() {
    if (loading()) return 3;
    return playing() ? 2 : 0;
}

void TMediaPlayer2::playbackStarted() {
    const int old = lastState_;
    lastState_ = 2;
    if (OnPlayStateChange) OnPlayStateChange(old, 2);
}

void TMediaPlayer2::playbackStopped() {
    const int old = lastState_;
    lastState_ = 0;
    if (OnPlayStateChange) OnPlayStateChange(old, 0);
}

void TRealAudio::DoPlay() {
    if (!Source.empty()) open(Source);
}

int TRealAudio::PlayState() {
    if (loading()) return 1;
    return playing() ? 3 : 0;
}

void TRealAudio::playbackStarted() {
    if (OnClipOpened) OnClipOpened();
}

TQTActiveXPlugin::TQTActiveXPlugin(QWidget* parent) : MpvVideoControl(parent) {
    // The controller bar shows until it is hidden.
    setStatusVisible(true);
}

void TQTActiveXPlugin::SetSrc(const std::string& entry) {
    open(entry);
}

std::optional<double> TQTActiveXPlugin::CurrentTime() {
    if (!playing() && !finished()) return std::nullopt;
    return position();
}

}  // namespace vexil
