/*
 * Tests the main window's life around its settings file. It checks what load reads and applies,
 * what close writes, and how both behave when the file is absent, malformed, or replaced by a
 * directory or a FIFO. Modal dialogs (favourite folders, rename, custom codes) are driven by
 * queuing a zero-delay timer before triggering the menu action. The timer's lambda then finds the
 * open dialog, clicks its buttons and records its state before the trigger returns. songFolder
 * writes copies of TinySong for the adding commands to pick up.
 */
#include "WindowFixture.h"

#include "platform/settings/IniText.h"
#include "ui/window/CustomCodesDialog.h"
#include "ui/window/FavouriteFoldersDialog.h"
#include "ui/window/RenameDialog.h"

#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>

namespace merovin {
namespace {

using test::readBytes;
using test::TinySong;
using test::WindowTest;
using test::writeBytes;

std::string songFolder(const test::TempFolder& home, int songs) {
    const std::string folder = home.file("songs");
    std::filesystem::create_directories(folder);
    for (int i = 0; i < songs; ++i)
        writeBytes(folder + "/song" + std::to_string(i) + ".mid", TinySong);
    return folder;
}

// First run with no settings file. Load must not create the file, and close must write every
// section in a fixed order with exactly these keys, so any key that is added, dropped or moved
// fails here.
TEST_F(WindowTest, FirstRunUsesDesignStatesAndClosingWritesExactlyTheKnownKeys) {
    engine.world.ports = {"Synth A"};
    auto window = makeWindow();
    window->load();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->form().work.Busy);
    // One synth port gives two entries, so the list holds one entry beyond the ports given.
    EXPECT_EQ(window->bottom().MusicPort->count(), 2) << "the port list is filled at load";
    EXPECT_EQ(window->form().commands.add.DefaultFolder, home.path());
    EXPECT_FALSE(std::filesystem::exists(settingsPath()));

