#pragma once
// A tiny SWF writer for the tests: an uncompressed movie of one colour, `frames` frames at
// `frameRate` frames per second: the header, SetBackgroundColor, a rectangle over the
// whole stage in the same colour (the player's own background colour overrides the
// movie's, as the Flash control's does), one ShowFrame per frame and End. Such a movie
// loops when it reaches its last frame. SwfLook varies it: frames that alternate between
// two colours, a stop action on the last frame (the movie then stays on it), and actions
// run on the first frame.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace vexil::test {

// Bit fields as SWF packs them: most significant bit first, padded to whole bytes.
class SwfBits {
  public:
    void put(int64_t value, int bits) {
        for (int i = bits - 1; i >= 0; --i) {
            byte_ = uint8_t((byte_ << 1) | ((uint64_t(value) >> i) & 1));
            if (++count_ == 8) flush();
        }
    }
    std::string bytes() {
        if (count_) put(0, 8 - count_);
        return out_;
    }

  private:
    void flush() {
        out_.push_back(char(byte_));
        byte_ = 0;
        count_ = 0;
    }
    std::string out_;
    uint8_t byte_ = 0;
    int count_ = 0;
};

inline std::string SwfRect(int64_t width, int64_t height) {
    SwfBits bits;
    bits.put(16, 5);
    for (int64_t v : {int64_t(0), width, int64_t(0), height}) bits.put(v, 16);
    return bits.bytes();
}

struct SwfLook {
    bool alternate = false;  // odd frames show `second`
    uint32_t second = 0xFFFFFF;
    bool stopAtEnd = false;
    std::string firstFrameActions;  // AVM1 action records, without the closing 0
};

// AVM1 actions that play `url` through a NetStream, as a movie that streams external video:
//   nc = new NetConnection(); nc.connect(null);
//   ns = new NetStream(nc); ns.play(url);
inline std::string SwfStreamVideoActions(const std::string& url) {
    std::string actions;
    auto push = [&](const std::string& items) {
        actions += '\x96';
        actions += char(items.size() & 0xFF);
        actions += char(items.size() >> 8);
        actions += items;
    };
    auto text = [](const std::string& value) { return '\0' + value + '\0'; };
    auto number = [](uint8_t value) {
        return std::string("\x07", 1) + char(value) + '\0' + '\0' + '\0';
    };
    const std::string null("\x02", 1);
    const char getVariable = '\x1C', setVariable = '\x1D', newObject = '\x40', callMethod = '\x52',
               pop = '\x17';
    push(text("nc") + number(0) + text("NetConnection"));
    actions += newObject;
    actions += setVariable;
    push(null + number(1) + text("nc"));
    actions += getVariable;
    push(text("connect"));
    actions += callMethod;
    actions += pop;
    push(text("ns") + text("nc"));
    actions += getVariable;
    push(number(1) + text("NetStream"));
    actions += newObject;
    actions += setVariable;
    push(text(url) + number(1) + text("ns"));
    actions += getVariable;
    push(text("play"));
    actions += callMethod;
    actions += pop;
    return actions;
}

inline std::string SwfMovie(uint32_t rgb, int frames, double frameRate, int width = 320,
                            int height = 240, const SwfLook& look = {}) {
    const int64_t w = int64_t(width) * 20, h = int64_t(height) * 20;  // twips
    std::string body;
    auto u8 = [](std::string& to, unsigned v) { to.push_back(char(v & 0xFF)); };
    auto u16 = [&](std::string& to, unsigned v) {
        u8(to, v);
        u8(to, v >> 8);
    };
    auto rgbBytes = [&](std::string& to, uint32_t colour) {
        u8(to, colour >> 16);
        u8(to, colour >> 8);
        u8(to, colour);
    };
    auto tag = [&](unsigned code, const std::string& data) {
        if (data.size() < 63) {
            u16(body, (code << 6) | unsigned(data.size()));
        } else {
            u16(body, (code << 6) | 63);
            for (int i = 0; i < 4; ++i) u8(body, unsigned(data.size() >> (8 * i)));
        }
        body += data;
    };

    body += SwfRect(w, h);
    u16(body, unsigned(frameRate * 256.0 + 0.5));  // 8.8 fixed point
    u16(body, unsigned(frames));

    std::string background;
    rgbBytes(background, rgb);
    tag(9, background);  // SetBackgroundColor

    // DefineShape `id`: the stage-sized rectangle in `colour`.
    auto defineShape = [&](unsigned id, uint32_t colour) {
        std::string shape;
        u16(shape, id);
        shape += SwfRect(w, h);
        u8(shape, 1);  // one fill style: solid
        u8(shape, 0x00);
        rgbBytes(shape, colour);
        u8(shape, 0);     // no line styles
        u8(shape, 0x10);  // one fill bit, no line bits
        SwfBits edges;
        edges.put(0b000101, 6);  // style change: fill style 1, move to
        edges.put(1, 5);
        edges.put(0, 1);
        edges.put(0, 1);
        edges.put(1, 1);
        auto edge = [&](bool vertical, int64_t delta) {
            edges.put(0b11, 2);  // straight edge
            edges.put(16 - 2, 4);
            edges.put(0, 1);  // horizontal or vertical
            edges.put(vertical ? 1 : 0, 1);
            edges.put(delta, 16);
        };
        edge(false, w);
        edge(true, h);
        edge(false, -w);
        edge(true, -h);
        edges.put(0, 6);  // end of shape
        shape += edges.bytes();
        tag(2, shape);
    };
    defineShape(1, rgb);
    if (look.alternate) defineShape(2, look.second);

    // PlaceObject2: character `id` at depth 1, replacing the one there after the first.
    auto place = [&](unsigned id, bool replace) {
        std::string data;
        u8(data, replace ? 0x03 : 0x02);
        u16(data, 1);
        u16(data, id);
        tag(26, data);
    };
    place(1, false);
    if (!look.firstFrameActions.empty()) tag(12, look.firstFrameActions + '\0');  // DoAction
    for (int i = 0; i < frames; ++i) {
        if (look.alternate && i > 0) place(1 + unsigned(i % 2), true);
        if (look.stopAtEnd && i == frames - 1) tag(12, std::string("\x07\x00", 2));  // stop
        tag(1, {});                                                                  // ShowFrame
    }
    tag(0, {});  // End

    std::string movie = "FWS";
    movie.push_back(char(6));  // version
    const uint32_t length = uint32_t(8 + body.size());
    for (int i = 0; i < 4; ++i) movie.push_back(char((length >> (8 * i)) & 0xFF));
    return movie + body;
}

inline void WriteSwf(const std::filesystem::path& file, uint32_t rgb, int frames, double frameRate,
                     const SwfLook& look = {}) {
    std::ofstream(file, std::ios::binary) << SwfMovie(rgb, frames, frameRate, 320, 240, look);
}

}  // namespace vexil::test
