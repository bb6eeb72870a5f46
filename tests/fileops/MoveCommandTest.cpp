/*
 * Drives the move command through ListFixture's fake dialogs and a FaultyFileSystem. Each test
 * queues a folder answer, clicks FileMove_Click, then checks the summary message counts of moved,
 * skipped and failed files. It also checks the row keys and columns in the list model and the
 * files on disk. Fault fields on fs let a test make the rename or the source removal fail.
 */
#include "FaultyFileSystem.h"
#include "ListFakes.h"

#include "fileops/MoveCommand.h"
#include "list/AddOptions.h"
#include "list/FileAdder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace merovin {
namespace {

using testing::contentsOf;
using testing::FaultyFileSystem;
using testing::ListFixture;
using testing::midiBytes;
using testing::TempFolder;

class MoveCommandTest : public ::testing::Test, public ListFixture {
protected:
    TempFolder folder;
    FaultyFileSystem fs;
    AddOptions options;
    // Members are built in declaration order after the ListFixture base, so context already exists
    // when adder and command take it.
    FileAdder adder{context, options};
    MoveCommand command{context, fs};
    // This depends on folder being declared first; the concatenation relies on folder.path()
    // ending with a separator.
    std::string target = folder.path() + "target";

    void SetUp() override { std::filesystem::create_directories(target); }

    // The file's bytes come from its relative name, so after a move the contents show which source
    // arrived. The row is then found by its path and selected as asked.
    std::string add(const std::string& relative, bool selected = true) {
        const std::string path = folder.write(relative, midiBytes(relative));
        adder.AddFileToList(path, true);
        model.setSelected(model.findRow(path), selected);
        return path;
    }
    void moveTo(const std::string& chosen) {
        // The answer has to be queued before the click, because the command asks for the folder
        // inside FileMove_Click.
        dialogs.folders.emplace_back(chosen);
        command.FileMove_Click();
    }
    // With no message shown, this returns an empty string, so a failed expectation compares
    // strings instead of reading past the end.
    std::string lastMessage() const { return dialogs.messages.empty() ? "" : dialogs.messages.back().text; }
};

TEST_F(MoveCommandTest, MovesSelectedFilesAndPointsTheirRowsAtTheNewPlace) {
    add("a/one.mid");
    // Row 2 is left unselected, so only rows 1 and 3 move and row 2 keeps its old key.
    const std::string two = add("a/two.mid", false);
    add("a/three.mid");
    model.HighlightRow(2);
    moveTo(target);
    EXPECT_EQ(dialogs.asked.back(), "请选择MIDI文件需迁移至的目录");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, UserDialogs::Icon::Information);
    EXPECT_EQ(dialogs.messages[0].title, "Merovin");
    EXPECT_EQ(lastMessage(), "成功处理2 个文件，跳过0 个，失败0个");
    EXPECT_EQ(keys(), (std::vector<std::string>{target + "/one.mid", two, target + "/three.mid"}));
    EXPECT_EQ(cell(1, "path"), target + "/");
    EXPECT_EQ(model.row(1).tooltip(), target + "/one.mid");
    EXPECT_EQ(cell(1, "title"), "a/one.mid");
    EXPECT_EQ(cell(1, "notdefined"), "★");
    EXPECT_TRUE(model.row(1).selected());
    EXPECT_EQ(contentsOf(target + "/one.mid"), midiBytes("a/one.mid"));
    // Row 2 was highlighted before the move; the test expects no row highlighted afterwards.
    EXPECT_EQ(model.highlightedRow(), 0);
    EXPECT_FALSE(work.Busy);
}

TEST_F(MoveCommandTest, TakenDestinationsAreSkippedAndCountedAsSkipped) {
    add("a/same.mid");
    add("b/same.mid");
    add("c/other.mid");
    folder.write("target/other.mid", "already here");
    moveTo(target);
    EXPECT_EQ(lastMessage(), "成功处理1 个文件，跳过2 个，失败0个");
    EXPECT_EQ(model.row(2).key(), folder.path() + "b/same.mid");
    EXPECT_EQ(contentsOf(target + "/other.mid"), "already here");
    moveTo(target);
    EXPECT_EQ(lastMessage(), "成功处理0 个文件，跳过3 个，失败0个");
}

