#pragma once
// The effect number space and the effect table.
//
// An effect number (TShowStyle) is 0..150: 0 means no transition effect, 1..150 name
// the entries of EffectTable (entry n at index n - 1). Each entry has a Name, a Kind
// that says how its result reaches the screen, and a routine Proc that computes one
// frame from an EffectContext:
//
//   RectCopy  (1..57)             fills ctx.pairs with (destination, source) pairs; the
//                                 frame copies them in order, invalidating all but the
//                                 last, whose destination is the changed rectangle
//   Region    (58..117, 123..127) leaves the visible area in ctx.region (left empty:
//                                 nothing is drawn); the frame draws the picture through it
//   Pixel     (118..122)          writes ctx.screen itself
//   Procedure (128..150)          draws into ctx.screen itself, leaving ctx.rect whole
//
// Routines run only for progress 1..99; progress 0 draws nothing and 100 the whole
// picture without calling them. Pixel and procedure routines that write less than the
// whole frame may replace ctx.dirty (initially the whole frame) by the region they
// wrote, so that the next frame restores only that. Routines keep no state between
// calls and draw random numbers only from vexil::Random.
//
// Rectangle-copy and region routines only compute: they may run before the old screen
// has been restored (FrameComposer::composeFrame plans a frame first, so as not to
// restore what it is about to cover), so they must not read or write ctx.screen.

#include <array>
#include <cstdint>
#include <functional>

#include "transition/core/Bitmap.h"
#include "transition/core/Geometry.h"
#include "transition/core/Region.h"

namespace vexil {

using TShowStyle = uint8_t;
constexpr int kEffectCount = 150;

enum class EffectKind : uint8_t { RectCopy, Region, Pixel, Procedure };

// The geometry every effect of a frame shares. W, H: picture size; P: progress; ex, ey:
// the extents (0 at P 0, W and H at P 100, the longer side exactly P percent); S: the
// step width in pixels; hx, hy, mx, my: halves of the extents and of the size.
struct FrameGeometry {
    int W = 0, H = 0, P = 0, step = 0;
    int ex = 0, ey = 0, S = 0;
    int hx = 0, hy = 0, mx = 0, my = 0;
};

FrameGeometry ComputeFrameGeometry(int width, int height, int progress, int step);

enum class Mirror : uint8_t { None, Horizontal, Vertical };

struct CopyPair {
    Rect dst, src;
    Mirror mirror = Mirror::None;
    friend bool operator==(const CopyPair&, const CopyPair&) = default;
};

// The pairs of one rectangle-copy frame (at most four).
class PairList {
  public:
    static constexpr int kCapacity = 4;
    void clear() { count_ = 0; }
    void add(const Rect& dst, const Rect& src, Mirror m = Mirror::None) {
        if (count_ < kCapacity) pairs_[count_++] = {dst, src, m};
    }
    void add(const Rect& same) { add(same, same); }
    int size() const { return count_; }
    const CopyPair& operator[](int i) const { return pairs_[size_t(i)]; }
    CopyPair& operator[](int i) { return pairs_[size_t(i)]; }
    const CopyPair* begin() const { return pairs_.data(); }
    const CopyPair* end() const { return pairs_.data() + count_; }

  private:
    std::array<CopyPair, kCapacity> pairs_{};
    int count_ = 0;
};

// Per-frame working storage, kept by the caller between frames so that steady-state
// frames allocate nothing.
struct EffectScratch {
    Region region;          // region effects' result
    Region dirty;           // what the last frame wrote
    Region spare;           // free for routines (intersections, temporaries)
    RegionBuilder builder;  // free for routines
};

struct EffectContext {
    FrameGeometry g;
    Bitmap& screen;         // holds the old screen on entry
    const Bitmap& picture;  // the new picture, same size
    PairList pairs;
    Region& region;
    Region& dirty;
    Region& spare;
    RegionBuilder& builder;
    Rect rect;  // the frame rectangle (0, 0, W, H)
    // For effects that write the whole frame (blendsWholeFrame): where to read the old screen when
    // `screen` was not restored first (null: `screen` holds it).
    const Bitmap* oldScreen = nullptr;
};

using EffectProc = void (*)(EffectContext&);

struct TEffect {
    const char* Name;
    EffectKind Kind;
    EffectProc Proc;
    // A pixel or procedure effect that writes every pixel from the old screen and the
    // picture alone: the frame need not restore the old screen before it runs, and hands
    // it over as ctx.oldScreen instead (the cross-fade, the pushes).
    bool blendsWholeFrame = false;
};

extern const std::array<TEffect, kEffectCount> EffectTable;

// The entry of effect number n (1..150).
inline const TEffect& EffectByNumber(int n) {
    return EffectTable[size_t(n - 1)];
}

using InvalidateFn = std::function<void(const Rect&)>;

// Composes one frame: draws the visible part of `picture` onto `screen` (holding the old
// screen) for effect `style` at `progress` and `step`, returns the changed rectangle and
// leaves in scratch.dirty the pixels it wrote. Style 0 draws the whole picture and sets
// `progress` to 100. Styles outside 0..150 draw the whole picture.
Rect EffectFrame(Bitmap& screen, const Bitmap& picture, int style, int& progress, int step,
                 const InvalidateFn& invalidate, EffectScratch& scratch);

// EffectFrame in two halves, so that a caller can learn which pixels a frame will cover
// before anything is drawn (and not restore the old screen there first).
struct FramePlan {
    enum class Action : uint8_t { Nothing, Whole, Pairs, Region, Draw, Blend };
    Action action = Action::Nothing;
    const TEffect* effect = nullptr;
    FrameGeometry g;
    PairList pairs;
};

// Decides what the frame does; runs the routine of rectangle-copy and region effects
// (a region lands in scratch.region). Sets `progress` to 100 for style 0.
void PlanFrame(Bitmap& screen, const Bitmap& picture, int style, int& progress, int step,
               EffectScratch& scratch, FramePlan& plan);
// The pixels the planned frame overwrites whatever the screen holds; empty for effects
// that draw by themselves.
void PlannedCoverage(const FramePlan& plan, const Bitmap& screen, const Bitmap& picture,
                     EffectScratch& scratch, Region& out);
// Draws the planned frame, returns the changed rectangle and leaves scratch.dirty.
// `oldScreen`, when given, is read by blending effects instead of `screen`.
Rect DrawFrame(Bitmap& screen, const Bitmap& picture, const FramePlan& plan,
               const InvalidateFn& invalidate, EffectScratch& scratch,
               const Bitmap* oldScreen = nullptr);

}  // namespace vexil
