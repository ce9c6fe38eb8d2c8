#pragma once
// The video saver's rules, free of Qt: which player plays an entry (PlayerKindOf), the
// poll tick that decides from the active player's readings when a clip has ended,
// stalled or failed to load (PollTick), the RealPlayer's double-size placement
// (DoubleSizePlacement) and the diagnostic line.
//
// The window owns one VideoPollState per process (VideoState()) and reads its players
// through the PolledPlayer interface, so that the rules run against a fake in tests.
//
// Threading: main thread only.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexil {

class IniFile;

// The three player controls: Windows Media Player, RealPlayer, QuickTime.
enum class PlayerKind { MediaPlayer = 0, RealPlayer = 1, QuickTime = 2 };

// By the channel marks for addresses ("://": the sections "RealVideo", then "QuickVideo",
// keyed by the entry with every "=" stored as "**"), otherwise by the lower-cased file
// extension. `settingsFile` may be null (no channel marks).
PlayerKind PlayerKindOf(std::string_view entry, const IniFile* settingsFile);

// The state the poll tick keeps for the clip now playing (one set per process).
struct VideoPollState {
    std::string CurrentClip;      // entry now playing, set when the window opens it
    double StallTicks = 0;        // poll ticks counted against the time limit
    double HighestPosition = 0;   // highest position seen for the current clip
    bool WaitingForLoad = false;  // the previous tick saw no progress information
    bool RealFailed = false;      // creating that player control failed
    bool MediaFailed = false;
    bool QuickTimeFailed = false;

    bool anyFailed() const { return RealFailed || MediaFailed || QuickTimeFailed; }
};
VideoPollState& VideoState();

// What the poll tick reads of the active player. Positions and lengths are in seconds,
// and a finished clip's position is its length; play states in the control's own codes
// (Media Player: 0 stopped, 2 playing; RealPlayer: 0 stopped, 3 playing). Status is the
// Media Player's integer property that is 0 once the clip has finished. QuickTime's
// CurrentTime is empty when it cannot be read. Refused is true once the player has
// given up on the clip (not a media file, cut short before its first picture, an address
// it does not open). Readings may throw; the tick then ends without a decision.
class PolledPlayer {
  public:
    virtual ~PolledPlayer() = default;
    virtual double Position() = 0;
    virtual double Length() = 0;
    virtual int PlayState() = 0;
    virtual int Status() { return 1; }
    virtual int ClipWidth() { return 0; }
    virtual std::optional<double> CurrentTime() { return std::nullopt; }
    virtual double StartTime() { return 0; }
    virtual double EndTime() { return 0; }
    virtual bool Refused() { return false; }
};

struct PollOptions {
    int downloadTime = 20;   // "VideoDownloadTime", seconds
    int videoSize = 0;       // "VideoSize"
    bool showStatus = true;  // "VideoShowStatus"
};

struct PollResult {
    bool nextClip = false;
    bool enableQuickTimer = false;
    std::optional<std::string> diagnostic;  // for Panel1; none for QuickTime clips
};

// One later tick of the poll timer for a clip of `kind` on `player` (null when the control
// does not exist: counts as loading). `fitRealVideo` is called before the RealPlayer is
// read while "VideoSize" is 2. A clip the player has refused is left at once.
//
// A RealPlayer or QuickTime clip ends when the highest position comes within a small
// margin of its length: those players counted in milliseconds and in the movie's time
// units, so their margin of 2 and 1 is a few milliseconds, never seconds.
PollResult PollTick(VideoPollState& state, PlayerKind kind, PolledPlayer* player,
                    const PollOptions& options, const std::function<void()>& fitRealVideo);

// The text of the diagnostic strip for a Media Player (kind 0) or RealPlayer (kind 1)
// clip; numbers in their shortest decimal form.
std::string DiagnosticLine(PlayerKind kind, std::string_view entry, int playState,
                           double stallTicks, double highestPosition, double position,
                           double length, int clipWidth);
// The shortest decimal text that reads back as `value` ("3", "0.1", "-1").
std::string ShortestDecimal(double value);

// "Double Size" for the RealPlayer: the control's rectangle, centred in the window at twice
// the clip size, once the clip size is known (clip width > 10, position > 0, length > 0)
// and the control's width is not already right; otherwise none.
struct ControlRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const ControlRect&) const = default;
};
std::optional<ControlRect> DoubleSizePlacement(int windowWidth, int windowHeight, int clipWidth,
                                               int clipHeight, double position, double length,
                                               int controlWidth);

// Addresses the players may open: local paths and file addresses, and http, https, rtsp,
// rtmp and mms streams. Anything else with "://" (libmpv's own protocols such as "lavfi://" or
// "fd://") is refused.
bool IsPlayableAddress(std::string_view entry);

}  // namespace vexil
