#include "rename/RenamePlan.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace merovin {
namespace {

std::vector<PlannedRename> plan(const char* pattern, const std::vector<RenameSource>& sources,
                                const std::vector<std::string>& otherRows = {}) {
    RenamePattern::Parsed parsed = RenamePattern::parse(pattern);
    EXPECT_TRUE(parsed.pattern) << parsed.error;
    return planRenames(*parsed.pattern, sources, [&otherRows](const std::string& key) {
        return std::find(otherRows.begin(), otherRows.end(), key) != otherRows.end();
    });
}

TEST(RenamePlan, DefaultPatternNamesAFileAfterItsTitleAndKeepsTheExtension) {
    auto entries = plan("{title}", {{"/music/track01.MID", "夜曲", "track01.MID", 1},
                                    {"/music/track02.rmi", "", "track02.rmi", 2},
                                    {"/music/a/b.mid", "Who? / What:", "b.mid", 3}});
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].newKey, "/music/夜曲.MID");
    EXPECT_EQ(entries[0].newName, "夜曲.MID");
    EXPECT_EQ(entries[0].step, PlannedStep::Rename);
    EXPECT_EQ(entries[1].newKey, "/music/track02.rmi");
    EXPECT_EQ(entries[1].step, PlannedStep::Unchanged);
    EXPECT_EQ(entries[2].newKey, "/music/a/Who_ _ What_.mid");
    EXPECT_EQ(entries[2].oldKey, "/music/a/b.mid");
}

TEST(RenamePlan, NameFieldIsTheDisplayedNameAndTheExtensionKeepsItsBytes) {
    // A GBK-encoded name on disk, shown decoded: the new name is written in UTF-8.
    auto entries = plan("{index:2} {name}", {{"/m/\xb8\xe8.mid", "", "歌.mid", 5}});
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].newKey, "/m/05 歌.mid");
    EXPECT_EQ(entries[0].step, PlannedStep::Rename);
}

TEST(RenamePlan, ATitleWithNothingUsableKeepsTheName) {
    auto entries = plan("{title}", {{"/m/a.mid", " ... ", "a.mid", 1}, {"/m/b.mid", "b", "b.mid", 2}});
    EXPECT_EQ(entries[0].step, PlannedStep::Unchanged);
    EXPECT_EQ(entries[0].newKey, "/m/a.mid");
    EXPECT_EQ(entries[1].step, PlannedStep::Unchanged);
}

TEST(RenamePlan, TwoFilesWantingOneNameClash) {
    auto entries = plan("{title}", {{"/m/a.mid", "Song", "a.mid", 1},
                                    {"/m/b.mid", "Song", "b.mid", 2},
                                    {"/n/c.mid", "Song", "c.mid", 3},
                                    {"/m/d.mid", "a", "d.mid", 4},
                                    {"/m/e.mid", "Song", "e.rmi", 5}});
    EXPECT_EQ(entries[0].step, PlannedStep::Rename);
    EXPECT_EQ(entries[1].step, PlannedStep::Clash);
    EXPECT_EQ(entries[1].newKey, "/m/Song.mid");
    EXPECT_EQ(entries[2].step, PlannedStep::Rename); // another folder
    EXPECT_EQ(entries[3].step, PlannedStep::Clash);  // a.mid is still held by a selected file
    EXPECT_EQ(entries[4].step, PlannedStep::Clash);  // the extension comes from the disk name
}

// A row whose file was deleted outside the program still holds its name: the disk has room for
// the name, but the list would then have two rows for one path.
TEST(RenamePlan, ANameAnotherRowHoldsIsAClashEvenWithoutItsFile) {
    auto entries = plan("{title}", {{"/m/a.mid", "Gone", "a.mid", 1}, {"/m/b.mid", "Free", "b.mid", 2}},
                        {"/m/Gone.mid", "/n/Free.mid"});
    EXPECT_EQ(entries[0].step, PlannedStep::Clash);
    EXPECT_EQ(entries[0].newKey, "/m/Gone.mid");
    EXPECT_EQ(entries[1].step, PlannedStep::Rename);
}

} // namespace
} // namespace merovin