    std::string expected = "[Cols]\n";
    // The widths of the 18 columns are read from the table before close. They are stored under the
    // 1-based keys col1 to col18 for the 0-based table columns 0 to 17.
    for (int n = 1; n <= 18; ++n)
        expected += "col" + std::to_string(n) + "=" + std::to_string(window->table().columnWidth(n - 1)) + "\n";
    // The geometry is taken before close, since the View section records the window as it stood
    // when it closed.
    const QRect place = window->geometry();
    window->close();
    EXPECT_TRUE(window->unloaded());
    expected +=
        "\n[Settings]\nDefaultFolder=" + home.path() +
        "\nAutoLoad=False\nAddNonScan=True\nPlayRoll=True\nPlayRandom=True\nScanSubFolder=False\nMidiKar=True\n";
    expected += "\n[View]\nLeft=" + std::to_string(place.x()) + "\nTop=" + std::to_string(place.y()) +
                "\nWidth=" + std::to_string(place.width()) + "\nHeight=" + std::to_string(place.height()) +
                "\nMaximised=False\nOutputPort=\nSortColumn=\nSortDescending=False\nLanguage=zh\n";
    expected += "\n[Text]\nTitleEncoding=gbk\n";
    expected += "\n[Export]\nFormat=flac\n";
    EXPECT_EQ(readBytes(settingsPath()), expected);
}

TEST_F(WindowTest, StoredSettingsComeBackAndForeignLinesSurvive) {
    const std::string folder = songFolder(home, 0);
    // The stored file mixes good, malformed and unknown values: col2=abc, a DefaultFolder padded
    // with spaces, AutoLoad with a trailing space, FALSE and false in other letter cases, TrueXYZ,
    // and an unknown Note key.
    writeBytes(settingsPath(), "[Cols]\ncol2=abc\ncol3=0\ncol5=80\ncol19=300\n[Settings]\nDefaultFolder= " + folder +
                                   " \nAutoLoad=True \nAddNonScan=FALSE\nPlayRoll=False\nPlayRandom=false\n"
                                   "ScanSubFolder=TrueXYZ\nNote=mine\n[Export]\nFormat=wav\n");
    auto window = makeWindow();
    window->load();
    MainForm& form = window->form();
    // The padded folder comes back trimmed and with a trailing slash added.
    EXPECT_EQ(form.commands.add.DefaultFolder, folder + "/");
    EXPECT_TRUE(form.commands.options.FolderAutoLoad);
    EXPECT_TRUE(form.commands.options.AddScan) << "FALSE in capitals keeps the design state";
    EXPECT_FALSE(form.player.view().playRollChecked);
    EXPECT_TRUE(form.player.view().playRandomChecked) << "false in lower case keeps the design state";
    // TrueXYZ still turns the option on, and the close below saves it back as plain True.
    EXPECT_TRUE(form.commands.options.FolderSub);
    // col3=0 hides its column, and the unreadable col2=abc ends up hidden as well, so it is saved
    // back as 0.
    EXPECT_TRUE(window->table().isColumnHidden(1));
    EXPECT_TRUE(window->table().isColumnHidden(2));
    EXPECT_EQ(window->table().columnWidth(4), 80);
    EXPECT_TRUE(window->action("FolderAutoLoad")->isChecked());
    EXPECT_EQ(form.exportAudio.lastFormat(), AudioFormat::Wav);

    window->close();
    const IniText saved(readBytes(settingsPath()));
    EXPECT_EQ(saved.find("Cols", "col2"), "0");
    EXPECT_EQ(saved.find("Cols", "col3"), "0");
    EXPECT_EQ(saved.find("Cols", "col5"), "80");
    // Only 18 columns exist without custom codes, yet the col19 value and the foreign Note line
    // are both written back unchanged.
    EXPECT_EQ(saved.find("Cols", "col19"), "300");
    EXPECT_EQ(saved.find("Settings", "DefaultFolder"), folder + "/");
    EXPECT_EQ(saved.find("Settings", "AutoLoad"), "True");
    EXPECT_EQ(saved.find("Settings", "ScanSubFolder"), "True");
    EXPECT_EQ(saved.find("Settings", "PlayRandom"), "True");
    EXPECT_EQ(saved.find("Settings", "Note"), "mine");
    EXPECT_EQ(saved.find("Export", "Format"), "wav");
}

TEST_F(WindowTest, TheDialogsLastFoldersComeBackAtLoadAndAreKeptAtClose) {
    writeBytes(settingsPath(), "[LastFolders]\nOpenFiles=/songs\nSaveFile=/lists\n");
    auto window = makeWindow();
    window->load();
    // The LastFolders keys fill the dialogs' folders in the order OpenFiles, ChooseFolder,
    // SaveFile. The absent ChooseFolder key loads as empty.
    EXPECT_EQ(dialogs.folders, (DialogFolders{"/songs", "", "/lists"}));
    // Changing the ChooseFolder slot as a dialog would, and then closing, shows that the window
    // reads the folders back from the dialogs when it saves.
    dialogs.folders[static_cast<std::size_t>(DialogKind::ChooseFolder)] = "/new";
    window->close();
    const IniText saved(readBytes(settingsPath()));
    EXPECT_EQ(saved.find("LastFolders", "OpenFiles"), "/songs");
    EXPECT_EQ(saved.find("LastFolders", "ChooseFolder"), "/new");
    EXPECT_EQ(saved.find("LastFolders", "SaveFile"), "/lists");
}

// AutoLoad fills the list from the default folder during load. The rowsInserted hook records, at
// the first row, whether the window is visible and how many ports are listed. This checks that the
// window is shown before rows arrive and that ports are listed only after the walk.
TEST_F(WindowTest, AutoLoadFillsTheListWithTheWindowShownAndPortsListedAfter) {
    const std::string folder = songFolder(home, 3);
    writeBytes(settingsPath(), "[Settings]\nDefaultFolder=" + folder + "\nAutoLoad=True\n");
    engine.world.ports = {"Synth A", "Synth B"};
    auto window = makeWindow();
    bool shownBeforeFirstRow = false;
    int portsAtFirstRow = -1;
    QObject::connect(window->table().model(), &QAbstractItemModel::rowsInserted, [&] {
        // portsAtFirstRow starts at -1, so only the first inserted row is recorded.
        if (portsAtFirstRow < 0) {
            shownBeforeFirstRow = window->isVisible();
            portsAtFirstRow = window->bottom().MusicPort->count();
        }
    });
    window->load();
    EXPECT_TRUE(shownBeforeFirstRow);
    EXPECT_EQ(portsAtFirstRow, 0);
    EXPECT_EQ(window->table().model()->rowCount(), 3);
    // Two ports give three entries once listed, matching the one-extra count seen on first run.
    EXPECT_EQ(window->bottom().MusicPort->count(), 3);
    EXPECT_EQ(window->bottom().TipTotal->text(), QStringLiteral("3"));
    EXPECT_FALSE(window->form().work.Busy);
}

// Closing from inside load's row hook must end the walk before its next file. The unload must wait
// until load's loop has returned, so the window is not torn down under the running loop.
TEST_F(WindowTest, ClosingDuringTheAutoLoadEndsItFirstAndUnloadsAfterTheLoopReturns) {
    const std::string folder = songFolder(home, 8);
    writeBytes(settingsPath(), "[Settings]\nDefaultFolder=" + folder + "\nAutoLoad=True\n");
    auto window = makeWindow();
    bool unloadedInsideTheLoop = true;
    QObject::connect(window->table().model(), &QAbstractItemModel::rowsInserted, [&] {
        // Eight files are waiting and the close happens as the second row arrives, so exactly two
        // rows remain.
        if (window->table().model()->rowCount() == 2) {
            window->close();
            unloadedInsideTheLoop = window->unloaded();
        }
    });
    window->load();
    EXPECT_FALSE(unloadedInsideTheLoop);
    EXPECT_TRUE(window->unloaded());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->form().model.count(), 2) << "Stop ended the walk before its next file";
    // Ending the load this way still keeps AutoLoad saved as True.
    EXPECT_EQ(IniText(readBytes(settingsPath())).find("Settings", "AutoLoad"), "True");
}

