/*
 * Tests the open command, which queues paths and adds them to the list when no long command is
 * running. The fixture joins a test case with the list fixture, so the command works on the fake
 * dialogs, yield and player, and it writes small MIDI files into a temporary folder. The cases
 * cover what gets added and what is counted as skipped, folder walking under the options, waiting
 * while busy, and stopping in the middle of an add.
 */
#include "ListFakes.h"

#include "list/ListCommands.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

using testing::ListFixture;
using testing::midiBytes;
using testing::TempFolder;
using Icon = UserDialogs::Icon;

class OpenCommandTest : public ::testing::Test, public ListFixture {
protected:
    TempFolder folder;
    ListCommands commands{context, "/program/folder"};

    // file writes a MIDI file titled t and returns its full path. path only builds a name and
    // creates nothing, for names that must not exist.
    std::string file(const std::string& relative) { return folder.write(relative, midiBytes("t")); }
    std::string path(const std::string& relative) const { return folder.path() + relative; }
};

TEST_F(OpenCommandTest, FilesAndFoldersAreAddedInOrderAndOtherNamesAreCountedOnce) {
    const std::string single = file("one/single.rmi");
    const std::string a = file("songs/a.mid");
    const std::string b = file("songs/b.MID");
    file("songs/notes.txt");
    file("songs/deeper/c.mid");
    file("one/.hidden.mid");
    file("one/readme.txt");
    // Four names are skipped: the text file, the hidden file and the two missing names. The text
    // file and the subfolder inside songs are not counted.
    commands.open.queue({path("songs"), path("one/readme.txt"), single, path("one/.hidden.mid"), path("gone.mid"),
                         path("gone-folder")});
    EXPECT_TRUE(commands.open.ready());
    commands.open.addQueued();
    EXPECT_EQ(keys(), (std::vector<std::string>{a, b, single})) << "sub-folders only when FolderSub is checked";
    EXPECT_FALSE(work.Busy);
    EXPECT_FALSE(commands.open.ready());
    // ProcessedCount equals the three rows added, not the skipped names.
    EXPECT_EQ(work.ProcessedCount, 3);
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].icon, Icon::Warning);
    EXPECT_EQ(dialogs.messages[0].title, "Merovin");
    EXPECT_EQ(dialogs.messages[0].text, "有 4 个名字不是MIDI文件或文件夹，或已不存在，未添加");
}

TEST_F(OpenCommandTest, FoldersAreWalkedWithTheOptionsInForce) {
    const std::string a = file("songs/a.mid");
    const std::string c = file("songs/deeper/c.mid");
    // AddScan false means files are scanned during the add, so the row gets its scanned mark.
    commands.options.FolderSub = true;
    commands.options.AddScan = false;
    commands.open.queue({path("songs")});
    commands.open.addQueued();
    EXPECT_EQ(keys(), (std::vector<std::string>{a, c}));
    EXPECT_EQ(cell(1, "notdefined"), "\u2605") << "scanned, since add-without-scanning is off";
    EXPECT_TRUE(dialogs.messages.empty()) << "nothing skipped, nothing to say";
}

TEST_F(OpenCommandTest, PathsWaitWhileALongCommandRunsAndAreAddedAfterIt) {
    const std::string a = file("a.mid");
    // While a command is already running, ready is false and addQueued adds nothing.
    work.BeginWork();
    commands.open.queue({a});
    EXPECT_FALSE(commands.open.ready());
    commands.open.addQueued();
    EXPECT_EQ(model.count(), 0);
    EXPECT_TRUE(work.Busy) << "the running command keeps its state";
    // Once Busy is cleared, ready becomes true and the same queued path is added.
    work.Busy = false;
    EXPECT_TRUE(commands.open.ready());
    commands.open.addQueued();
    EXPECT_EQ(keys(), (std::vector<std::string>{a}));
}

TEST_F(OpenCommandTest, StopEndsItBeforeTheNextFileAndPathsArrivingMeanwhileWaitForTheNextRun) {
    const std::string a = file("a.mid");
    const std::string b = file("b.mid");
    const std::string late = file("late.mid");
    // The hook runs on each yield. After the first row it queues a late path while the add is
    // still running, then presses Stop, which clears Busy.
    yield.hook = [&] {
        if (model.count() == 1) {
            commands.open.queue({late});
            EXPECT_FALSE(commands.open.ready()) << "the open command itself is running";
            player.PlayStop_Click();
        }
    };
    commands.open.queue({a, path("skipped-after-stop.txt"), b});
    commands.open.addQueued();
    // Stop takes effect before the next name, so the text name is never reached and no warning
    // counts it.
    EXPECT_EQ(keys(), (std::vector<std::string>{a}));
    EXPECT_TRUE(dialogs.messages.empty()) << "names never reached are not counted";
    EXPECT_TRUE(commands.open.ready());
    yield.hook = nullptr;
    // The late path waited in the queue and is added by the next run.
    commands.open.addQueued();
    EXPECT_EQ(keys(), (std::vector<std::string>{a, late}));
}

} // namespace
} // namespace merovin
