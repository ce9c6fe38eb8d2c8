/*
 * Turns vexil-render's arguments into RenderOptions. Every option but --list takes the next
 * argument as its value. That value is checked by an integer, size or picture-source parser, each
 * with its own range. The first bad value or unknown option ends parsing with a message. After the
 * loop, the step is clamped and the required combinations are checked; --list skips both.
 */
#include "RenderOptions.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace vexil::render {

const char* const kUsage =
    "usage: vexil-render --style N --progress P [--step S] [--size WxH]\n"
    "                    [--old FILE|#RRGGBB] [--new FILE|#RRGGBB] [--seed N]\n"
    "                    [--out FILE.png|.bmp|.ppm] [--time N]\n"
    "       vexil-render --list\n"
    "Composes one transition frame: the old screen with effect N (0..150) drawn at\n"
    "progress P (0..100). --size defaults to the size of the --new (else --old) file;\n"
    "files of another size are stretched to it. Defaults: --step 4, --old #000000,\n"
    "--new #FFFFFF, --seed 0. --time N composes the frame N times, each after the frame\n"
    "one step earlier as in a running transition, and prints the median frame time\n"
    "against the median memcpy of one frame (ratio), for the composed frame and for\n"
    "restore followed by the effect (two_step_ratio).\n";

namespace {

// The upper bound for each of the two sides given to --size, in pixels.
constexpr int kMaxSide = 16384;

// from_chars must consume the whole string, so "12a", "" and "+5" fail; out is written only when
// the value is in range.
bool parseInt(const std::string& s, int lo, int hi, int& out) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

bool parseSize(const std::string& s, int& w, int& h) {
    // The first x or X splits: "640x480" gives 640 and 480, while "640x" fails because the empty
    // height does not parse.
    auto x = s.find_first_of("xX");
    return x != std::string::npos && parseInt(s.substr(0, x), 1, kMaxSide, w) &&
           parseInt(s.substr(x + 1), 1, kMaxSide, h);
}

bool parseSource(const std::string& s, PictureSource& out) {
    if (s.empty()) return false;
    // Anything not starting with '#' is taken as a file name unchecked; ReadPictureFile reports a
    // bad one later.
    if (s[0] != '#') {
        out = {s, std::nullopt};
        return true;
    }
    // Exactly six hex digits: "#FF8000" gives v 0xFF8000, and the shifts with uint8_t truncation
    // give red 0xFF, green 0x80, blue 0x00.
    if (s.size() != 7) return false;
    unsigned v = 0;
    auto [end, ec] = std::from_chars(s.data() + 1, s.data() + 7, v, 16);
    if (ec != std::errc() || end != s.data() + 7) return false;
    out = {{}, MakeColor(uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v))};
    return true;
}

}  // namespace

std::optional<RenderOptions> ParseRenderOptions(const std::vector<std::string>& args,
                                                std::string& error) {
    RenderOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--list") {
            o.list = true;
            continue;
        }
        // Checked before reading the value, so a lone "--style" at the end reports a missing value
        // instead of reading past args.
        if (i + 1 >= args.size()) {
            error = "missing value for " + a;
            return std::nullopt;
        }
        const std::string& v = args[++i];
        // --seed passes through a non-negative int, so seeds stop at INT32_MAX although the field
        // is uint32_t.
        int seed = 0;
        // An unknown option writes error itself while yielding false; other failures leave error
        // empty for the generic bad-value message below.
        bool ok = a == "--style"      ? parseInt(v, 0, 150, o.style)
                  : a == "--progress" ? parseInt(v, 0, 100, o.progress)
                  : a == "--step"     ? parseInt(v, 0, 65535, o.step)
                  : a == "--size"     ? parseSize(v, o.width, o.height)
                  : a == "--old"      ? parseSource(v, o.oldScreen)
                  : a == "--new"      ? parseSource(v, o.newPicture)
                  : a == "--seed"
                      ? (parseInt(v, 0, INT32_MAX, seed) && (o.seed = uint32_t(seed), true))
                  : a == "--out"  ? (o.out = v, !v.empty())
                  : a == "--time" ? parseInt(v, 1, 1000000, o.times)
                                  : (error = "unknown option " + a, false);
        if (!ok) {
            if (error.empty()) error = "bad value for " + a + ": " + v;
            return std::nullopt;
        }
    }
    // --list returns at once, with no step clamp and no required-option checks.
    if (o.list) return o;
    // The component's Step: 0 means 1, above 100 means 100.
    o.step = std::clamp(o.step, 1, 100);
    // style and progress stay -1 unless given, since that default lies outside both parsers'
    // ranges.
    if (o.style < 0 || o.progress < 0)
        error = "--style and --progress are required";
    else if (o.out.empty() && o.times == 0)
        error = "nothing to do: give --out or --time";
    else if (o.width == 0 && o.newPicture.color && o.oldScreen.color)
        error = "--size is required when both pictures are colours";
    if (!error.empty()) return std::nullopt;
    return o;
}

}  // namespace vexil::render
