/*
 * Tests the duplicate search command on a temporary folder of small MIDI files. The fixture writes
 * seven files and runs FindDuplicates_Click through fake dialogs, yield and player. It records
 * each listing handed to the show-groups callback, whose return decides whether the copies get
 * selected. The tests check group contents and order, identical sets, the summary, selection after
 * the dialog, the case of no groups, stopping midway and refusal while busy.
 */
#include "ui/form/DuplicatesCommand.h"

#include "ListFakes.h"
#include "cache/ScanCacheHolder.h"
#include "dupes/SongBytes.h"

#include <gtest/gtest.h>

namespace merovin::testing {
namespace {

using smf::test::smf;

// One track with a title meta event and two notes, key and key+3, each lasting division ticks. The
// same key gives the same music, while the title or division can still differ, so files can match
// as music without being byte-identical.
std::string tune(std::uint8_t key, const std::string& title, std::uint16_t division = 96) {
    return asString(smf(0, division,
                        {track({{0, meta(0x03, title)},
                                {0, {0x90, key, 0x40}},
                                {division, {key, 0x00}},
                                {0, {static_cast<std::uint8_t>(key + 3), 0x40}},
                                {division, {static_cast<std::uint8_t>(key + 3), 0x00}}})}));
}

class DuplicatesCommandTest : public ::testing::Test {
protected:
    // Rows 1 to 7 follow this order; text.mid, row 5, holds no MIDI.
    DuplicatesCommandTest() {
        for (const auto& [name, bytes] :
             std::vector<std::pair<std::string, std::string>>{{"a.mid", tune(60, "A")},
                                                              {"b.mid", tune(64, "B")},
                                                              {"a copy.mid", tune(60, "A")},
                                                              {"a retitled.mid", tune(60, "A, live")},
                                                              {"text.mid", "no song"},
                                                              {"b resaved.mid", tune(64, "B", 480)},
                                                              {"a second copy.mid", tune(60, "A")}}) {
            model.addRow(folder.write(name, bytes));
        }
        // Each listing is stored, and selectWhenShown stands for the dialog's answer on whether to
        // select the copies.
        command.setShowGroups([this](const DuplicateListing& listing) {
            shown.push_back(listing);
            return selectWhenShown;
        });
    }

    std::string key(const std::string& name) const { return folder.path() + name; }

    // Rows are numbered from 1. Names are the keys with the folder path cut off.
    std::vector<std::string> selectedNames() const {
        std::vector<std::string> names;
        for (int i = 1; i <= model.count(); ++i) {
            if (model.row(i).selected()) {
                names.push_back(model.row(i).key().substr(folder.path().size()));
            }
        }
        return names;
    }

    TempFolder folder;
    ListModel model;
    WorkState work;
    FakeDialogs dialogs;
    FakeYield yield;
    FakePlayer player{work};
    ScanCacheHolder cache{""};
    DuplicatesCommand command{ListContext{model, work, dialogs, yield, player}, cache};
    std::vector<DuplicateListing> shown;
    bool selectWhenShown = true;
};

// Group members come in list order. identicalSet is 1 for the three byte-identical copies of A,
// and 0 for files that match only as music.
TEST_F(DuplicatesCommandTest, ShowsTheGroupsInListOrderWithIdenticalSets) {
    selectWhenShown = false;
    command.FindDuplicates_Click();
    ASSERT_EQ(shown.size(), 1U);
    const auto& groups = shown[0].groups;
    ASSERT_EQ(groups.size(), 2U);
    const std::vector<std::pair<std::string, int>> first = {
        {key("a.mid"), 1}, {key("a copy.mid"), 1}, {key("a retitled.mid"), 0}, {key("a second copy.mid"), 1}};
    ASSERT_EQ(groups[0].size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(groups[0][i].key, first[i].first);
        EXPECT_EQ(groups[0][i].identicalSet, first[i].second) << first[i].first;
    }
    ASSERT_EQ(groups[1].size(), 2U);
    EXPECT_EQ(groups[1][0].key, key("b.mid"));
    EXPECT_EQ(groups[1][1].key, key("b resaved.mid"));
    EXPECT_EQ(groups[1][1].identicalSet, 0);
    EXPECT_NE(shown[0].summary.find("比较了 7 个文件，找到 2 组相同乐曲的文件，共 6 个，其中 3 个与同组文件完全相同。"),
              std::string::npos)
        << shown[0].summary;
    EXPECT_NE(shown[0].summary.find("1 个文件不是 MIDI 乐曲"), std::string::npos) << shown[0].summary;
    EXPECT_TRUE(selectedNames().empty());
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_FALSE(work.Busy);
    EXPECT_EQ(work.ProcessedCount, 7 + 3); // every file, then the digests of the three of a size
}

// Earlier selections are cleared: b.mid leads its group and text.mid is in no group. Only the
// later members of each group end up selected.
TEST_F(DuplicatesCommandTest, SelectsEveryFileButTheFirstOfEachGroupAndNothingElse) {
    model.setSelected(2, true); // b.mid: the first of its group
    model.setSelected(5, true); // text.mid: in no group
    command.FindDuplicates_Click();
    EXPECT_EQ(selectedNames(),
              (std::vector<std::string>{"a copy.mid", "a retitled.mid", "b resaved.mid", "a second copy.mid"}));
}

// The list may be sorted or shortened while the dialog is open: the first is the first row now.
TEST_F(DuplicatesCommandTest, FirstIsTheFirstRowStillInTheList) {
    selectWhenShown = false;
    command.FindDuplicates_Click();
    // The reversed list reads a second copy, b resaved, text, a retitled, a copy, b, a. Removing
    // row 1 makes a retitled the first of group A and b resaved the first of group B, so a copy, b
    // and a are selected.
    model.reorder({7, 6, 5, 4, 3, 2, 1});
    model.removeRow(1); // a second copy.mid
    command.selectAllButFirst(shown.at(0));
    EXPECT_EQ(selectedNames(), (std::vector<std::string>{"a copy.mid", "b.mid", "a.mid"}));
}

// With no group, no listing is shown and exactly one message explains why.
TEST_F(DuplicatesCommandTest, NoGroupsGivesOneMessage) {
    model.clear();
    model.addRow(folder.write("solo.mid", tune(60, "Solo")));
    model.addRow(folder.write("other.mid", tune(61, "Other")));
    command.FindDuplicates_Click();
    EXPECT_TRUE(shown.empty());
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].text.rfind("没有找到相同乐曲的文件。", 0), 0U) << dialogs.messages[0].text;
}

TEST_F(DuplicatesCommandTest, StopEndsTheSearchWithOneMessage) {
    // The hook runs on each yield. Pressing stop on the third ends the search after three files,
    // as the message reports.
    yield.hook = [this] {
        if (yield.calls == 3) {
            player.PlayStop_Click();
        }
    };
    command.FindDuplicates_Click();
    EXPECT_TRUE(shown.empty());
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].text, "查找重复歌曲已停止，比较了 3 个文件。");
    EXPECT_FALSE(work.Busy);
}

TEST_F(DuplicatesCommandTest, RefusedWhileAnotherCommandRuns) {
    // With Busy already set, the command returns before yielding even once and leaves Busy as it
    // found it.
    work.Busy = true;
    command.FindDuplicates_Click();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(yield.calls, 0);
    EXPECT_TRUE(work.Busy);
}

} // namespace
} // namespace merovin::testing