// A file that appears at the target between the look and the move is skipped too, not a failure.
TEST_F(MoveCommandTest, ADestinationTakenDuringTheMoveIsSkipped) {
    const std::string source = add("a/song.mid");
    // EEXIST from the rename simulates a file appearing between the check and the move.
    fs.renameNoReplaceError = EEXIST;
    moveTo(target);
    EXPECT_EQ(lastMessage(), "成功处理0 个文件，跳过1 个，失败0个");
    EXPECT_EQ(model.row(1).key(), source);
    EXPECT_TRUE(std::filesystem::exists(source));
}

TEST_F(MoveCommandTest, NoSelectionStillReportsZeroCounts) {
    add("a/one.mid", false);
    moveTo(target);
    EXPECT_EQ(lastMessage(), "成功处理0 个文件，跳过0 个，失败0个");
}

TEST_F(MoveCommandTest, FailedMovesAreCountedAndLeaveTheRowAlone) {
    const std::string gone = add("a/gone.mid");
    const std::string stuck = add("a/stuck.mid");
    // The first file is deleted so its move fails. For the second, the rename is refused so the
    // code copies it, and then the refused removal of the source fails it.
    std::filesystem::remove(gone);
    fs.renameNoReplaceError = EXDEV;
    fs.removeErrors[stuck] = EACCES;
    moveTo(target);
    EXPECT_EQ(lastMessage(), "成功处理0 个文件，跳过0 个，失败2个");
    EXPECT_EQ(keys(), (std::vector<std::string>{gone, stuck}));
    EXPECT_TRUE(std::filesystem::exists(stuck));
    // An empty target shows that the copy made for the stuck file was removed again.
    EXPECT_TRUE(std::filesystem::is_empty(target));
}

// The list cannot take a second row with the destination's key, so the file is not moved.
TEST_F(MoveCommandTest, DestinationKeyHeldByAnotherRowIsAFailureWithoutMoving) {
    const std::string source = add("a/song.mid");
    // The row is added and unselected, so it only occupies the key and is not itself moved.
    model.setSelected(model.addRow(target + "/song.mid"), false);
    moveTo(target);
    EXPECT_EQ(lastMessage(), "成功处理0 个文件，跳过0 个，失败1个");
    EXPECT_TRUE(std::filesystem::exists(source));
    EXPECT_EQ(model.row(1).key(), source);
}

TEST_F(MoveCommandTest, CancelledOrMissingFolderMovesNothingSilently) {
    const std::string source = add("a/song.mid");
    // With no queued answer the dialog acts as cancelled. A folder that does not exist and an
    // empty answer are also expected to end without any message.
    command.FileMove_Click();
    moveTo(folder.path() + "missing");
    moveTo("");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(model.row(1).key(), source);
    EXPECT_FALSE(work.Busy);
}

TEST_F(MoveCommandTest, RefusedWhileBusy) {
    add("a/song.mid");
    // While Busy is set, the command is expected to return before asking for a folder and to leave
    // Busy as it was.
    work.Busy = true;
    moveTo(target);
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_TRUE(work.Busy);
}

TEST_F(MoveCommandTest, PercentSignsAndOddBytesInNamesAreKeptAsGiven) {
    const std::string percentTarget = folder.path() + "x%HOME%";
    std::filesystem::create_directories(percentTarget);
    // The name holds raw non-ASCII bytes and a %PATH% sequence, which must reach the new key
    // without being expanded or converted.
    const std::string source = add("a/\xB8\xE8%PATH%.mid");
    // The chosen folder ends with a slash, and the expected key has a single slash, so the
    // separator is not doubled.
    moveTo(percentTarget + "/");
    EXPECT_EQ(lastMessage(), "成功处理1 个文件，跳过0 个，失败0个");
    EXPECT_EQ(model.row(1).key(), percentTarget + "/\xB8\xE8%PATH%.mid");
    EXPECT_TRUE(std::filesystem::exists(model.row(1).key()));
    EXPECT_FALSE(std::filesystem::exists(source));
}

} // namespace
} // namespace merovin
