// MIDI files as the music player takes them: the media player's "starts like a MIDI
// file" test on the file, the MIDI player's check of its chunks, and for a file that
// passes, FluidSynth's file player loading it from memory as the MIDI player hands it
// over and playing its first blocks (with the player's own settings: the clock is the
// rendered audio). FluidSynth is reached through the player's own lazily loaded entry
// points; no sound font and no sound device are needed to read a file.

#include <fluidsynth.h>

#include <string_view>

#include "Contract.h"
#include "ScratchFile.h"
#include "saver/music/MidiFile.h"

using namespace vexil;

namespace {

fluid_settings_t* settings = nullptr;
fluid_synth_t* synth = nullptr;

void playFirstBlocks(std::string_view bytes) {
    fluid_player_t* player = new_fluid_player(synth);
    fuzz::Require(player != nullptr, "FluidSynth has no file player");
    if (fluid_player_add_mem(player, bytes.data(), bytes.size()) == FLUID_OK &&
        fluid_player_play(player) == FLUID_OK) {
        float left[256], right[256];
        for (int block = 0; block < 4; ++block)
            fluid_synth_write_float(synth, 256, left, 0, 1, right, 0, 1);
    }
    fluid_player_stop(player);
    delete_fluid_player(player);
    fluid_synth_all_sounds_off(synth, -1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
        fluid_set_log_function(level, nullptr, nullptr);
    settings = new_fluid_settings();
    fuzz::Require(settings != nullptr, "FluidSynth is missing");
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    synth = new_fluid_synth(settings);
    fuzz::Require(synth != nullptr, "FluidSynth cannot make a synthesizer");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const bool looksLikeMidi = StartsLikeMidiFile(fuzz::WriteScratchFile("input.mid", data, size));
    fuzz::Require(looksLikeMidi == bytes.starts_with("MThd"), "the MIDI file test is wrong");
    if (!IsPlayableMidiFile(bytes)) return 0;
    fuzz::Require(looksLikeMidi, "a playable file does not start like a MIDI file");
    playFirstBlocks(bytes);
    return 0;
}
