/*
 * Exercises the edit commands of ListCommands on rows added unscanned through FileAdder:
 * rescanning all or selected rows, removing selected or all rows, selecting all, and remembering a
 * clicked row. Long commands are refused while work.Busy is set and clear it when done. yield.hook
 * lets a test press Stop or empty the list between files.
 */
#include "ListFakes.h"

#include "list/ListCommands.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace merovin {
namespace {

using testing::ListFixture;
using testing::midiBytes;
using testing::TempFolder;

class EditCommandsTest : public ::testing::Test, public ListFixture {
protected:
    TempFolder folder;
    ListCommands commands{context, "/program"};

    // Adds files 1..n (unscanned) and returns their paths.
    std::vector<std::string> addFiles(int n) {
        std::vector<std::string> paths;
        for (int i = 1; i <= n; ++i) {
            // Each file gets the title "song i", so a rescanned row can be told from an unscanned
            // one by its title.
            paths.push_back(folder.write(std::to_string(i) + ".mid", midiBytes("song " + std::to_string(i))));
            commands.adder.AddFileToList(paths.back(), false);
        }
        return paths;
    }
    // Row numbers are 1-based, as everywhere in the model.
    void select(std::initializer_list<int> rows) {
        for (const int i : rows) {
            model.setSelected(i, true);
        }
    }
};

TEST_F(EditCommandsTest, ScanAllOnAnEmptyListDoesNothing) {
    commands.edit.ScanAll_Click();
    // An empty list starts no loop, so the hook is never called.
    EXPECT_EQ(yield.calls, 0);
    EXPECT_FALSE(work.Busy);
}

TEST_F(EditCommandsTest, ScanAllRescansFromTheLastRowAndDropsVanishedFiles) {
    const auto paths = addFiles(4);
    std::filesystem::remove(paths[1]);
    std::filesystem::remove(paths[3]);
    std::vector<int> counts;
    // The count is sampled after each file. ScanAll runs from row 4 up: missing row 4 drops the
    // count to 3, row 3 keeps it, missing row 2 drops it to 2, and row 1 keeps it.
    yield.hook = [&] { counts.push_back(model.count()); };
    commands.edit.ScanAll_Click();
    EXPECT_EQ(counts, (std::vector<int>{3, 3, 2, 2}));
    EXPECT_EQ(keys(), (std::vector<std::string>{paths[0], paths[2]}));
    EXPECT_EQ(cell(1, "title"), "song 1");
    EXPECT_EQ(cell(2, "title"), "song 3");
    EXPECT_EQ(work.ProcessedCount, 4);
    EXPECT_FALSE(work.Busy);
}

TEST_F(EditCommandsTest, StopDuringScanAllKeepsTheRowsAlreadyRescanned) {
    addFiles(5);
    yield.hook = [this] {
        // addFiles(5) already used five yield calls, so 5 + 2 is the second rescanned file. Rows 5
        // and 4 get titles, row 3 stays unscanned, and ProcessedCount counts only those two.
        if (yield.calls == 5 + 2) {
            player.PlayStop_Click();
        }
    };
    commands.edit.ScanAll_Click();
    EXPECT_EQ(cell(5, "title"), "song 5");
    EXPECT_EQ(cell(4, "title"), "song 4");
    EXPECT_EQ(cell(3, "title"), "");
    EXPECT_EQ(cell(3, "notdefined"), "未测");
    EXPECT_EQ(work.ProcessedCount, 2);
}

TEST_F(EditCommandsTest, ScanSelRescansOnlySelectedRowsWhateverAddScanSays) {
    addFiles(3);
    select({2});
    // ScanSel scans row 2 even though AddScan is on, and leaves the option and the other rows as
    // they were.
    commands.edit.ScanSel_Click();
    EXPECT_EQ(cell(1, "notdefined"), "未测");
    EXPECT_EQ(cell(2, "title"), "song 2");
    EXPECT_EQ(cell(3, "notdefined"), "未测");
    EXPECT_TRUE(commands.options.AddScan);
}

TEST_F(EditCommandsTest, OutSelRemovesTheSelectedRowsAndTheHighlight) {
    const auto paths = addFiles(6);
    select({2, 3, 5});
    model.HighlightRow(4);
    // Rows 2, 3 and 5 are removed and the highlight is cleared even though its row 4 survives;
    // with no file playing, the player is not stopped.
    commands.edit.OutSel_Click();
    EXPECT_EQ(keys(), (std::vector<std::string>{paths[0], paths[3], paths[5]}));
    EXPECT_EQ(model.highlightedRow(), 0);
    EXPECT_EQ(player.stops, 0);
    EXPECT_FALSE(work.Busy);
}

TEST_F(EditCommandsTest, OutSelStopsThePlayerJustBeforeItsRowGoes) {
    const auto paths = addFiles(6);
    select({2, 3, 5});
    player.file = paths[2];
    std::vector<std::string> atStop;
    // onStop captures the list at the moment of stopping: paths[4] is already gone and paths[1]
    // still there. So rows go from the bottom up, and the stop comes just before row 3, the
    // playing file, is removed.
    player.onStop = [&] { atStop = keys(); };
    commands.edit.OutSel_Click();
    EXPECT_EQ(player.stops, 1);
    EXPECT_EQ(atStop, (std::vector<std::string>{paths[0], paths[1], paths[2], paths[3], paths[5]}));
    EXPECT_EQ(keys(), (std::vector<std::string>{paths[0], paths[3], paths[5]}));
}

TEST_F(EditCommandsTest, OutSelLeavesThePlayerAloneWhenItsRowIsNotSelected) {
    const auto paths = addFiles(3);
    select({1});
    player.file = paths[1];
    commands.edit.OutSel_Click();
    EXPECT_EQ(player.stops, 0);
}

TEST_F(EditCommandsTest, OutAllDuringAWalkEndsItStopsThePlayerAndEmptiesTheList) {
    for (const char* name : {"a.mid", "b.mid", "c.mid"}) {
        folder.write(std::string("walk/") + name, midiBytes("x"));
    }
    model.HighlightRow(1);
    yield.hook = [this] {
        if (yield.calls == 2) {
            // OutAll after the second walked file ends the walk, so yield is never called a third
            // time. It stops the player once and leaves an empty list with no highlight.
            commands.edit.OutAll_Click();
        }
    };
    dialogs.folders.emplace_back(folder.path() + "walk");
    commands.add.Folder1_Click();
    EXPECT_EQ(model.count(), 0);
    EXPECT_EQ(player.stops, 1);
    EXPECT_EQ(yield.calls, 2);
    EXPECT_EQ(model.highlightedRow(), 0);
    EXPECT_FALSE(work.Busy);
}

TEST_F(EditCommandsTest, SelectAllSelectsEveryRowUnlessBusy) {
    addFiles(3);
    work.Busy = true;
    // While Busy, SelectAll changes nothing.
    commands.edit.SelectAll_Click();
    EXPECT_FALSE(model.row(2).selected());
    work.Busy = false;
    commands.edit.SelectAll_Click();
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(model.row(i).selected());
    }
    EXPECT_FALSE(work.Busy);
}

TEST_F(EditCommandsTest, LongCommandsAreRefusedWhileBusy) {
    addFiles(3);
    select({1});
    work.Busy = true;
    commands.edit.OutSel_Click();
    commands.edit.ScanAll_Click();
    EXPECT_EQ(model.count(), 3);
    EXPECT_EQ(cell(1, "notdefined"), "未测");
    EXPECT_TRUE(work.Busy);
}

TEST_F(EditCommandsTest, ClickRemembersTheRowOnlyOnANonEmptyList) {
    work.CurrentRow = 7;
    // A click on an empty list leaves CurrentRow unchanged; once rows exist, the clicked row is
    // stored.
    commands.edit.MusicTable_Click(0);
    EXPECT_EQ(work.CurrentRow, 7);
    addFiles(3);
    commands.edit.MusicTable_Click(2);
    EXPECT_EQ(work.CurrentRow, 2);
}

} // namespace
} // namespace merovin
