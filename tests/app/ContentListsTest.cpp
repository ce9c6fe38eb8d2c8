/*
 * Tests how content lists are read from the settings file and written back. Folder entries expand
 * into picture files, and ticked items whose path is gone are looked for by name in the fixture's
 * install and program folders. The URL, file and resource prefixes are tested, as is the pruning
 * of the video list's companion sections. Each test gets its own temporary folder, and helpers
 * write the settings file into it and build absolute paths.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/ContentLists.h"
#include "platform/IniFile.h"
#include "support/TempFolder.h"

namespace vexil {
namespace {

using test::TempFolder;

struct Lists : ::testing::Test {
    TempFolder dir;
    // The install and program folders where LoadList looks for items whose stored path no longer
    // exists.
    ItemFolders folders{dir / "install", dir / "program"};

    std::vector<std::string> load(ListKind kind, const std::string& section) {
        auto file = dir.write("s.002", section);
        IniFile ini(file);
        // The list starts non-empty, so each expected result also shows that LoadList replaces the
        // list rather than appending to it.
        std::vector<std::string> list{"stale"};
        LoadList(ini, kind, list, folders);
        return list;
    }
    // The absolute path inside the temporary folder, in the same form as the loaded items.
    std::string p(const std::string& relative) { return (dir / relative).string(); }
};

// A phone's folder too: .jpg, .gif and .bmp first, then every other type the saver shows,
// one sorted group per extension.
TEST_F(Lists, FolderItemsExpandToSortedPicturesJpegFirst) {
    // note.txt is not a picture, and neither .svgz nor .heics is among the shown types, so these
    // three are left out.
    for (auto name : {"c.bmp", "A.bmp", "b.BMP", "z.jpg", "Y.JPG", "note.txt", "x.jpeg", "p.png",
                      "IMG_2.HEIC", "img_1.heic", "q.avif", "r.gif", "s.svgz", "t.heics"})
        dir.write("pics/" + std::string(name), "x");
    // Subfolders are not searched, so inner.jpg never appears.
    dir.write("pics/sub/inner.jpg", "x");
    auto list =
        load(ListKind::Pictures, "[Pictures]\n" + p("pics") + "/=1\n" + p("pics") + "/=1\n");
    // Names sort without regard to case within a group (Y.JPG before z.jpg). An extension's
    // spellings such as .heic and .HEIC share one group, while .jpeg is a group of its own after
    // .bmp.
    std::vector<std::string> expected = {
        p("pics/Y.JPG"),      p("pics/z.jpg"),      p("pics/r.gif"),  p("pics/A.bmp"),
        p("pics/b.BMP"),      p("pics/c.bmp"),      p("pics/x.jpeg"), p("pics/p.png"),
        p("pics/img_1.heic"), p("pics/IMG_2.HEIC"), p("pics/q.avif")};
    EXPECT_EQ(list, expected);  // the second copy of the folder adds nothing
}

TEST_F(Lists, NamesThatDifferOnlyInCaseAreTwoPicturesInAFixedOrder) {
    for (auto name : {"img.jpg", "b.jpg", "IMG.jpg", "Img.jpg", "a.JPG"})
        dir.write("pics/" + std::string(name), "x");
    // Names that compare equal without case keep a fixed order among themselves, capitals first:
    // IMG, Img, img.
    std::vector<std::string> expected = {p("pics/a.JPG"), p("pics/b.jpg"), p("pics/IMG.jpg"),
                                         p("pics/Img.jpg"), p("pics/img.jpg")};
    std::vector<std::string> list;
    AddFolderPictures(p("pics") + "/", list);
    EXPECT_EQ(list, expected);
    // An entry already listed is not added again; one in another case is another file.
    list = {p("pics/img.jpg"), p("pics/B.jpg")};
    AddFolderPictures(p("pics") + "/", list);
    // img.jpg is already listed and is not added again, while B.jpg does not stop b.jpg. The new
    // files follow in the folder's order.
    EXPECT_EQ(list,
              (std::vector<std::string>{p("pics/img.jpg"), p("pics/B.jpg"), p("pics/a.JPG"),
                                        p("pics/b.jpg"), p("pics/IMG.jpg"), p("pics/Img.jpg")}));
}

TEST_F(Lists, TicksResolutionAndRewrites) {
    dir.write("pics/here.jpg", "x");
    dir.write("pics/nokey.jpg", "x");
    dir.write("install/sample/moved.jpg", "x");
    dir.write("program/beside.jpg", "x");
    dir.write("off/o.jpg", "x");
    // A ticked item whose path is gone is found by its file name, taken after either kind of
    // slash, in sample/ under the install folder or in the program folder. Only items found on
    // disk are listed.
    auto list =
        load(ListKind::Pictures,
             "[Pictures]\n" + p("pics/here.jpg") +
                 "=1\n"
                 "C:\\Users\\me\\moved.jpg=1\n"  // found by name in sample/
                 "/gone/beside.jpg=\n"           // no value: ticked; found beside the program
                 + p("pics/nokey.jpg") +
                 "\n"                             // no "=": no key, so no item
                 "/gone/nowhere.jpg=1\n"          // skipped
                 + p("off") + "/=0\n"             // unticked folder: none of its pictures
                 + p("pics/here.jpg") + "=0\n");  // duplicates are allowed, but this is unticked
    std::vector<std::string> expected = {p("pics/here.jpg"), p("install/sample/moved.jpg"),
                                         p("program/beside.jpg")};
    EXPECT_EQ(list, expected);
}

TEST_F(Lists, UrlsAndPrefixes) {
    dir.write("web/page.html", "x");
    dir.write("web/style.css", "x");
    dir.write("fav/a.url", "[InternetShortcut]\nURL=http://a.example/\n");
    dir.write("fav/b.url", "[InternetShortcut]\nIconFile=x\n");
    // In a key "**" stands for '='. A (URL) entry is kept if it is a web address or an existing
    // file, and a (File) entry only if its file exists. (Resource) entries are never listed, and a
    // (Favorites) folder gives the URL of each shortcut that has one.
    auto web = load(ListKind::Web,
                    "[Web]\n(URL) http://example.org/?id**5=1\n"
                    "(URL) " +
                        p("web/page.html") +
                        "=1\n"
                        "(URL) " +
                        p("web/missing.html") +
                        "=1\n"
                        "(File) " +
                        p("web/page.html") +
                        "=1\n"
                        "(Resource) " +
                        p("web/style.css") +
                        "=1\n"
                        "(Resource) " +
                        p("web/gone.css") +
                        "=1\n"
                        "(Favorites) " +
                        p("fav") + "/=1\n");
    // The prefixes are stripped from every listed item, and b.url, which has no URL, adds nothing.
    std::vector<std::string> expected = {"http://example.org/?id=5", p("web/page.html"),
                                         p("web/page.html"), "http://a.example/"};
    EXPECT_EQ(web, expected);

    dir.write("flash/data.txt", "x");
    // The Flash list leaves out (External) entries even when their file exists.
    auto flash = load(ListKind::Flash, "[Flash]\n(External) " + p("flash/data.txt") +
                                           "=1\nhttp://x.example/m.swf=1\n");
    EXPECT_EQ(flash, std::vector<std::string>{"http://x.example/m.swf"});
}

TEST_F(Lists, StripPrefixAndEffectKey) {
    // With false only the stripped copy is returned. With true the item itself is also changed. A
    // prefix counts only at the start of the item.
    std::string item = "(File) /a/b.htm";
    EXPECT_EQ(StripPrefix(item, kFilePrefix, false), "/a/b.htm");
    EXPECT_EQ(item, "(File) /a/b.htm");
    EXPECT_EQ(StripPrefix(item, kFilePrefix, true), "/a/b.htm");
    EXPECT_EQ(item, "/a/b.htm");
    std::string other = "x(File) y";
    EXPECT_EQ(StripPrefix(other, kFilePrefix, true), "x(File) y");

    // The key is the file name without its folder, with square brackets removed.
    EXPECT_EQ(EffectKey("/home/me/[best] shot.jpg"), "best shot.jpg");
    EXPECT_EQ(EffectKey("C:\\pics\\a[1].JPG"), "a1.JPG");
}

TEST_F(Lists, ShuffleIsAPermutation) {
    std::vector<std::string> empty;
    ShuffleList(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<std::string> one{"a"};
    ShuffleList(one);
    EXPECT_EQ(one, std::vector<std::string>{"a"});
    std::vector<std::string> many;
    for (int i = 0; i < 50; ++i) many.push_back(std::to_string(i));
    auto shuffled = many;
    ShuffleList(shuffled);
    // Fifty items left in their old order count as a failed shuffle. Sorting both lists then
    // checks that nothing was lost or added.
    EXPECT_NE(shuffled, many);
    std::sort(shuffled.begin(), shuffled.end());
    std::sort(many.begin(), many.end());
    EXPECT_EQ(shuffled, many);
}

TEST_F(Lists, WritingTheVideoListPrunesCompanionKeys) {
    auto file = dir.write("s.002",
                          "[Video]\nold.avi=1\n[RealVideo]\nkeep.rm=1\nold.avi=1\n"
                          "[QuickVideo]\nhttp://q.example/?a**1=1\ngone.mov=1\n");
    IniFile ini(file);
    // Keys are written in list order with '=' escaped as "**", and an unticked item is kept with a
    // false value.
    WriteList(ini, ListKind::Video,
              {{"keep.rm", true}, {"http://q.example/?a=1", false}, {"new.mpg", true}});
    EXPECT_EQ(ini.sectionKeys("Video"),
              (std::vector<std::string>{"keep.rm", "http://q.example/?a**1", "new.mpg"}));
    EXPECT_FALSE(ini.readBool("Video", "http://q.example/?a**1", true));
    // RealVideo and QuickVideo keep only keys still in the new list, so old.avi and gone.mov are
    // removed.
    EXPECT_EQ(ini.sectionKeys("RealVideo"), std::vector<std::string>{"keep.rm"});
    EXPECT_EQ(ini.sectionKeys("QuickVideo"), std::vector<std::string>{"http://q.example/?a**1"});
}

// The install folder's file is used whenever it exists, and also when neither exists. The program
// folder's file is used only when it alone exists.
TEST_F(Lists, ChannelListFileLocation) {
    EXPECT_EQ(ChannelListFile(folders), dir / "install" / "channels.txt");
    dir.write("program/channels.txt", "");
    EXPECT_EQ(ChannelListFile(folders), dir / "program" / "channels.txt");
    dir.write("install/channels.txt", "");
    EXPECT_EQ(ChannelListFile(folders), dir / "install" / "channels.txt");
}

}  // namespace
}  // namespace vexil
