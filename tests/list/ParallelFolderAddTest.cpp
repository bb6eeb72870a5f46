/*
 * Tests that adding a folder whose files are found and scanned on several threads still gives the
 * list the same rows, in the same order, as a walk on one thread, with one yield per file. Each
 * case scripts the folder dialog and clicks the add. The yield hook presses Stop or flips an
 * option at a chosen file. The rows are then compared with a single-threaded walk of the same
 * folder.
 */
#include "ListFakes.h"

#include "list/ListCommands.h"
#include "platform/fs/FolderWalk.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

using testing::ListFixture;
using testing::midiBytes;
using testing::TempFolder;

// Enough files in enough folders that the scan's threads run far ahead of the list.
class ParallelFolderAddTest : public ::testing::Test, public ListFixture {
protected:
    void SetUp() override {
        // Three hundred files are spread over nested folders 0..2 / 0..4. Even-numbered files
        // carry the extra bytes and odd ones carry none, and top.mid sits at the top.
        for (int i = 0; i < 300; ++i) {
            folder.write(std::to_string(i % 3) + "/" + std::to_string(i % 5) + "/" + std::to_string(i) + ".mid",
                         midiBytes("t" + std::to_string(i), i % 2 == 0 ? "\xF0\x05\x7E\x7F\x09\x01\xF7" : ""));
        }
        folder.write("top.mid", midiBytes("ttop"));
        commands.options.FolderSub = true;
        commands.options.AddScan = false;
    }

    // The files a walk on one thread reaches, in its order.
    std::vector<std::string> walkOrder(bool descend) const {
        std::vector<std::string> files;
        FolderWalkHooks hooks;
        hooks.keepGoing = [] { return true; };
        hooks.descend = [descend] { return descend; };
        // Collects paths in the order the walk reports them, entering subfolders only when descend
        // is true.
        hooks.onFile = [&](const std::string& path, bool) { files.push_back(path); };
        hooks.onError = [](const std::string&, int) {};
        walkMidiFolder(folder.path(), hooks);
        return files;
    }

    void addFolder() {
        // The folder dialog is scripted before the click, because the click asks for it.
        dialogs.folders.emplace_back(folder.path());
        commands.add.Folder1_Click();
    }

    TempFolder folder;
    ListCommands commands{context, "/program/folder"};
};

TEST_F(ParallelFolderAddTest, RowsComeInWalkOrderScannedAndCountedOneByOne) {
    std::vector<std::string> tips;
    // TipNow is sampled at each yield, so the tips show the count after each file: 301 files give
    // 1 to 301.
    yield.hook = [&] { tips.push_back(commands.adder.TipNow()); };
    addFolder();
    EXPECT_EQ(keys(), walkOrder(true));
    ASSERT_EQ(tips.size(), 301u);
    EXPECT_EQ(tips.front(), "1");
    EXPECT_EQ(tips.back(), "301");
    const auto rows = keys();
    for (int row = 1; row <= model.count(); ++row) {
        const auto& key = rows[static_cast<std::size_t>(row - 1)];
        const auto name = key.substr(key.rfind('/') + 1);
        // A file named 17.mid was written with the title t17, and top.mid with ttop.
        EXPECT_EQ(cell(row, "title"), "t" + name.substr(0, name.size() - 4)) << key;
        // Only even-numbered files got the extra bytes, so only they show the mark in the gm
        // column.
        const bool gm = name != "top.mid" && std::stoi(name) % 2 == 0;
        EXPECT_EQ(cell(row, "gm"), gm ? "★" : "") << key;
    }
}

TEST_F(ParallelFolderAddTest, StopEndsTheAddAfterTheFileItCameWith) {
    for (const int stopAt : {1, 150, 300}) {
        // The same folder is added again each round, so the list is cleared first.
        model.clear();
        yield.calls = 0;
        yield.hook = [&] {
            if (yield.calls == stopAt) {
                player.PlayStop_Click();
            }
        };
        addFolder();
        const auto all = walkOrder(true);
        EXPECT_EQ(keys(), std::vector<std::string>(all.begin(), all.begin() + stopAt)) << stopAt;
        // No yield happens after Stop, so the count ends exactly where Stop was pressed.
        EXPECT_EQ(yield.calls, stopAt);
    }
}

TEST_F(ParallelFolderAddTest, UncheckingSubFoldersMidWalkLeavesOutTheRestAsOnOneThread) {
    yield.hook = [&] {
        if (yield.calls == 1) {
            // Unchecking after the first file must give the rows that a walk which never descends
            // would give.
            commands.add.FolderSub_Click();
        }
    };
    addFolder();
    EXPECT_EQ(keys(), walkOrder(false));
}

TEST_F(ParallelFolderAddTest, SwitchingScanningMidWalkAppliesFromTheNextFile) {
    yield.hook = [&] {
        if (yield.calls == 100) {
            commands.add.AddScan_Click();
        }
    };
    addFolder();
    ASSERT_EQ(model.count(), 301);
    // The switch at the hundredth yield still leaves row 100 scanned; from row 101 on, rows are
    // added unscanned.
    EXPECT_NE(cell(100, "notdefined"), "未测");
    EXPECT_EQ(cell(101, "notdefined"), "未测");
    EXPECT_EQ(cell(301, "notdefined"), "未测");
}

TEST_F(ParallelFolderAddTest, CheckingSubFoldersMidWalkWalksThemAsOnOneThread) {
    commands.options.FolderSub = false;
    yield.hook = [&] {
        if (yield.calls == 1) {
            // Checking after the first file must give the full order of a descending walk.
            commands.add.FolderSub_Click();
        }
    };
    addFolder();
    EXPECT_EQ(keys(), walkOrder(true));
}

} // namespace
} // namespace merovin
