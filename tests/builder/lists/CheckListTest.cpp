// The builder's list editing rules: duplicates, moving and removing the current item, the
// stored form, channel marks and presets, the page preview address, dropped extensions.
#include <gtest/gtest.h>

#include "builder/lists/CheckList.h"
#include "platform/IniFile.h"
#include "support/TempFolder.h"

namespace vexil {
namespace {

// Every item starts ticked; current is taken as given, -1 included.
CheckList listOf(std::initializer_list<const char*> texts, int current) {
    CheckList list;
    for (const char* t : texts) list.items.push_back({t, true});
    list.current = current;
    return list;
}

std::vector<std::string> texts(const CheckList& list) {
    std::vector<std::string> out;
    for (const ListItem& item : list.items) out.push_back(item.text);
    return out;
}

// A match ignores letter case across the whole path: it adds nothing, returns false and moves
// current to the match. A new text is appended ticked and becomes current.
TEST(CheckList, DuplicatesAreFoundWithoutLetterCaseAndBecomeCurrent) {
    CheckList list = listOf({"/p/A.jpg", "/p/b.jpg"}, 1);
    EXPECT_FALSE(AddUnlessPresent(list, "/P/a.JPG"));
    EXPECT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.current, 0);
    EXPECT_TRUE(AddUnlessPresent(list, "/p/c.jpg"));
    EXPECT_EQ(texts(list), (std::vector<std::string>{"/p/A.jpg", "/p/b.jpg", "/p/c.jpg"}));
    EXPECT_EQ(list.current, 2);
    EXPECT_TRUE(list.items[2].checked);
}

// Each move swaps the current item with its neighbour, and current follows it. At either end, or
// with no current item (-1), nothing moves and false is returned.
TEST(CheckList, MovingKeepsTheItemCurrentAndStopsAtTheEnds) {
    CheckList list = listOf({"a", "b", "c"}, 0);
    EXPECT_FALSE(MoveCurrentUp(list));
    EXPECT_TRUE(MoveCurrentDown(list));
    EXPECT_EQ(texts(list), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(list.current, 1);
    // From b, a, c with current 1, this move reaches the end: b, c, a with current 2, and one more
    // move fails.
    EXPECT_TRUE(MoveCurrentDown(list));
    EXPECT_FALSE(MoveCurrentDown(list));
    EXPECT_EQ(texts(list), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_TRUE(MoveCurrentUp(list));
    EXPECT_EQ(list.current, 1);
    list.current = -1;
    EXPECT_FALSE(MoveCurrentUp(list));
    EXPECT_FALSE(MoveCurrentDown(list));
}

// After a removal, the item that slid into the same index becomes current. If the removed item was
// last, the one before it becomes current; with the list empty, current is -1 and removing then
// fails.
TEST(CheckList, RemovingPicksTheNextThenThePreviousThenNone) {
    CheckList list = listOf({"a", "b", "c"}, 1);
    EXPECT_TRUE(RemoveCurrent(list));
    EXPECT_EQ(texts(list), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(list.current, 1);  // "c" moved into its place
    EXPECT_TRUE(RemoveCurrent(list));
    EXPECT_EQ(list.current, 0);  // the last went: the one before
    EXPECT_TRUE(RemoveCurrent(list));
    EXPECT_EQ(list.current, -1);
    EXPECT_FALSE(RemoveCurrent(list));
}

TEST(CheckList, ReadsTheStoredSectionInFileOrderWithTicks) {
    test::TempFolder dir;
    // Stored keys keep their ** as written. A value of 0 unticks an item, while 1 or no value
    // ticks it, and current starts at the first item or at -1 for an empty section.
    const auto file = dir.write("s.002",
                                "[Video]\nhttp://x/a**b=1\n/c/clip.avi=0\nrtsp://y/s=\n"
                                "[Pictures]\n");
    const IniFile ini(file);
    const CheckList video = ReadCheckList(ini, ListKind::Video);
    ASSERT_EQ(video.items.size(), 3u);
    EXPECT_EQ(video.items[0].text, "http://x/a**b");  // shown as stored
    EXPECT_TRUE(video.items[0].checked);
    EXPECT_FALSE(video.items[1].checked);
    EXPECT_TRUE(video.items[2].checked);  // no value counts as ticked
    EXPECT_EQ(video.current, 0);
    EXPECT_EQ(ReadCheckList(ini, ListKind::Pictures).current, -1);
}

TEST(CheckList, ChannelsAreMarkedWithTheirEqualsSignsStoredAsStars) {
    test::TempFolder dir;
    IniFile ini(dir / "s.002");
    // Kind 1 marks under RealVideo, 2 under MediaVideo and 3 under QuickVideo, with each = in the
    // address stored as **. Kind 0 writes nothing, hence three sections.
    MarkChannel(ini, 1, "http://tv/live?id=7&q=hi");
    MarkChannel(ini, 3, "rtsp://cam/x");
    MarkChannel(ini, 2, "mms://m/y");
    MarkChannel(ini, 0, "http://none/");
    EXPECT_TRUE(ini.readBool("RealVideo", "http://tv/live?id**7&q**hi", false));
    EXPECT_TRUE(ini.readBool("QuickVideo", "rtsp://cam/x", false));
    EXPECT_TRUE(ini.readBool("MediaVideo", "mms://m/y", false));
    EXPECT_EQ(ini.sections().size(), 3u);

    const auto channels = dir.write("channels.txt",
                                    "[RealPlayer]\nNews=rtsp://news/live\nSport=rtsp://s/1\n"
                                    "[QuickPlayer]\nCam=http://cam/q\n");
    const IniFile presets(channels);
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // Presets come in file order from the section a kind reads: 1 takes RealPlayer and 3 takes
    // QuickPlayer, while 2 and 4 find none in this file.
    EXPECT_EQ(PresetChannels(presets, 1),
              (Pairs{{"News", "rtsp://news/live"}, {"Sport", "rtsp://s/1"}}));
    EXPECT_EQ(PresetChannels(presets, 2), Pairs{});
    EXPECT_EQ(PresetChannels(presets, 3), (Pairs{{"Cam", "http://cam/q"}}));
    EXPECT_EQ(PresetChannels(presets, 4), Pairs{});
}

TEST(CheckList, SmallRules) {
    struct Preview {
        const char* item;
        const char* address;
    };
    for (const Preview& p :
         std::initializer_list<Preview>{{"(URL) www.example.org", "http://www.example.org"},
                                        {"(URL) https://example.org/a", "https://example.org/a"},
                                        {"(File) /home/u/page.html", "/home/u/page.html"},
                                        {"(File) C:\\pages\\a.htm", "C:\\pages\\a.htm"},
                                        {"(Favorites) /home/u/Favorites/", "/home/u/Favorites/"},
                                        {"(Resource) /home/u/applet.class", "/home/u/applet.class"},
                                        {"example.org", "http://example.org"}})
        EXPECT_EQ(WebPreviewAddress(p.item), p.address) << p.item;

    // Every picture and piece of music the saver shows or plays; nothing it cannot (no
    // Windows metafiles: no loader reads them).
    for (const char* name : {"/a/b.JPG", "/a/b.jpeg", "/a/b.gif", "/a/b.bmp", "b.ico", "/a/b.png",
                             "/a/b.WebP", "/a/b.tif", "/a/b.tiff", "/a/b.svg"})
        EXPECT_TRUE(DroppedFileAccepted(ListKind::Pictures, name)) << name;
    // The extension is taken from the file name only and compared without letter case, so /a.jpg/b
    // and the dotless /a/jpg are refused.
    for (const char* name :
         {"/a/b.wmf", "/a/b.emf", "/a/b.txt", "/a.jpg/b", "/a/jpg", "/a/b.mp3", "/a/b.mp4"})
        EXPECT_FALSE(DroppedFileAccepted(ListKind::Pictures, name)) << name;
    for (const char* name : {"/m/a.MP3", "/m/a.wav", "/m/a.mid", "/m/a.wma", "/m/a.ogg",
                             "/m/a.flac", "/m/a.m4a", "/m/a.opus"})
        EXPECT_TRUE(DroppedFileAccepted(ListKind::Music, name)) << name;
    for (const char* name : {"/m/a.jpg", "/m/a.txt", "/m/a.mkv"})
        EXPECT_FALSE(DroppedFileAccepted(ListKind::Music, name)) << name;
    // The web list accepts no dropped file, HTML included.
    EXPECT_FALSE(DroppedFileAccepted(ListKind::Web, "/w/a.html"));

    // A 14-character address checked against 15 is refused, while texts whose length matches the
    // count, 15 or 4, pass.
    EXPECT_FALSE(UrlEntryAccepted("http://a.b/c.s", 15));  // 14 characters
    EXPECT_TRUE(UrlEntryAccepted("http://a.b/c.sw", 15));
    EXPECT_TRUE(UrlEntryAccepted("a.bc", 4));
    // The folder keeps its trailing slash; a bare name has no folder, so the result is empty.
    EXPECT_EQ(FolderOfFile("/home/u/pics/a.jpg"), "/home/u/pics/");
    EXPECT_EQ(FolderOfFile("a.jpg"), "");
    // A folder item ends in exactly one slash, added only when missing.
    EXPECT_EQ(FolderItem("/home/u/pics"), "/home/u/pics/");
    EXPECT_EQ(FolderItem("/home/u/pics/"), "/home/u/pics/");
}

}  // namespace
}  // namespace vexil
