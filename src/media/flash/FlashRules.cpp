/*
 * Implements the Flash poll and movie-choice rules against the FlashPlayerControl interface, with
 * one FlashPollState kept as a function-local static. PollTick reads the frame number once per
 * tick and updates the stall count, the highest frame and the failure count. NextMovie resets the
 * stall count and highest frame and loads the next entry, so the caller runs it whenever PollTick
 * returns true. The remaining functions are pure conversions of settings and play time.
 */
#include "media/flash/FlashRules.h"

#include <algorithm>
#include <cmath>

#include "app/ContentLists.h"
#include "platform/Text.h"

namespace vexil {

FlashPollState& FlashState() {
    static FlashPollState state;
    return state;
}

bool PollTick(FlashPollState& state, FlashPlayerControl& player, const FlashPollOptions& options) {
    // A movie on the web may pause to download: it gets the longer limit.
    const bool onWeb = state.CurrentMovie.find("://") != std::string::npos;
    // Limits are in seconds and ticks are 100 ms apart, so a FlashStopTime of 10 becomes 100
    // ticks.
    const int64_t limitTicks = int64_t(onWeb ? options.downloadTime : options.stopTime) * 10;
    const int frame = player.FrameNum();
    if (frame < 0) {
        // With 3 movies, the first two failures in a row are skipped at once; the third
        // (FailedInARow 2, and 2+1 is not below 3) falls through to the download wait.
        if (player.LoadFailed() && size_t(state.FailedInARow) + 1 < options.movies) {
            ++state.FailedInARow;
            return true;
        }
        state.WaitingForLoad = true;
        state.StallTicks += 1;
        // Waiting for a load always counts against FlashDownloadTime; 20 s gives 200 ticks, and
        // the movie is due on tick 201.
        if (state.StallTicks <= int64_t(options.downloadTime) * 10) return false;
        state.FailedInARow = 0;
        return true;
    }
    state.FailedInARow = 0;
    // The first tick after a load starts the stall count afresh. After that, any frame not beyond
    // the highest seen counts as a stall, which catches a paused or wrapped movie.
    if (!state.WaitingForLoad && frame <= state.HighestFrame)
        state.StallTicks += 1;
    else
        state.StallTicks = 0;
    state.WaitingForLoad = false;
    if (frame > state.HighestFrame) state.HighestFrame = frame;
    if (state.StallTicks > limitTicks) {
        state.StallTicks = 0;
        return true;
    }
    // A frame past the last one ends the movie; with TotalFrames 100, frame 100 is due.
    return frame > player.TotalFrames() - 1;
}

std::vector<std::string> PlayableMovies(const std::vector<std::string>& list) {
    std::vector<std::string> playable;
    for (const auto& entry : list)
        if (!IStartsWith(entry, kExternalPrefix)) playable.push_back(entry);
    return playable;
}

void NextMovie(FlashPollState& state, FlashPlayerControl& player,
               const std::vector<std::string>& list, int sequence,
               const std::function<int(int)>& random) {
    if (list.empty()) return;
    state.StallTicks = 0;
    state.HighestFrame = 0;
    // The index comes from NextItemIndex, given the current entry, the sequence setting and
    // `random`.
    state.CurrentMovie = list[NextItemIndex(list, state.CurrentMovie, sequence, random)];
    // The same entry again is rewound and played rather than set anew on the player.
    if (player.Movie() == state.CurrentMovie) {
        player.Rewind();
        player.Play();
    } else {
        player.SetMovie(state.CurrentMovie);
    }
}

uint32_t FlashBackgroundColor(uint32_t windowsColor) {
    // Swaps the low and high bytes and keeps green: 0x00112233 becomes 0x00332211.
    return ((windowsColor & 0xFFu) << 16) | (windowsColor & 0xFF00u) |
           ((windowsColor >> 16) & 0xFFu);
}

std::optional<int> FlashScaleMode(int flashSize) {
    switch (flashSize) {
        case 0:
            return 0;
        case 1:
            return 2;
        case 2:
            return 3;
        default:
            return std::nullopt;
    }
}

int FrameFromPlayTime(double playMs, double frameRate, int numFrames) {
    if (numFrames <= 0 || !std::isfinite(playMs) || !std::isfinite(frameRate)) return -1;
    // Rates of 128 fps and more come back negative, their 8.8 header value read as signed.
    if (frameRate < 0) frameRate += 256;
    // A movie that does not advance shows its first frame.
    if (!(frameRate > 0)) return 0;
    // 1500 ms at 24 fps gives floor(36) = 36; with 30 frames it wraps to frame 6.
    const double shown = std::floor(std::max(playMs, 0.0) * frameRate / 1000.0);
    return int(std::fmod(shown, double(numFrames)));
}

}  // namespace vexil