TEST_F(WindowTest, StoredCustomCodesGetColumnsWhoseWidthsAreKeptToo) {
    // One stored code adds a 19th column captioned with the text before the '|'. The col19 width
    // applies to that column and is written back at close.
    writeBytes(settingsPath(), "[Codes]\nCount=1\ncode1=GS 7F|F0 0A 41 7F 42 12 40 00 7F 00 41 F7\n"
                               "[Cols]\ncol19=70\n");
    auto window = makeWindow();
    window->load();
    QAbstractItemModel& model = *window->table().model();
    ASSERT_EQ(model.columnCount(), 19);
    EXPECT_EQ(model.headerData(18, Qt::Horizontal).toString(), QStringLiteral("GS 7F"));
    EXPECT_EQ(window->table().columnWidth(18), 70);
    window->close();
    EXPECT_EQ(IniText(readBytes(settingsPath())).find("Cols", "col19"), "70");
}

TEST_F(WindowTest, FavouriteFolderIsKeptAndItsFilesAreAddedAfterTheDialogCloses) {
    const std::string folder = songFolder(home, 2);
    dialogs.folder = folder;
    auto window = makeWindow();
    window->load();
    int entriesShown = 0;
    // Add takes dialogs.folder, and row 1 is then the new folder after the default one. Selecting
    // it enables Remove, and Load closes the dialog.
    QTimer::singleShot(0, [&] {
        FavouriteFoldersDialog& dialog = *window->favouriteDialog();
        dialog.addButton().click();
        entriesShown = dialog.entries().count();
        dialog.entries().setCurrentRow(1);
        EXPECT_TRUE(dialog.removeButton().isEnabled());
        dialog.loadButton().click();
    });
    window->action("FavFolder")->trigger();
    EXPECT_EQ(entriesShown, 2) << "the default folder, then the new one";
    // The folder's two files are added only after the dialog has closed and trigger has returned.
    EXPECT_EQ(window->form().model.count(), 2);
    EXPECT_FALSE(window->form().work.Busy);
    // The folder is found in the file before any close, so adding a favourite saves at once.
    EXPECT_NE(readBytes(settingsPath()).find(folder), std::string::npos) << "kept at once";
}

