/*
 * Maps an entry to its player and runs the poll tick that decides when to move on. Each tick, one
 * reader per player kind turns the active control's readings into a Reading: whether anything has
 * loaded, the position, and an end test that is given the highest position. PollTick folds that
 * Reading into the VideoPollState carried from tick to tick, which holds the stall count, the
 * highest position and whether the clip was still loading. Nothing in that state changes before
 * the reader returns, so a reading that throws leaves it as it was.
 */
#include "media/video/VideoRules.h"

#include <array>
#include <charconv>

#include "platform/IniFile.h"
#include "platform/Text.h"

namespace vexil {

namespace {

// Kept with their leading dot, since PlayerKindOf compares them with the lower-cased extension;
// .swf and .gif go to the RealPlayer too, and any other extension goes to the Media Player.
constexpr std::array kRealExtensions = {".rm",  ".ra",   ".rmj", ".ram", ".rmm", ".smi",
                                        ".swf", ".smil", ".rp",  ".rt",  ".rtx", ".gif"};
constexpr std::array kQuickTimeExtensions = {".mov", ".qt", ".wrl"};

// How close to its length a clip ends: two of the RealPlayer's milliseconds, one time unit
// of a QuickTime movie (600 to the second, QuickTime's usual time scale).
constexpr double kRealEndMargin = 0.002;
constexpr double kQuickTimeEndMargin = 1.0 / 600;

template <size_t N>
bool listed(const std::array<const char*, N>& table, std::string_view value) {
    for (const char* entry : table)
        if (value == entry) return true;
    return false;
}

}  // namespace

PlayerKind PlayerKindOf(std::string_view entry, const IniFile* settingsFile) {
    if (IFind(entry, "://") != std::string_view::npos) {
        if (!settingsFile) return PlayerKind::MediaPlayer;
        const std::string key = ReplaceAll(entry, "=", "**");
        if (settingsFile->readBool("RealVideo", key, false)) return PlayerKind::RealPlayer;
        if (settingsFile->readBool("QuickVideo", key, false)) return PlayerKind::QuickTime;
        return PlayerKind::MediaPlayer;
    }
    const std::string extension = ToLowerAscii(FileExtensionOf(entry));
    if (listed(kRealExtensions, extension)) return PlayerKind::RealPlayer;
    if (listed(kQuickTimeExtensions, extension)) return PlayerKind::QuickTime;
    return PlayerKind::MediaPlayer;
}

VideoPollState& VideoState() {
    static VideoPollState state;
    return state;
}

std::string ShortestDecimal(double value) {
    std::array<char, 32> buffer{};
    // Without a format, to_chars writes the shortest text that reads back as the same double: 3.0
    // gives "3" and 0.1 gives "0.1". On failure the text is "0".
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (error != std::errc()) return "0";
    return std::string(buffer.data(), end);
}

std::string DiagnosticLine(PlayerKind kind, std::string_view entry, int playState,
                           double stallTicks, double highestPosition, double position,
                           double length, int clipWidth) {
    // A Media Player line starts with "*". Take a RealPlayer clip a.rm in state 3, with 2 stall
    // ticks, highest and current position 1.5, length 10 and width 320: it reads "a.rm" state:3
    // ellapse:2 currentframe:1.5 frame:1.5 clipwidth:320/10.
    std::string line = kind == PlayerKind::MediaPlayer ? "*\"" : "\"";
    line.append(entry).append("\"");
    line += " state:" + std::to_string(playState);
    line += " ellapse:" + ShortestDecimal(stallTicks);
    line += " currentframe:" + ShortestDecimal(highestPosition);
    line += " frame:" + ShortestDecimal(position);
    if (kind == PlayerKind::MediaPlayer)
        line += ShortestDecimal(length);
    else
        line += " clipwidth:" + std::to_string(clipWidth) + "/" + ShortestDecimal(length);
    return line;
}

namespace {

// What one tick read of the active player.
struct Reading {
    bool progress = false;
    double position = 0;
    // The clip-finished condition, asked with the highest position after this tick.
    std::function<bool(double highest)> finished = [](double) { return false; };
};

Reading readMediaPlayer(PolledPlayer& player, const VideoPollState& state, PollResult& result) {
    Reading r;
    r.position = player.Position();
    const double duration = player.Length();
    const int playState = player.PlayState();
    // Built from the state before this tick updates it, so the stall count and highest position
    // shown are the previous tick's.
    result.diagnostic =
        DiagnosticLine(PlayerKind::MediaPlayer, state.CurrentClip, playState, state.StallTicks,
                       state.HighestPosition, r.position, duration, 0);
    r.progress = duration > 0 || r.position > 0;
    const bool stopped = playState == 0 || player.Status() == 0;
    // Ends within one second of the duration once the player has stopped. Duration 30 and highest
    // 29.2 give 29 <= 29.2, so the clip ends if the play state or Status is 0.
    r.finished = [duration, stopped](double highest) { return duration - 1 <= highest && stopped; };
    return r;
}

Reading readRealPlayer(PolledPlayer& player, const VideoPollState& state,
                       const PollOptions& options, const std::function<void()>& fitRealVideo,
                       PollResult& result) {
    if (options.videoSize == 2 && fitRealVideo) fitRealVideo();
    Reading r;
    r.position = player.Position();
    const double length = player.Length();
    const int playState = player.PlayState();
    const int clipWidth = player.ClipWidth();
    result.diagnostic =
        DiagnosticLine(PlayerKind::RealPlayer, state.CurrentClip, playState, state.StallTicks,
                       state.HighestPosition, r.position, length, clipWidth);
    // Stopped (0) or playing (3) also counts as loaded, even while length and position are still
    // 0.
    r.progress = length > 0 || r.position > 0 || playState == 0 || playState == 3;
    // Length 10 and highest 9.9985 give 9.998 < 9.9985, so the clip has ended.
    r.finished = [length](double highest) { return length - kRealEndMargin < highest; };
    return r;
}

Reading readQuickTime(PolledPlayer& player, const PollOptions& options, PollResult& result) {
    Reading r;
    // An unreadable time becomes -1, which counts as no progress.
    r.position = player.CurrentTime().value_or(-1);
    r.progress = r.position > 0;
    if (r.progress && !options.showStatus) result.enableQuickTimer = true;
    if (r.progress) {
        const double span = player.EndTime() - player.StartTime();
        r.finished = [span](double highest) { return span - kQuickTimeEndMargin < highest; };
    }
    return r;
}

}  // namespace

PollResult PollTick(VideoPollState& state, PlayerKind kind, PolledPlayer* player,
                    const PollOptions& options, const std::function<void()>& fitRealVideo) {
    PollResult result;
    // Counted in ticks. At the window's 100 ms poll interval ten ticks make a second, so the
    // default of 20 gives 200 ticks.
    const double limit = double(options.downloadTime) * 10;
    if (player && player->Refused()) {
        result.nextClip = true;
        return result;
    }
    Reading r;
    if (player) {
        switch (kind) {
            case PlayerKind::MediaPlayer:
                r = readMediaPlayer(*player, state, result);
                break;
            case PlayerKind::RealPlayer:
                r = readRealPlayer(*player, state, options, fitRealVideo, result);
                break;
            case PlayerKind::QuickTime:
                r = readQuickTime(*player, options, result);
                break;
        }
    }
    if (!r.progress) {
        state.WaitingForLoad = true;
        state.StallTicks += 1;
        // StallTicks is not reset here; the window's NextClip resets it.
        result.nextClip = state.StallTicks > limit;
        return result;
    }
    // The first tick with progress after waiting restarts the count. After that, any position that
    // does not rise above the highest seen, including one that goes back, counts as a stall.
    if (!state.WaitingForLoad && r.position <= state.HighestPosition)
        state.StallTicks += 1;
    else
        state.StallTicks = 0;
    state.WaitingForLoad = false;
    if (r.position > state.HighestPosition) state.HighestPosition = r.position;
    if (state.StallTicks > limit) {
        state.StallTicks = 0;
        result.nextClip = true;
    } else {
        // Requiring a highest position above 0 keeps a clip whose length is still 0 from ending at
        // once.
        result.nextClip = state.HighestPosition > 0 && r.finished(state.HighestPosition);
    }
    return result;
}

std::optional<ControlRect> DoubleSizePlacement(int windowWidth, int windowHeight, int clipWidth,
                                               int clipHeight, double position, double length,
                                               int controlWidth) {
    // Example: a 1024x768 window and a 320x240 clip give left 192, top 144 and size 640x480. A
    // clip wider than half the window gets a negative left: window 1023 and clip 600 give -88.
    // Once the control is twice the clip width, later calls return none.
    if (clipWidth <= 10 || position <= 0 || length <= 0 || 2 * clipWidth == controlWidth)
        return std::nullopt;
    // Integer division rounds toward zero, also for a clip larger than the window.
    return ControlRect{(windowWidth - 2 * clipWidth) / 2, (windowHeight - 2 * clipHeight) / 2,
                       2 * clipWidth, 2 * clipHeight};
}

bool IsPlayableAddress(std::string_view entry) {
    const size_t scheme = IFind(entry, "://");
    if (scheme == std::string_view::npos) return !entry.empty();
    const std::string name = ToLowerAscii(entry.substr(0, scheme));
    for (const char* allowed : {"file", "http", "https", "rtsp", "rtmp", "mms", "mmsh", "mmst"})
        if (name == allowed) return true;
    return false;
}

}  // namespace vexil
