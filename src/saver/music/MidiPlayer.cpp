#include "saver/music/MidiPlayer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <fstream>
#include <optional>

#include "platform/AtomicFile.h"
#include "saver/music/MidiFile.h"

namespace vexil {

namespace {

using namespace std::chrono_literals;

// How long an audio driver that opened may take to ask for its first audio before the
// player gives up on it (a stalled sound server would otherwise stop the track's clock).
constexpr auto kDriverStartTimeout = 2s;
// Frames rendered per step of the null output (about 12 ms at 44.1 kHz).
constexpr int kNullBlockFrames = 512;
// When the null output falls this far behind (a stopped process), it restarts its clock
// rather than race to catch up.
constexpr auto kNullMaxLag = 200ms;

// The synthesizer reports to stderr by default; the player reports by exception only.
void silenceLibraryLog() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
            fluid_set_log_function(level, nullptr, nullptr);
    });
}

std::string readMidiFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > kMaxMidiFileBytes) throw MidiPlayerError("cannot read " + file.string());
    std::optional<std::string> bytes = ReadWholeFile(file);
    if (!bytes) throw MidiPlayerError("cannot read " + file.string());
    return std::move(*bytes);
}

}  // namespace

std::vector<std::filesystem::path> MidiSoundFontCandidates() {
    return {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2",
            "/usr/share/sounds/sf2/FluidR3_GM.sf2"};
}

std::filesystem::path FindMidiSoundFont(const std::vector<std::filesystem::path>& candidates) {
    for (const auto& candidate : candidates) {
        std::error_code error;
        // A dangling default link (an alternative that was removed) is skipped too.
        if (std::filesystem::is_regular_file(candidate, error) &&
            std::ifstream(candidate, std::ios::binary).good()) {
            return candidate;
        }
    }
    return {};
}

MidiPlayer::MidiPlayer(EventLoop& loop, const std::filesystem::path& soundFont)
    : loop_(loop), self_(std::make_shared<MidiPlayer*>(this)) {
    if (soundFont.empty()) throw MidiPlayerError("no General MIDI sound font");
    silenceLibraryLog();
    settings_ = new_fluid_settings();
    if (!settings_) throw MidiPlayerError("MIDI synthesizer unavailable");
    // The file player follows the rendered audio, not the wall clock.
    fluid_settings_setstr(settings_, "player.timing-source", "sample");
    fluid_settings_setint(settings_, "synth.lock-memory", 0);
    fluid_settings_getnum(settings_, "synth.sample-rate", &sampleRate_);
    double gain = 0.2;
    fluid_settings_getnum(settings_, "synth.gain", &gain);
    baseGain_ = float(gain);

    synth_ = new_fluid_synth(settings_);
    if (!synth_ || fluid_synth_sfload(synth_, soundFont.c_str(), 1) == FLUID_FAILED) {
        if (synth_) delete_fluid_synth(synth_);
        delete_fluid_settings(settings_);
        throw MidiPlayerError("cannot load sound font " + soundFont.string());
    }
    if (!startDriver()) nullOutput_ = std::thread([this] { nullOutputThread(); });
}

MidiPlayer::~MidiPlayer() {
    *self_ = nullptr;
    {
        std::lock_guard lock(mutex_);
        quitting_ = true;
    }
    changed_.notify_all();
    if (driver_) delete_fluid_audio_driver(driver_);
    if (nullOutput_.joinable()) nullOutput_.join();
    deletePlayerLocked();  // no renderer is left
    delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
}

// The sound server first, then ALSA; JACK is left out, since it would start a server.
bool MidiPlayer::startDriver() {
    for (const char* name : {"pulseaudio", "pipewire", "alsa"}) {
        if (fluid_settings_setstr(settings_, "audio.driver", name) != FLUID_OK) continue;
        fluid_audio_driver_t* driver = new_fluid_audio_driver2(settings_, driverCallback, this);
        if (!driver) continue;
        bool ran = false;
        {
            std::unique_lock lock(mutex_);
            ran = changed_.wait_for(lock, kDriverStartTimeout, [this] { return driverRan_; });
        }
        if (ran) {
            driver_ = driver;
            return true;
        }
        delete_fluid_audio_driver(driver);
    }
    return false;
}

