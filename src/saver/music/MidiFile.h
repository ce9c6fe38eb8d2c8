#pragma once
// Recognising Standard MIDI Files before they reach the synthesizer: the media player
// sends a file to the MIDI player when it starts like one, and the MIDI player refuses
// one whose chunks do not fit the file, so that a broken file fails at open time like
// any other file the media player cannot play.

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace vexil {

// Largest MIDI file the player reads (real ones are a few hundred kilobytes at most).
inline constexpr std::uintmax_t kMaxMidiFileBytes = 16u << 20;

// True when the file begins with a MIDI header chunk ("MThd"). No error reaches the
// caller: an unreadable file is not a MIDI file.
bool StartsLikeMidiFile(const std::filesystem::path& file);

// True for a format 0 or 1 file with metrical timing whose header and track chunks all
// lie inside `bytes`, with at least one track.
bool IsPlayableMidiFile(std::string_view bytes);

}  // namespace vexil
