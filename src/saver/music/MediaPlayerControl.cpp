#include "saver/music/MediaPlayerControl.h"

#include <mpv/client.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "saver/music/MidiFile.h"
#include "saver/music/MidiPlayer.h"

namespace vexil {

namespace {

// How long Open waits for libmpv to load a local file.
constexpr auto kLoadTimeout = std::chrono::seconds(10);

void setOption(mpv_handle* mpv, const char* name, const char* value) {
    if (mpv_set_option_string(mpv, name, value) < 0) {
        throw MediaPlayerError(std::string("media player option ") + name + " refused");
    }
}

int64_t entryIdOf(const mpv_node& result) {
    if (result.format != MPV_FORMAT_NODE_MAP) return 0;
    const mpv_node_list* map = result.u.list;
    for (int i = 0; i < map->num; ++i) {
        if (std::string(map->keys[i]) == "playlist_entry_id" &&
            map->values[i].format == MPV_FORMAT_INT64) {
            return map->values[i].u.int64;
        }
    }
    return 0;
}

}  // namespace

const char* IsolateMpv(mpv_handle* mpv) {
    for (const char* name :
         {"config", "terminal", "load-scripts", "ytdl", "input-default-bindings"})
        if (mpv_set_option_string(mpv, name, "no") < 0) return name;
    return nullptr;
}

MediaPlayerControl::MediaPlayerControl(EventLoop& loop)
    : loop_(loop), self_(std::make_shared<MediaPlayerControl*>(this)) {
    mpv_ = mpv_create();
    if (!mpv_) throw MediaPlayerError("media player unavailable");
    try {
        // Audio only, and nothing from the user's mpv setup or the network.
        if (const char* refused = IsolateMpv(mpv_))
            throw MediaPlayerError(std::string("media player option ") + refused + " refused");
        setOption(mpv_, "video", "no");
        setOption(mpv_, "vo", "null");
        setOption(mpv_, "audio-display", "no");
        setOption(mpv_, "idle", "yes");
        setOption(mpv_, "pause", "yes");
        // The sound server, else ALSA, else the null output, which keeps real time.
        setOption(mpv_, "ao", "pipewire,pulse,alsa,null");
        setOption(mpv_, "audio-client-name", "vexil");
        if (mpv_initialize(mpv_) < 0) throw MediaPlayerError("media player did not start");
    } catch (...) {
        mpv_terminate_destroy(mpv_);
        throw;
    }
    events_ = std::thread([this] { eventThread(); });
}

MediaPlayerControl::~MediaPlayerControl() {
    *self_ = nullptr;
    {
        std::lock_guard lock(mutex_);
        quitting_ = true;
    }
    mpv_wakeup(mpv_);
    events_.join();
    mpv_terminate_destroy(mpv_);
}

void MediaPlayerControl::command(const char* const* args) {
    const int result = mpv_command(mpv_, const_cast<const char**>(args));
    if (result < 0) throw MediaPlayerError(mpv_error_string(result));
}

void MediaPlayerControl::setPause(bool pause) {
    int flag = pause ? 1 : 0;
    const int result = mpv_set_property(mpv_, "pause", MPV_FORMAT_FLAG, &flag);
    if (result < 0) throw MediaPlayerError(mpv_error_string(result));
    std::lock_guard lock(mutex_);
    paused_ = pause;
}

void MediaPlayerControl::Open() {
    if (fileName_.empty()) throw MediaPlayerError("no file name");
    Close();
    // An absolute path is always read as a local file, never as a URL or protocol.
    const std::string path = std::filesystem::absolute(fileName_).string();
    if (StartsLikeMidiFile(path)) return openMidi(path);
    pinAudioOutput();
    setPause(true);
    const char* args[] = {"loadfile", path.c_str(), "replace", nullptr};

    std::unique_lock lock(mutex_);
    mpv_node result{};
    // The lock is held until entry_ is known, so that the event thread cannot see this
    // file's events before it knows the file.
    if (mpv_command_ret(mpv_, args, &result) < 0) throw MediaPlayerError("cannot load file");
    entry_ = entryIdOf(result);
    mpv_free_node_contents(&result);
    load_ = Load::Pending;
    changed_.wait_for(lock, kLoadTimeout, [this] { return load_ != Load::Pending; });
    if (load_ == Load::Loaded) return;
    entry_ = 0;
    load_ = Load::None;
    lock.unlock();
    const char* stop[] = {"stop", nullptr};
    mpv_command(mpv_, stop);
    throw MediaPlayerError("cannot play " + fileName_);
}

// The synthesizer (and its sound font) is set up once, for the first MIDI file.
void MediaPlayerControl::openMidi(const std::string& path) {
    try {
        if (!midi_) {
            auto midi =
                std::make_unique<MidiPlayer>(loop_, FindMidiSoundFont(MidiSoundFontCandidates()));
            midi->OnEnd = [this] {
                if (OnNotify) OnNotify(*this);
            };
            midi->setVolume(volume_);
            midi_ = std::move(midi);
        }
        midi_->open(path);
    } catch (const MidiPlayerError& e) {
        throw MediaPlayerError(e.what());
    }
    midiOpen_ = true;
}

void MediaPlayerControl::Play() {
    if (midiOpen_) {
        try {
            midi_->play();
        } catch (const MidiPlayerError& e) {
            throw MediaPlayerError(e.what());
        }
        return;
    }
    {
        std::lock_guard lock(mutex_);
        if (load_ != Load::Loaded) throw MediaPlayerError("nothing open to play");
    }
    setPause(false);
    noteAudioOutput();
}

// libmpv probes the outputs again for every file. The first output that opened is
// noted while a file plays and made the only choice before the next file loads (set
// while playing, it would restart the output and lose buffered sound).
void MediaPlayerControl::noteAudioOutput() {
    if (!audioOutput_.empty()) return;
    char* current = mpv_get_property_string(mpv_, "current-ao");
    if (current) audioOutput_ = current;
    mpv_free(current);
}

void MediaPlayerControl::pinAudioOutput() {
    if (aoPinned_ || audioOutput_.empty()) return;
    aoPinned_ = mpv_set_property_string(mpv_, "ao", audioOutput_.c_str()) >= 0;
}

void MediaPlayerControl::Stop() {
    if (midiOpen_) return midi_->pause();
    setPause(true);
}

void MediaPlayerControl::Close() {
    if (midiOpen_) {
        midi_->close();
        midiOpen_ = false;
    }
    {
        std::lock_guard lock(mutex_);
        if (entry_ == 0) return;
        entry_ = 0;
        load_ = Load::None;
    }
    const char* args[] = {"stop", nullptr};
    command(args);
}

MediaPlayerControl::TMPModes MediaPlayerControl::Mode() const {
    if (midiOpen_) {
        switch (midi_->state()) {
            case MidiPlayer::State::Playing:
                return TMPModes::Playing;
            case MidiPlayer::State::Paused:
                return TMPModes::Paused;
            case MidiPlayer::State::Ended:
                return TMPModes::Stopped;
            default:
                return TMPModes::NotReady;
        }
    }
    std::lock_guard lock(mutex_);
    switch (load_) {
        case Load::Loaded:
            return paused_ ? TMPModes::Paused : TMPModes::Playing;
        case Load::Ended:
            return TMPModes::Stopped;
        case Load::Pending:
            return TMPModes::Open;
        default:
            return TMPModes::NotReady;
    }
}

std::chrono::milliseconds MediaPlayerControl::Position() const {
    if (midiOpen_) return midi_->position();
    {
        std::lock_guard lock(mutex_);
        if (load_ != Load::Loaded && load_ != Load::Ended) return {};
    }
    double seconds = 0;
    if (mpv_get_property(mpv_, "time-pos", MPV_FORMAT_DOUBLE, &seconds) < 0) return {};
    return std::chrono::milliseconds(int64_t(std::max(0.0, seconds) * 1000));
}

void MediaPlayerControl::SetVolume(int percent) {
    volume_ = std::clamp(percent, 0, 100);
    if (midi_) midi_->setVolume(volume_);
    double level = volume_;
    const int result = mpv_set_property(mpv_, "volume", MPV_FORMAT_DOUBLE, &level);
    if (result < 0) throw MediaPlayerError(mpv_error_string(result));
}

void MediaPlayerControl::eventThread() {
    for (;;) {
        const mpv_event* event = mpv_wait_event(mpv_, -1);
        {
            std::lock_guard lock(mutex_);
            if (quitting_) return;
        }
        if (event->event_id == MPV_EVENT_SHUTDOWN) return;
        handleEvent(*event);
    }
}

void MediaPlayerControl::handleEvent(const mpv_event& event) {
    std::unique_lock lock(mutex_);
    if (event.event_id == MPV_EVENT_START_FILE) {
        startedEntry_ = static_cast<const mpv_event_start_file*>(event.data)->playlist_entry_id;
        return;
    } else if (event.event_id == MPV_EVENT_FILE_LOADED) {
        // Loaded events carry no entry: they belong to the file started last.
        if (entry_ != 0 && startedEntry_ == entry_ && load_ == Load::Pending) load_ = Load::Loaded;
    } else if (event.event_id == MPV_EVENT_END_FILE) {
        const auto* end = static_cast<const mpv_event_end_file*>(event.data);
        if (entry_ == 0 || end->playlist_entry_id != entry_) return;
        // A file that loaded and then fails to decode (a header promising hours over data
        // that holds none) has ended too: it will play no more.
        const bool over =
            end->reason == MPV_END_FILE_REASON_EOF || end->reason == MPV_END_FILE_REASON_ERROR;
        if (over && load_ == Load::Loaded) {
            load_ = Load::Ended;
            const int64_t entry = entry_;
            lock.unlock();
            endOfTrack(entry);
            lock.lock();
        } else {
            // A load error, or a playlist file (redirect): never follow what it lists.
            load_ = Load::Failed;
            if (end->reason == MPV_END_FILE_REASON_REDIRECT) {
                const char* stop[] = {"stop", nullptr};
                mpv_command_async(mpv_, 0, stop);
            }
        }
    } else {
        return;
    }
    changed_.notify_all();
}

void MediaPlayerControl::endOfTrack(int64_t entry) {
    // OnNotify runs on the main thread, and only if the same file is still open and ended.
    loop_.post([self = self_, entry] {
        MediaPlayerControl* player = *self;
        if (!player) return;
        {
            std::lock_guard lock(player->mutex_);
            if (player->entry_ != entry || player->load_ != Load::Ended) return;
        }
        if (player->OnNotify) player->OnNotify(*player);
    });
}

}  // namespace vexil
