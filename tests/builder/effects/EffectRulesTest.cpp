// The effect catalogue file and the tree rules without any toolkit: reading groups and
// effects in order, the shipped catalogue, the group states, and the texts and sets made
// from the tree; the per-picture dialog's rows, captions and effect keys.
#include <gtest/gtest.h>

#include <set>

#include "builder/effects/EffectCatalogue.h"
#include "builder/effects/EffectNames.h"
#include "builder/effects/EffectNodes.h"
#include "builder/effects/PictureRows.h"
#include "platform/IniFile.h"
#include "support/TempFolder.h"
#include "transition/effects/Effect.h"

namespace vexil {
namespace {

class EffectRulesTest : public test::TempFolderTest {
  protected:
    // Writes the text to file.ini and opens it afresh; a second call replaces ini_, so a reference
    // from an earlier call must not be used after it.
    IniFile& ini(const std::string& text) {
        writeFile(dir() / "file.ini", text);
        ini_ = std::make_unique<IniFile>(dir() / "file.ini");
        return *ini_;
    }
    std::unique_ptr<IniFile> ini_;
};

// Sets one bit per number, so setOf({1, 2, 3}) holds exactly 1, 2 and 3; the numbers passed here
// stay within the set's range of 0 to 151.
EffectSet setOf(std::initializer_list<int> numbers) {
    EffectSet set;
    for (int n : numbers) set.set(size_t(n));
    return set;
}

// Effects keep their key order within a group (Z last before A first). A value that is not wholly
// a number, such as 12abc or an empty one, reads as 59 rather than as its leading digits. A header
// with no keys still makes a group, and a missing file gives no groups.
TEST_F(EffectRulesTest, CatalogueKeepsFileOrderAndReadsNonNumbersAs59) {
    const auto groups = ReadEffectCatalogue(
        ini("[Wipes]\nZ last=3\nA first=1\nbroken=12abc\n[Fades]\nFade=118\nempty=\n[Empty]\n"));
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].name, "Wipes");
    ASSERT_EQ(groups[0].effects.size(), 3u);
    EXPECT_EQ(groups[0].effects[0].name, "Z last");
    EXPECT_EQ(groups[0].effects[0].number, 3);
    EXPECT_EQ(groups[0].effects[1].number, 1);
    EXPECT_EQ(groups[0].effects[2].number, 59);
    EXPECT_EQ(groups[1].effects[1].number, 59);
    EXPECT_TRUE(groups[2].effects.empty());
    EXPECT_TRUE(ReadEffectCatalogue(IniFile(dir() / "missing.001")).empty());
}

TEST(ShippedCatalogue, ListsEveryEffectOnceUnderItsEngineNameAndTranslatable) {
    const IniFile catalogue(std::filesystem::path(VEXIL_SOURCE_DIR) / "data" /
                            kEffectCatalogueFile);
    std::multiset<int> numbers;
    // Every name is in the list the translations are made from.
    const std::set<std::string_view> translatable(EffectCatalogueNames().begin(),
                                                  EffectCatalogueNames().end());
    for (const CatalogueGroup& group : ReadEffectCatalogue(catalogue)) {
        EXPECT_FALSE(group.effects.empty()) << group.name;
        EXPECT_TRUE(translatable.contains(group.name)) << group.name;
        for (const CatalogueEffect& effect : group.effects) {
            numbers.insert(effect.number);
            EXPECT_TRUE(translatable.contains(effect.name)) << effect.name;
            ASSERT_GE(effect.number, 1);
            ASSERT_LE(effect.number, kEffectCount);
            EXPECT_EQ(effect.name, EffectByNumber(effect.number).Name) << effect.number;
        }
    }
    // The total equals the effect count and each number occurs once, so no number from 1 to
    // kEffectCount is left out or listed twice.
    ASSERT_EQ(numbers.size(), size_t(kEffectCount));
    for (int n = 1; n <= kEffectCount; ++n) EXPECT_EQ(numbers.count(n), 1u) << n;
}

