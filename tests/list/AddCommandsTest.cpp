/*
 * Exercises the add commands of ListCommands against files written into a TempFolder, checking
 * which files reach the list, in what order, and that work.Busy ends cleared. Dialog answers are
 * queued beforehand in dialogs.files or dialogs.folders, and a click that finds its queue empty
 * sees a cancelled dialog. yield.hook runs once after each file is handled. A test counts
 * yield.calls to press Stop or switch options part-way through an add.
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
using Icon = UserDialogs::Icon;

// Each test gets a fresh temp folder and a ListCommands bound to the fixture's context, with
// /program/folder as the folder that DefaultFolder falls back to.
class AddCommandsTest : public ::testing::Test, public ListFixture {
protected:
    TempFolder folder;
    ListCommands commands{context, "/program/folder"};

    // Writes a small MIDI file whose title is "t" and returns its full path, which is also the key
    // of its row.
    std::string file(const std::string& relative) { return folder.write(relative, midiBytes("t")); }
    // Queues one answer for the next folder browser, so each folder command that asks takes one
    // entry.
    void chooseFolder(const std::string& path) { dialogs.folders.emplace_back(path); }
};

TEST_F(AddCommandsTest, ChosenFilesAreAddedInDialogOrderAndShortNamesAreSkipped) {
    const std::string a = file("D/a.mid");
    const std::string b = file("D/b.rmi");
    const std::string d = folder.path() + "D/";
    // The dialog returns b before a, a file with the short extension "x.m" and the bare folder d;
    // only b and a are kept, in the order the dialog gave them.
    dialogs.files.emplace_back(UserDialogs::OpenFilesResult{{b, d + "x.m", d, a}});
    model.HighlightRow(2);
    commands.add.File_Click();
    EXPECT_EQ(keys(), (std::vector<std::string>{b, a}));
    EXPECT_EQ(dialogs.asked.front(), "请选择MIDI文件|MIDI文件(*.mid;*.rmi;*.midi;*.kar)|*.mid;*.rmi;*.midi;*.kar|mid");
    // A successful add clears the highlight from row 2 to 0.
    EXPECT_EQ(model.highlightedRow(), 0);
    EXPECT_EQ(cell(1, "notdefined"), "未测"); // AddScan is checked by design
    // Busy is set for the add and must be cleared once it ends.
    EXPECT_FALSE(work.Busy);
}

TEST_F(AddCommandsTest, FilesChosenFromSeveralFoldersKeepTheirOwnFolders) {
    const std::string a = file("D/a.mid");
    const std::string b = file("E/F/b.mid");
    const std::string c = file("c.rmi");
    dialogs.files.emplace_back(UserDialogs::OpenFilesResult{{a, b, c}});
    commands.add.File_Click();
    // Each file keeps the folder it was chosen from, and mixing folders raises no message.
    EXPECT_EQ(keys(), (std::vector<std::string>{a, b, c}));
    EXPECT_TRUE(dialogs.messages.empty());
}

// More files than the scan holds in flight, from folders taken in turn: the list gets them in the
// order chosen, each once.
TEST_F(AddCommandsTest, ManyChosenFilesFromSeveralFoldersComeInTheOrderChosen) {
    std::vector<std::string> chosen;
    for (int i = 0; i < 300; ++i) {
        // i % 3 spreads the files over folders A, B and C in turn, so neighbouring files never
        // share a folder.
        chosen.push_back(file(std::string(1, static_cast<char>('A' + i % 3)) + "/" + std::to_string(i) + ".mid"));
    }
    // AddScan off means each file is scanned, which is why row 300 shows the title "t".
    commands.options.AddScan = false;
    dialogs.files.emplace_back(UserDialogs::OpenFilesResult{chosen});
    commands.add.File_Click();
    EXPECT_EQ(keys(), chosen);
    // ProcessedCount counts each file handled in this add, 300 here.
    EXPECT_EQ(work.ProcessedCount, 300);
    EXPECT_EQ(cell(300, "title"), "t");
}

// Stop ends the adding before the next chosen file; a switched option applies from the next one.
TEST_F(AddCommandsTest, StopAndOptionsWhileAddingChosenFilesApplyFromTheNextFile) {
    const std::vector<std::string> chosen = {file("a.mid"), file("b.mid"), file("c.mid"), file("d.mid")};
    // The hook runs after each file. After a.mid it switches AddScan off, so b.mid is scanned.
    // After b.mid it presses Stop, so c and d are never added.
    yield.hook = [this] {
        if (yield.calls == 1) {
            commands.add.AddScan_Click();
        } else if (yield.calls == 2) {
            player.PlayStop_Click();
        }
    };
    dialogs.files.emplace_back(UserDialogs::OpenFilesResult{chosen});
    commands.add.File_Click();
    EXPECT_EQ(keys(), (std::vector<std::string>{chosen[0], chosen[1]}));
    EXPECT_EQ(cell(1, "notdefined"), "未测");
    // The scanned row gets ★ because the file holds none of the known codes.
    EXPECT_EQ(cell(2, "notdefined"), "★");
    EXPECT_FALSE(work.Busy);
}

TEST_F(AddCommandsTest, CancelledDialogAddsNothingAndClearsBusy) {
    // Both queues are empty, so both dialogs come back cancelled and the highlight stays where it
    // was.
    model.HighlightRow(2);
    commands.add.File_Click();
    commands.add.Folder1_Click();
    EXPECT_EQ(model.count(), 0);
    EXPECT_EQ(model.highlightedRow(), 2);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_FALSE(work.Busy);
}

// Extensions match without regard to case, w.txt is skipped, and sub/s.mid is left out because
// FolderSub starts off.
TEST_F(AddCommandsTest, FolderWalkTakesOnlyMidiExtensionsInAnyCase) {
    const std::string v = file("v.Kar");
    const std::string x = file("x.MID");
    const std::string y = file("y.Rmi");
    const std::string z = file("z.midi");
    file("w.txt");
    file("sub/s.mid");
    chooseFolder(folder.path());
    commands.add.Folder1_Click();
    EXPECT_EQ(keys(), (std::vector<std::string>{v, x, y, z}));
    EXPECT_EQ(dialogs.asked.front(), "请选择要添加MIDI文件的目录");
}

// "包括 .midi/.kar 文件" unchecked: the walk, the dialog and the scanner keep to .mid and .rmi.
TEST_F(AddCommandsTest, WithoutMidiKarOnlyMidAndRmiAreTaken) {
    const std::string x = file("x.mid");
    // Created only to show that the walk skips it while the option is off.
    file("v.kar");
    file("z.MIDI");
    // MidiKar_Click switches off the default option, which narrows the walk, the dialog filter and
    // the scanner together.
    commands.add.MidiKar_Click();
    chooseFolder(folder.path());
    commands.add.Folder1_Click();
    EXPECT_EQ(keys(), (std::vector<std::string>{x}));
    dialogs.files.emplace_back(UserDialogs::OpenFilesResult{{folder.path() + "v.kar"}});
    commands.add.File_Click();
    EXPECT_EQ(dialogs.asked.back(), "请选择MIDI文件|MIDI文件(*.mid;*.rmi)|*.mid;*.rmi|mid");
    // AddFileToList is called directly with scanning on, so the expectations below depend only on
    // the scanner's own handling of .kar.
    commands.adder.AddFileToList(folder.path() + "v.kar", true);
    EXPECT_EQ(cell(2, "musicsize"), "") << "a .kar file is not read while the option is off";
    EXPECT_TRUE(model.row(2).notMidi());
}

TEST_F(AddCommandsTest, SubFoldersAreWalkedDepthFirstAfterTheFolderFiles) {
    // Files are created deepest first, so creation order cannot produce the result: a1 from A
    // comes first, then B's own b1 before its sub folder C, then D.
    const std::string d1 = file("A/D/d1.mid");
    const std::string c1 = file("A/B/C/c1.mid");
    const std::string b1 = file("A/B/b1.mid");
    const std::string a1 = file("A/a1.mid");
    commands.add.FolderSub_Click();
    chooseFolder(folder.path() + "A");
    commands.add.Folder1_Click();
    EXPECT_EQ(keys(), (std::vector<std::string>{a1, b1, c1, d1}));
}

TEST_F(AddCommandsTest, StopDuringAWalkEndsItBeforeTheNextFileAndKeepsWhatWasAdded) {
    for (const char* name : {"a.mid", "b.mid", "c.mid", "sub/d.mid"}) {
        file(name);
    }
    commands.options.FolderSub = true;
    yield.hook = [this] {
        // yield.calls reaches 2 right after b.mid, so the Stop there ends the walk before c.mid
        // and sub/d.mid.
        if (yield.calls == 2) {
            player.PlayStop_Click();
        }
    };
    chooseFolder(folder.path());
    commands.add.Folder1_Click();
    EXPECT_EQ(keys(), (std::vector<std::string>{folder.path() + "a.mid", folder.path() + "b.mid"}));
    EXPECT_FALSE(work.Busy);
}

TEST_F(AddCommandsTest, OptionsSwitchedDuringAWalkApplyFromTheNextFile) {
    file("a.mid");
    file("b.mid");
    file("sub/c.mid");
    yield.hook = [this] {
        // Both options switch after a.mid, so b.mid is scanned and sub/c.mid is walked into and
        // scanned, giving it the title.
        if (yield.calls == 1) {
            commands.add.AddScan_Click();
            commands.add.FolderSub_Click();
        }
    };
    chooseFolder(folder.path());
    commands.add.Folder1_Click();
    ASSERT_EQ(model.count(), 3);
    EXPECT_EQ(cell(1, "notdefined"), "未测");
    EXPECT_EQ(cell(2, "notdefined"), "★"); // scanned, no system code
    EXPECT_EQ(cell(3, "title"), "t");
}

TEST_F(AddCommandsTest, AddCommandsAreRefusedWhileBusy) {
    file("a.mid");
    commands.add.DefaultFolder = folder.path();
    chooseFolder(folder.path());
    dialogs.files.emplace_back(UserDialogs::OpenFilesResult{{folder.path() + "a.mid"}});
    // Folder2_Click starts walking the default folder. Every add command fired from the hook meets
    // Busy and returns without opening a dialog, so the queued answers stay unused and
    // DefaultFolder is unchanged.
    yield.hook = [this] {
        commands.add.File_Click();
        commands.add.Folder1_Click();
        commands.add.Folder2_Click();
        commands.add.FolderDefault_Click();
    };
    commands.add.Folder2_Click();
    EXPECT_EQ(model.count(), 1);
    EXPECT_EQ(dialogs.asked.size(), 0u);
    EXPECT_EQ(commands.add.DefaultFolder, folder.path());
}

TEST_F(AddCommandsTest, AddFolderFilesDoesNothingWhenNotBusy) {
    file("a.mid");
    // AddFolderFiles adds only while a command has set Busy, so called on its own it adds nothing.
    commands.adder.AddFolderFiles(folder.path());
    EXPECT_EQ(model.count(), 0);
}

TEST_F(AddCommandsTest, PercentSignsInAFolderNameAreNotExpanded) {
    // The folder name is used as written, both for the walk and for DefaultFolder, with no
    // expansion of %HOME%.
    const std::string inside = file("x%HOME%/a.mid");
    chooseFolder(folder.path() + "x%HOME%");
    commands.add.Folder1_Click();
    EXPECT_EQ(keys(), (std::vector<std::string>{inside}));
    chooseFolder(folder.path() + "x%HOME%");
    commands.add.FolderDefault_Click();
    EXPECT_EQ(commands.add.DefaultFolder, folder.path() + "x%HOME%");
}

TEST_F(AddCommandsTest, MissingChosenFolderAddsNothing) {
    // A chosen folder that does not exist adds nothing and still leaves Busy cleared.
    chooseFolder(folder.path() + "gone");
    commands.add.Folder1_Click();
    EXPECT_EQ(model.count(), 0);
    EXPECT_FALSE(work.Busy);
}

TEST_F(AddCommandsTest, DefaultFolderIsSetWithAMessageOrResetOnAnUnusablePath) {
    // A usable choice is stored and confirmed, and the prompt quotes the current default folder.
    chooseFolder("/srv/music");
    commands.add.FolderDefault_Click();
    EXPECT_EQ(commands.add.DefaultFolder, "/srv/music");
    EXPECT_EQ(dialogs.asked.back(), "目前默认目录是：“/program/folder”\n请选择新的默认目录");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, Icon::Information);
    EXPECT_EQ(dialogs.messages[0].title, "成功");
    EXPECT_EQ(dialogs.messages[0].text, "设置默认目录成功\n/srv/music");

    // An empty path counts as unusable: DefaultFolder falls back to the program folder and a
    // warning is shown, unlike a cancel.
    chooseFolder("");
    commands.add.FolderDefault_Click();
    EXPECT_EQ(commands.add.DefaultFolder, "/program/folder");
    EXPECT_EQ(dialogs.messages[1].icon, Icon::Warning);
    EXPECT_EQ(dialogs.messages[1].title, "错误");
    EXPECT_EQ(dialogs.messages[1].text, "设置默认目录有误，请重新设置");

    commands.add.FolderDefault_Click(); // cancelled
    EXPECT_EQ(commands.add.DefaultFolder, "/program/folder");
    EXPECT_EQ(dialogs.messages.size(), 2u);
    EXPECT_FALSE(work.Busy);
}

TEST_F(AddCommandsTest, DefaultFolderIsAddedWithoutAnExistenceCheck) {
    const std::string a = file("a.mid");
    commands.add.DefaultFolder = folder.path();
    commands.add.Folder2_Click();
    EXPECT_EQ(keys(), (std::vector<std::string>{a}));
    // Folder2_Click walks DefaultFolder as stored. A path that no longer exists simply adds
    // nothing and leaves the earlier row alone.
    commands.add.DefaultFolder = folder.path() + "gone";
    commands.add.Folder2_Click();
    EXPECT_EQ(model.count(), 1);
    EXPECT_FALSE(work.Busy);
}

TEST_F(AddCommandsTest, AutoLoadAsksOnlyWhenSwitchingOn) {
    // Only switching the option on asks Yes/No. No leaves it off, Yes turns it on, and switching
    // off again asks nothing, so two messages in all.
    dialogs.answer = UserDialogs::Answer::No;
    commands.add.FolderAutoLoad_Click();
    EXPECT_FALSE(commands.options.FolderAutoLoad);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, Icon::Question);
    EXPECT_EQ(dialogs.messages[0].buttons, UserDialogs::Buttons::YesNo);
    EXPECT_EQ(dialogs.messages[0].title, "Merovin");
    EXPECT_EQ(dialogs.messages[0].text, "这将可能导致耗费您启动本软件的时间\n\n确定要启动程序时自动载入默认目录？");
    dialogs.answer = UserDialogs::Answer::Yes;
    commands.add.FolderAutoLoad_Click();
    EXPECT_TRUE(commands.options.FolderAutoLoad);
    commands.add.FolderAutoLoad_Click();
    EXPECT_FALSE(commands.options.FolderAutoLoad);
    EXPECT_EQ(dialogs.messages.size(), 2u);
}

} // namespace
} // namespace merovin
