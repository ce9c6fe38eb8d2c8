// The MIDI side of the media player without sound: which files reach the synthesizer,
// and which sound font it takes.

#include <gtest/gtest.h>

#include "MidiBytes.h"
#include "saver/music/MidiFile.h"
#include "saver/music/MidiPlayer.h"
#include "saver/music/PumpedEventLoop.h"
#include "support/TempFolder.h"

namespace vexil {
namespace {

namespace fs = std::filesystem;
using test::MidiChunk;
using test::MidiHeader;
using test::MidiNotes;

TEST(MidiFileTest, OnlyWholeFilesOfPlayableFormatsPass) {
    const std::string notes = MidiNotes(3, 100);
    // The header chunk takes 14 bytes (4 type, 4 length, 6 body), so the rest is the MTrk chunk
    // alone.
    const std::string track = notes.substr(14);
    struct Case {
        const char* what;
        std::string bytes;
        bool playable;
    } cases[] = {
        {"three notes", notes, true},
        {"format 1, two tracks", MidiHeader(1, 2, 96) + track + track, true},
        {"a chunk of another kind is skipped",
         MidiHeader(0, 1, 96) + MidiChunk("XFIH", "ab") + track, true},
        {"empty", "", false},
        {"not MIDI", std::string("RIFF") + std::string(40, '\0'), false},
        {"header only", MidiHeader(0, 1, 96), false},
        {"track cut short", notes.substr(0, notes.size() - 3), false},
        {"track length past the end", MidiHeader(0, 1, 96) + "MTrk\xff\xff\xff\xf0", false},
        {"chunk header cut short", notes + "MTr", false},
        {"format 2", MidiHeader(2, 1, 96) + track, false},
        {"SMPTE timing", MidiHeader(0, 1, 0xe728) + track, false},
        {"zero division", MidiHeader(0, 1, 0) + track, false},
        {"header length past the end", std::string("MThd\x7f\xff\xff\xff", 8) + notes, false},
    };
    // A file passes only if its header and every chunk fit in the bytes given, the format is 0 or
    // 1, and the division counts ticks per beat and is not zero.
    for (const Case& c : cases) EXPECT_EQ(IsPlayableMidiFile(c.bytes), c.playable) << c.what;
}

// Only the first bytes decide: a file named .dat passes, and a .mid file with other contents
// fails.
TEST(MidiFileTest, RecognisedByItsFirstBytesWhateverTheName) {
    test::TempFolder folder;
    EXPECT_TRUE(StartsLikeMidiFile(folder.write("song.dat", MidiNotes(1, 10))));
    EXPECT_FALSE(StartsLikeMidiFile(folder.write("song.mid", "RIFF....WAVE")));
    // Three bytes are too few to hold the marker.
    EXPECT_FALSE(StartsLikeMidiFile(folder.write("short.mid", "MTh")));
    EXPECT_FALSE(StartsLikeMidiFile(folder / "missing.mid"));
    // A folder is refused like a missing file.
    EXPECT_FALSE(StartsLikeMidiFile(folder.path()));  // a folder
}

TEST(MidiSoundFontTest, FirstReadableFontWins) {
    test::TempFolder folder;
    const fs::path font = folder.write("fonts/good.sf2", "RIFF");
    const fs::path other = folder.write("fonts/other.sf2", "RIFF");
    const fs::path dangling = folder / "fonts/default-GM.sf2";
    // The link points to a file that is never written, so it exists as a name but cannot be read.
    fs::create_symlink(folder / "fonts/removed.sf2", dangling);
    const fs::path missing = folder / "fonts/missing.sf2";

    // Candidates are tried in order; the dangling link and the missing file are skipped, so
    // good.sf2 wins even though other.sf2 follows it.
    EXPECT_EQ(FindMidiSoundFont({dangling, missing, font, other}), font);
    EXPECT_EQ(FindMidiSoundFont({other, font}), other);
    // When no candidate is a readable file, the result is an empty path; a folder does not count.
    EXPECT_EQ(FindMidiSoundFont({missing, folder.path() / "fonts"}), fs::path());
    EXPECT_EQ(FindMidiSoundFont({}), fs::path());
}

// Depends on the machine: it passes only when one of the standard candidates is installed.
TEST(MidiSoundFontTest, ThisSystemHasAGeneralMidiFont) {
    EXPECT_FALSE(FindMidiSoundFont(MidiSoundFontCandidates()).empty())
        << "install a General MIDI sound font (timgm6mb-soundfont)";
}

TEST(MidiPlayerTest, RefusesAMissingOrBrokenSoundFont) {
    test::TempFolder folder;
    PumpedEventLoop loop;
    // An empty path, a missing file and 5000 bytes that are no sound font all make the constructor
    // throw MidiPlayerError.
    EXPECT_THROW(MidiPlayer(loop, fs::path()), MidiPlayerError);
    EXPECT_THROW(MidiPlayer(loop, folder / "missing.sf2"), MidiPlayerError);
    EXPECT_THROW(MidiPlayer(loop, folder.write("bad.sf2", std::string(5000, 'x'))),
                 MidiPlayerError);
}

}  // namespace
}  // namespace vexil