TEST(EffectNodes, GroupsAreCheckedPartlyCheckedOrUncheckedByTheirEffects) {
    const std::vector<CatalogueGroup> groups = {
        {"All", {{"a", 1}, {"b", 2}}},
        {"Some", {{"c", 3}, {"d", 4}}},
        {"None", {{"e", 5}}},
        {"Out of range", {{"f", 152}, {"g", -1}}},
        {"Empty", {}},
    };
    // 152 and -1 can never be in a set: their nodes start unchecked.
    const EffectNodes nodes = BuildEffectNodes(groups, setOf({1, 2, 3, 151}));
    // Each group node comes right before its effects: 3 + 3 + 2 + 3 + 1 = 12 nodes. So index 3 is
    // Some, 6 is None, 8 is Out of range and 11 is the empty group, which has no effect to check
    // it.
    ASSERT_EQ(nodes.size(), 12u);
    EXPECT_EQ(nodes[0].check, NodeCheck::Checked);
    EXPECT_EQ(nodes[3].check, NodeCheck::Partial);
    EXPECT_EQ(nodes[6].check, NodeCheck::Unchecked);
    EXPECT_EQ(nodes[8].check, NodeCheck::Unchecked);
    EXPECT_EQ(nodes[11].check, NodeCheck::Unchecked);
    EXPECT_EQ(nodes[4].number, 3);
    EXPECT_EQ(nodes[4].level, 1);
    // One character per node, and only Checked writes 1: the partly checked Some at index 3 shows
    // as 0.
    EXPECT_EQ(TreeCheckPattern(nodes), "111010000000");
    // 151 is in the set but no node carries it, so the text holds only ticked effect nodes, each
    // followed by a comma.
    EXPECT_EQ(EffectListText(nodes), "1,2,3,");
}

TEST(EffectNodes, ListTextAndSetFollowTreeOrderAndRange) {
    struct Case {
        EffectNodes nodes;
        std::string pattern, text;
        EffectSet set;
    };
    const auto C = NodeCheck::Checked, U = NodeCheck::Unchecked, P = NodeCheck::Partial;
    const Case cases[] = {
        {{}, "", "", {}},
        // Tree order, not number order; a checked group adds no number of its own.
        {{{"g", 0, 0, C},
          {"a", 1, 59, C},
          {"b", 1, 58, C},
          {"h", 0, 0, P},
          {"c", 1, 70, C},
          {"d", 1, 3, U}},
         "111010",
         "59,58,70,",
         setOf({58, 59, 70})},
        // A ticked number outside 0..151 is written but never enters the set.
        {{{"g", 0, 0, C}, {"x", 1, 152, C}, {"y", 1, 0, C}, {"z", 1, 151, C}, {"w", 1, -4, C}},
         "11111",
         "152,0,151,-4,",
         setOf({0, 151})},
        {{{"g", 0, 0, U}, {"a", 1, 1, U}}, "00", "", {}},
    };
    // The set takes only numbers 0 to 151 from ticked level-1 nodes. The checked y with number 0
    // counts, while checked groups add nothing, as the second case's set shows.
    for (const Case& c : cases) {
        EXPECT_EQ(TreeCheckPattern(c.nodes), c.pattern);
        EXPECT_EQ(EffectListText(c.nodes), c.text);
        EXPECT_EQ(CheckedEffects(c.nodes), c.set) << c.text;
    }
}

TEST(EffectNodes, ApplyingASetReplacesEveryTick) {
    EffectNodes nodes =
        BuildEffectNodes({{"g", {{"a", 1}, {"b", 2}}}, {"h", {{"c", 3}}}}, setOf({1, 2, 3}));
    // Every effect node takes its tick from the new set alone: a and c lose theirs and b keeps its
    // own. g, now with one of two ticked, becomes Partial, and h is unchecked, giving 00100.
    ApplyEffectSet(nodes, setOf({2}));
    EXPECT_EQ(TreeCheckPattern(nodes), "00100");
    EXPECT_EQ(nodes[0].check, NodeCheck::Partial);
    EXPECT_EQ(EffectListText(nodes), "2,");
}

// The folder is cut at either a slash or a backslash, and only the extension after the final dot
// goes; a name without a dot is kept whole.
TEST(PictureRows, CaptionDefaultCutsTheLastExtension) {
    EXPECT_EQ(CaptionDefault("/p/a.jpg"), "a");
    EXPECT_EQ(CaptionDefault("/p/a.jpg.jpg"), "a.jpg");
    EXPECT_EQ(CaptionDefault("C:\\pics\\b.gif"), "b");
    EXPECT_EQ(CaptionDefault("noext"), "noext");
}