TEST_F(WindowTest, RenamingFollowsThePatternOnDiskAndInTheRows) {
    const std::string folder = songFolder(home, 2);
    auto window = makeWindow();
    window->load();
    MainForm& form = window->form();
    for (int i = 0; i < 2; ++i)
        form.commands.adder.AddFileToList(folder + "/song" + std::to_string(i) + ".mid", false);
    test::writeTitle(form.model, 1, "Alpha");
    form.model.selectAll();
    int previewRows = 0;
    QTimer::singleShot(0, [&] {
        RenameDialog& dialog = *window->renameDialog();
        // The index counts from 1 in two digits. song0 becomes "01 Alpha.mid", and song1, which
        // has no title, keeps its old name after "02 ".
        dialog.pattern().setText(QStringLiteral("{index:2} {title}"));
        previewRows = dialog.preview().topLevelItemCount();
        dialog.okButton().click();
    });
    window->action("PopRenameFile")->trigger();
    EXPECT_EQ(previewRows, 2);
    EXPECT_TRUE(std::filesystem::exists(folder + "/01 Alpha.mid"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/02 song1.mid")) << "no title: the old name";
    EXPECT_EQ(form.model.row(1).key(), folder + "/01 Alpha.mid");
    EXPECT_EQ(form.model.row(1).text(), "01 Alpha.mid");
    // Renaming ends with exactly one message.
    EXPECT_EQ(dialogs.messages.size(), 1U);
    EXPECT_FALSE(form.work.Busy);
}

TEST_F(WindowTest, CustomCodesAreCheckedAddedAsColumnsSavedAndRemoved) {
    auto window = makeWindow();
    window->load();
    QString badPattern;
    int columnsAfterAdd = 0;
    QTimer::singleShot(0, [&] {
        CustomCodesDialog& dialog = *window->codesDialog();
        dialog.name().setText(QStringLiteral("My GS"));
        dialog.pattern().setText(QStringLiteral("F0 41"));
        dialog.addButton().click();
        badPattern = dialog.message().text();
        // "F0 41" was refused with a message. This longer pattern is accepted, and the new column
        // exists before the dialog is closed.
        dialog.pattern().setText(QStringLiteral("F0 0A 41 ?? 42 12 40 00 7F 00 41 F7"));
        dialog.addButton().click();
        columnsAfterAdd = window->table().model()->columnCount();
        dialog.accept();
    });
    window->action("AddCode")->trigger();
    EXPECT_FALSE(badPattern.isEmpty());
    EXPECT_EQ(columnsAfterAdd, 19);
    EXPECT_EQ(window->table().model()->headerData(18, Qt::Horizontal).toString(), QStringLiteral("My GS"));
    // The code is in the settings file before any close, so it was saved at once.
    EXPECT_NE(readBytes(settingsPath()).find("My GS|"), std::string::npos) << "saved at once";
    // Removing by name returns an empty string and drops the column again, back to 18.
    EXPECT_EQ(window->form().codes.remove("My GS"), "");
    EXPECT_EQ(window->table().model()->columnCount(), 18);
}

TEST_F(WindowTest, CloseEntryTakesTheSamePathAsTheCloseBox) {
    auto window = makeWindow();
    window->load();
    window->action("Close")->trigger();
    EXPECT_TRUE(window->unloaded());
    EXPECT_TRUE(std::filesystem::exists(settingsPath()));
}

// A folder in the settings file's place: closing says once why nothing was saved.
TEST_F(WindowTest, SettingsThatCannotBeSavedAreToldOnceAtClose) {
    std::filesystem::create_directories(settingsPath());
    auto window = makeWindow();
    window->load();
    // Messages from load are cleared so that only those from close are counted, and exactly one
    // must come.
    dialogs.messages.clear();
    window->close();
    EXPECT_TRUE(window->unloaded());
    EXPECT_EQ(dialogs.messages, (std::vector<std::string>{"无法保存设置 " + settingsPath() + ": 这是一个目录"}));
}

// A FIFO would block the load and the close for ever: it is told at both and never opened to wait.
TEST_F(WindowTest, AFifoInTheSettingsFilesPlaceIsToldAndNeverWaitedFor) {
    // Opening a FIFO for reading blocks until a writer appears, so the test would hang if the
    // window opened it at load or at close.
    ASSERT_EQ(::mkfifo(settingsPath().c_str(), 0644), 0);
    auto window = makeWindow();
    window->load();
    EXPECT_FALSE(window->form().work.Busy);
    window->close();
    EXPECT_TRUE(window->unloaded());
    // The same reason text is given on read at load and on save at close, and the save message
    // must be the last one shown.
    const std::string reason = ": 这不是普通文件，而是管道或设备";
    EXPECT_NE(std::find(dialogs.messages.begin(), dialogs.messages.end(), "无法读取设置 " + settingsPath() + reason),
              dialogs.messages.end());
    EXPECT_EQ(dialogs.messages.back(), "无法保存设置 " + settingsPath() + reason);
}

} // namespace
} // namespace merovin
