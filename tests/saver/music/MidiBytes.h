#pragma once
// Standard MIDI Files for the music tests, written in memory: one track of notes played
// one after another at the default tempo (120 beats a minute) with 500 ticks a beat, so
// that one tick is one millisecond.

#include <string>
#include <vector>

namespace vexil::test {

inline void AppendVariableLength(std::string& out, unsigned value) {
    std::string bytes(1, char(value & 0x7f));
    while (value >>= 7) bytes.insert(bytes.begin(), char(0x80 | (value & 0x7f)));
    out += bytes;
}

inline void AppendBigEndian(std::string& out, unsigned value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out += char((value >> (8 * i)) & 0xff);
}

inline std::string MidiChunk(const char* type, const std::string& body) {
    std::string chunk(type, 4);
    AppendBigEndian(chunk, unsigned(body.size()), 4);
    return chunk + body;
}

inline std::string MidiHeader(unsigned format, unsigned tracks, unsigned division) {
    std::string body;
    AppendBigEndian(body, format, 2);
    AppendBigEndian(body, tracks, 2);
    AppendBigEndian(body, division, 2);
    return MidiChunk("MThd", body);
}

// `notes` notes of `noteMs` each on a piano: the file lasts notes * noteMs.
inline std::string MidiNotes(int notes, unsigned noteMs) {
    std::string track = {0, char(0xc0), 0};  // program change: piano
    for (int i = 0; i < notes; ++i) {
        const char key = char(60 + 4 * i % 24);
        track += {0, char(0x90), key, 100};
        AppendVariableLength(track, noteMs);
        track += {char(0x80), key, 0};
    }
    track += {0, char(0xff), 0x2f, 0};  // end of track
    return MidiHeader(0, 1, 500) + MidiChunk("MTrk", track);
}

}  // namespace vexil::test