int MidiPlayer::driverCallback(void* data, int frames, int nfx, float* fx[], int nout,
                               float* out[]) {
    auto* self = static_cast<MidiPlayer*>(data);
    std::lock_guard lock(self->mutex_);
    int result = FLUID_OK;
    if (nfx == 0 && nout >= 2) {
        // The drivers have no effect buffers: reverb and chorus go into the dry output.
        float* effects[4] = {out[0], out[1], out[0], out[1]};
        result = fluid_synth_process(self->synth_, frames, 4, effects, nout, out);
    } else {
        result = fluid_synth_process(self->synth_, frames, nfx, fx, nout, out);
    }
    if (!self->driverRan_) {
        self->driverRan_ = true;
        self->changed_.notify_all();
    }
    self->afterRenderLocked(frames);
    return result;
}

// With no sound device: renders at real speed while a file plays, and waits otherwise.
void MidiPlayer::nullOutputThread() {
    using Clock = std::chrono::steady_clock;
    std::vector<float> left(kNullBlockFrames), right(kNullBlockFrames);
    const auto blockTime = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(kNullBlockFrames / sampleRate_));
    std::unique_lock lock(mutex_);
    auto due = Clock::now();
    while (!quitting_) {
        if (state_ != State::Playing) {
            changed_.wait(lock, [this] { return quitting_ || state_ == State::Playing; });
            due = Clock::now();
            continue;
        }
        fluid_synth_write_float(synth_, kNullBlockFrames, left.data(), 0, 1, right.data(), 0, 1);
        afterRenderLocked(kNullBlockFrames);
        due = std::max(due + blockTime, Clock::now() - kNullMaxLag);
        changed_.wait_until(lock, due, [this] { return quitting_; });
    }
}

void MidiPlayer::afterRenderLocked(int frames) {
    if (state_ != State::Playing || !player_) return;
    playedFrames_ += frames;
    // The file player itself reports its end seconds after the last event, so the end
    // is taken at the last event; the notes still ringing stop with the next file.
    const int lastTick = fluid_player_get_total_ticks(player_);
    const bool atLastEvent = lastTick > 0 && fluid_player_get_current_tick(player_) >= lastTick;
    if (!atLastEvent && fluid_player_get_status(player_) != FLUID_PLAYER_DONE) return;
    state_ = State::Ended;
    // OnEnd runs on the main thread, and only if the same file is still open and ended.
    loop_.post([self = self_, file = file_] {
        MidiPlayer* player = *self;
        if (!player) return;
        {
            std::lock_guard lock(player->mutex_);
            if (player->file_ != file || player->state_ != State::Ended) return;
        }
        if (player->OnEnd) player->OnEnd();
    });
}

void MidiPlayer::deletePlayerLocked() {
    if (player_) {
        fluid_player_stop(player_);
        delete_fluid_player(player_);
        player_ = nullptr;
        fluid_synth_all_sounds_off(synth_, -1);
    }
    state_ = State::Closed;
    playedFrames_ = 0;
}

void MidiPlayer::open(const std::filesystem::path& file) {
    const std::string bytes = readMidiFile(file);
    if (!IsPlayableMidiFile(bytes)) throw MidiPlayerError("not a playable MIDI file");
    std::lock_guard lock(mutex_);
    deletePlayerLocked();
    ++file_;
    fluid_player_t* player = new_fluid_player(synth_);
    if (!player) throw MidiPlayerError("MIDI file player unavailable");
    // The player keeps its own copy of the bytes.
    if (fluid_player_add_mem(player, bytes.data(), bytes.size()) != FLUID_OK) {
        delete_fluid_player(player);
        throw MidiPlayerError("cannot load " + file.string());
    }
    player_ = player;
    state_ = State::Paused;
}

void MidiPlayer::play() {
    {
        std::lock_guard lock(mutex_);
        if (state_ == State::Playing) return;
        if (state_ != State::Paused) throw MidiPlayerError("nothing open to play");
        if (fluid_player_play(player_) != FLUID_OK) throw MidiPlayerError("MIDI player failed");
        state_ = State::Playing;
    }
    changed_.notify_all();
}

void MidiPlayer::pause() {
    std::lock_guard lock(mutex_);
    if (state_ != State::Playing) return;
    fluid_player_stop(player_);  // resumes from here at the next play
    fluid_synth_all_sounds_off(synth_, -1);
    state_ = State::Paused;
}

void MidiPlayer::close() {
    std::lock_guard lock(mutex_);
    deletePlayerLocked();
}

MidiPlayer::State MidiPlayer::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

std::chrono::milliseconds MidiPlayer::position() const {
    std::lock_guard lock(mutex_);
    return std::chrono::milliseconds(int64_t(double(playedFrames_) * 1000.0 / sampleRate_));
}

void MidiPlayer::setVolume(int percent) {
    std::lock_guard lock(mutex_);
    fluid_synth_set_gain(synth_, baseGain_ * float(std::clamp(percent, 0, 100)) / 100.0f);
}

}  // namespace vexil