// Only ticked items count. A folder item ending in a slash is replaced by its picture files, not
// sorted by name (2.jpg before 1.gif) and without note.txt. Files named directly are kept even
// though x.jpg and gone.jpg were never written.
TEST_F(EffectRulesTest, PictureListTakesTickedItemsAndExpandsFolders) {
    writeFile(dir() / "f/2.jpg", "");
    writeFile(dir() / "f/1.gif", "");
    writeFile(dir() / "f/note.txt", "");
    const auto files = PictureFilesOf({{file("x.jpg"), true},
                                       {file("off.jpg"), false},
                                       {(dir() / "f").string() + "/", true},
                                       {file("gone.jpg"), true}});
    EXPECT_EQ(files, (std::vector<std::string>{file("x.jpg"), file("f/2.jpg"), file("f/1.gif"),
                                               file("gone.jpg")}));
}

TEST_F(EffectRulesTest, RowsReadCaptionsAndEffectKeys) {
    IniFile& settings = ini("[captions]\na.jpg=Sea\nb.jpg=\n[effects]\nc1.jpg=3,\n");
    // Captions are looked up by file name alone, and the effects key for c[1].jpg is c1.jpg. A
    // picture with no caption key gets its default, and one with no effects key is not customized.
    const auto rows =
        ReadPictureRows({"/x/a.jpg", "/y/a.jpg", "/x/b.jpg", "/x/c[1].jpg", "/x/d.png"}, settings);
    ASSERT_EQ(rows.size(), 5u);
    // Two pictures with one file name share their caption.
    EXPECT_EQ(rows[0].caption, "Sea");
    EXPECT_EQ(rows[1].caption, "Sea");
    EXPECT_EQ(rows[2].caption, "");  // cleared: stays empty
    EXPECT_EQ(rows[3].fileName, "c[1].jpg");
    EXPECT_EQ(rows[3].caption, "c[1]");
    EXPECT_TRUE(rows[3].customized);  // effects key without brackets
    EXPECT_FALSE(rows[4].customized);
    EXPECT_EQ(rows[4].path, "/x/d.png");
}

TEST_F(EffectRulesTest, CaptionsEqualToTheDefaultAreNotStored) {
    IniFile& settings = ini("[captions]\nold.jpg=Old\n");
    std::vector<PictureRow> rows;
    for (auto [name, caption] : {std::pair{"old.jpg", "old"},
                                 {"new.jpg", "Fresh"},
                                 {"empty.jpg", ""},
                                 {"case.jpg", "Case"}})
        rows.push_back({name, caption, false, std::string("/p/") + name});
    // A caption equal to its file's default, such as old for old.jpg, removes the stored key; any
    // other caption, the empty one included, is written as typed.
    StoreCaptions(rows, settings);
    EXPECT_FALSE(settings.valueExists("captions", "old.jpg"));
    EXPECT_EQ(settings.readRaw("captions", "new.jpg"), "Fresh");
    EXPECT_EQ(settings.readRaw("captions", "empty.jpg"), "");
    EXPECT_EQ(settings.readRaw("captions", "case.jpg"), "Case");  // letter case counts
}

TEST_F(EffectRulesTest, PictureEffectsAreStoredOnlyWhenTheyDifferFromTheGlobalOnes) {
    IniFile& settings = ini("");
    // Patterns that differ mark the picture's own set: the text is stored under the bracket-free
    // key a1.jpg and true is returned.
    EXPECT_TRUE(StorePictureEffects("/p/a[1].jpg", "0110", "0111", "7,9,", settings));
    EXPECT_EQ(settings.readRaw("effects", "a1.jpg"), "7,9,");
    // Equal patterns return false and remove the key written above, whatever text is passed.
    EXPECT_FALSE(StorePictureEffects("/p/a[1].jpg", "0111", "0111", "7,9,10,", settings));
    EXPECT_FALSE(settings.valueExists("effects", "a1.jpg"));
    // No tick at all is a selection of its own: stored empty.
    EXPECT_TRUE(StorePictureEffects("/p/b.jpg", "0000", "0111", "", settings));
    EXPECT_EQ(settings.readRaw("effects", "b.jpg"), "");
}

}  // namespace
}  // namespace vexil
