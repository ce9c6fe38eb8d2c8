#pragma once
// The Flash saver's rules, free of Qt: the poll tick that decides from the player's frame
// number alone when a movie has finished, stalled, looped or failed to load (PollTick),
// the choice and loading of the next movie (NextMovie), the player settings derived from
// the saver's settings, and the frame number of a looping movie derived from its play
// time (FrameFromPlayTime), for players that cannot report their current frame.
//
// The window owns one FlashPollState per process (FlashState()) and drives its player
// through the FlashPlayerControl interface, so that the rules run against a fake in tests.
//
// Threading: main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexil {

// The state the poll tick keeps for the movie now playing (one set per process).
struct FlashPollState {
    std::string CurrentMovie;     // entry now playing; empty before the first movie
    int32_t StallTicks = 0;       // poll ticks counted against the current time limit
    int32_t HighestFrame = 0;     // highest frame number seen for the current movie
    bool WaitingForLoad = false;  // the previous tick saw no valid frame number
    bool FlashFailed = false;     // creating the player control failed
    int32_t FailedInARow = 0;     // movies skipped in a row because they failed to load
};
FlashPollState& FlashState();

// What the rules use of the player control. FrameNum is the current frame, counted from 0,
// negative while no movie is loaded; TotalFrames the movie's frame count. Setting Movie
// loads the movie and starts it. LoadFailed tells that the movie now set could not be
// read or played (FrameNum is then negative); it stays so until another movie is set or
// the movie is rewound.
class FlashPlayerControl {
  public:
    virtual ~FlashPlayerControl() = default;
    virtual int FrameNum() = 0;
    virtual int TotalFrames() = 0;
    virtual std::string Movie() const = 0;
    virtual void SetMovie(const std::string& movie) = 0;
    virtual void Play() = 0;
    virtual void Rewind() = 0;
    virtual bool LoadFailed() { return false; }
};

struct FlashPollOptions {
    int stopTime = 10;      // "FlashStopTime", seconds
    int downloadTime = 20;  // "FlashDownloadTime", seconds
    size_t movies = 1;      // entries of the list being played
};

// One later tick of the poll timer (every 100 ms) on `player`; true when the next movie
// is due. A movie that failed to load is due at once, unless every movie of the list has
// failed in a row: the last of them waits "FlashDownloadTime" as one that never loads, so
// that a list of broken movies is not reloaded without pause.
bool PollTick(FlashPollState& state, FlashPlayerControl& player, const FlashPollOptions& options);

// The entries of the Flash list that can be played: every entry but the "(External) "
// ones, which only travel with the saver.
std::vector<std::string> PlayableMovies(const std::vector<std::string>& list);

// Chooses and loads the next movie of `list` (already without "(External) " entries): the
// same movie again is rewound and played, another one is set as the player's movie.
// Nothing happens for an empty list.
void NextMovie(FlashPollState& state, FlashPlayerControl& player,
               const std::vector<std::string>& list, int sequence,
               const std::function<int(int)>& random);

// The player's background colour 0x00RRGGBB from a Windows colour 0x00BBGGRR.
uint32_t FlashBackgroundColor(uint32_t windowsColor);
// The player's scale mode for "FlashSize": 0 → 0 (whole movie, proportions kept),
// 1 → 2 (stretched to the window), 2 → 3 (not scaled); none for any other value.
std::optional<int> FlashScaleMode(int flashSize);

// The frame a looping movie shows after `playMs` milliseconds of play: frames advance at
// `frameRate` per second from frame 0 and wrap at `numFrames`; a negative rate is one of
// 128 fps or more read as signed, a rate of 0 stays on frame 0. Negative when the movie's
// length is not known.
int FrameFromPlayTime(double playMs, double frameRate, int numFrames);

}  // namespace vexil
