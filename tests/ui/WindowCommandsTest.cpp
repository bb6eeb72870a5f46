/*
 * Runs commands through a whole main window against a fake engine and fake dialogs: renaming files
 * from their titles, writing a report as CSV and HTML, adding and removing a custom code, and
 * playing all songs with previous, next and shuffle. The fixture adds songs that the fake engine
 * knows, leaving them unscanned, and it names the song the engine has loaded. It ends a song by
 * first telling the fake world and then running the player's timer tick, as the window's timer
 * would.
 */
#include "WindowFixture.h"

#include "ui/window/CustomCodesDialog.h"
#include "ui/window/RenameDialog.h"

#include <QTimer>

#include <algorithm>
#include <filesystem>

namespace merovin {
namespace {

using test::readBytes;
using test::TinySong;
using test::WindowTest;
using test::writeBytes;

// A GS reset sent to device 7F, which no built-in code finds.
const std::string GsTo7FSong("MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\0\x11\0\xF0\x0A\x41\x7F\x42\x12\x40\0\x7F\0\x41\xF7"
                             "\0\xff\x2f\0",
                             39);
// Settings text that registers one custom code; once it is loaded, the code's name becomes an
// extra column.
const std::string GsTo7FCode = "[Codes]\nCount=1\ncode1=GS 7F|F0 0A 41 7F 42 12 40 00 7F 00 41 F7\n";

class WindowCommands : public WindowTest {
protected:
    // Songs song0.mid ... in a folder of their own, known to the fake engine, listed unscanned.
    std::string addSongs(MainWindow& window, int songs) {
        // Each song is written as a file, given a length of 7680 in the fake engine's world, and
        // listed without a scan.
        const std::string folder = home.file("songs");
        std::filesystem::create_directories(folder);
        for (int i = 0; i < songs; ++i) {
            const std::string path = folder + "/song" + std::to_string(i) + ".mid";
            writeBytes(path, TinySong);
            engine.world.songs[path] = test::FakeSong{7680};
            window.form().commands.adder.AddFileToList(path, false);
        }
        return folder;
    }
    // Returns the file name of the song the engine has loaded, or - when none is loaded.
    std::string playing(MainWindow& window) const {
        const Player& player = window.form().player;
        return player.engine().MusicSegment ? std::filesystem::path(player.playerFile()).filename().string() : "-";
    }
    // The player notices the end only on its timer tick, so both steps are needed.
    void endSong(MainWindow& window) {
        engine.world.endSong();
        window.form().player.MusicTimer_Timer();
    }
};

// song0.mid was deleted outside the program but its row stays: renaming song1 to that name would
// leave two rows for one path, so it is skipped as a taken name.
TEST_F(WindowCommands, RenamingOntoTheNameOfARowWhoseFileIsGoneIsSkipped) {
    auto window = makeWindow();
    window->load();
    MainForm& form = window->form();
    const std::string folder = addSongs(*window, 2);
    // The file is deleted while its row stays in the list.
    std::filesystem::remove(folder + "/song0.mid");
    // The title song0 makes row 2 want the name that row 1 still holds.
    test::writeTitle(form.model, 2, "song0");
    form.model.setSelected(2, true);
    const RenameCommand::Preview preview = form.rename.plan("{title}");
    ASSERT_EQ(preview.plan.size(), 1u);
    // The plan marks the step as a clash even though no file has that name any more.
    EXPECT_EQ(preview.plan[0].step, PlannedStep::Clash);
    form.rename.apply(preview.plan);

    EXPECT_FALSE(std::filesystem::exists(folder + "/song0.mid"));
    EXPECT_EQ(readBytes(folder + "/song1.mid"), TinySong);
    // Both rows keep their keys, so row 1 still points at the missing file.
    EXPECT_EQ(form.model.row(1).key(), folder + "/song0.mid");
    EXPECT_EQ(form.model.row(2).key(), folder + "/song1.mid");
    // The summary counts no file renamed and one skipped.
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"成功命名0 个文件，跳过1 个，失败0个"});
}

TEST_F(WindowCommands, RenamingSkipsATakenNameAndThePlayingSongFollowsItsFile) {
    engine.world.ports = {"Synth A"};
    auto window = makeWindow();
    window->load();
    MainForm& form = window->form();
    const std::string folder = addSongs(*window, 2);
    // A stray file already has the name that row 1's title asks for.
    writeBytes(folder + "/Alpha.mid", "not ours");
    test::writeTitle(form.model, 1, "Alpha");
    test::writeTitle(form.model, 2, "Beta");
    form.model.setSelected(2, true);
    // Row 2 is the only selected row, so playing starts on song1.
    form.player.PlayPlay_Click();
    ASSERT_EQ(playing(*window), "song1.mid");
    form.model.selectAll();
    // The timer fires inside the rename dialog's modal loop and presses OK with the dialog's
    // pattern unchanged.
    QTimer::singleShot(0, [&] { window->renameDialog()->okButton().click(); });
    window->action("ReNameFile")->trigger();

    EXPECT_EQ(readBytes(folder + "/Alpha.mid"), "not ours") << "never overwritten";
    EXPECT_EQ(readBytes(folder + "/song0.mid"), TinySong);
    EXPECT_EQ(form.model.row(1).key(), folder + "/song0.mid");
    EXPECT_EQ(readBytes(folder + "/Beta.mid"), TinySong);
    const ListRow& renamed = form.model.row(2);
    EXPECT_EQ(renamed.key(), folder + "/Beta.mid");
    EXPECT_EQ(renamed.text(), "Beta.mid");
    EXPECT_EQ(renamed.tooltip(), folder + "/Beta.mid");
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"成功命名1 个文件，跳过1 个，失败0个"});

    // The player now refers to the file under its new name.
    EXPECT_EQ(playing(*window), "Beta.mid");
    form.player.MusicTimer_Timer();
    EXPECT_EQ(playing(*window), "Beta.mid") << "the song goes on under its new name";
    // The rename leaves the work flag cleared.
    EXPECT_FALSE(form.work.Busy);
}

TEST_F(WindowCommands, ReportIsTheListAsShownWithTheCustomCodeColumnsByteForByte) {
    writeBytes(settingsPath(), GsTo7FCode);
    auto window = makeWindow();
    window->load();
    ListModel& list = window->form().model;
    // A row with no scan and an empty title; in the CSV it carries a marker in the fourth field
    // and leaves every later field empty.
    test::writeTitle(list, list.addRow("/m/b.mid"), "");
    ScanRecord a;
    a.Path = "/m/a,1.mid";
    a.TitleBytes = "=1+2 \"x\"";
    a.CodeCount = 1;
    // Found[2] puts a star under GS, which is the seventh field.
    a.Found[2] = true;
    // CustomFound[0] puts a star in the last field, under GS 7F.
    a.CustomFound = {true};
    a.MusicSize = 100;
    a.FileSize = 120;
    list.writeScan(list.addRow(a.Path), a);
    dialogs.savePath = home.file("report.csv");
    window->action("Report")->trigger();
    // The CSV begins with a UTF-8 byte order mark and ends each line with CRLF. A field holding a
    // comma or a quote is itself quoted, with inner quotes doubled, and a title that starts with =
    // gets a leading apostrophe.
    EXPECT_EQ(
        readBytes(*dialogs.savePath),
        "\xEF\xBB\xBF文件,路径,标题,无定义,GM,GM2,GS,XG,CME,SC-88sng,SC-88dbl,Native,Tt-1,TG300,时长,有效体积,文件体积,"
        "属性,GS 7F\r\n"
        "b.mid,/m/,,未测,,,,,,,,,,,,,,,\r\n"
        "\"a,1.mid\",/m/,\"'=1+2 \"\"x\"\"\",,,,★,,,,,,,,,100,120,,★\r\n");
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"报表已保存，共2 个文件"});

    // A capitalised .HTML extension still produces an HTML page.
    dialogs.savePath = home.file("report.HTML");
    window->action("Report")->trigger();
    const std::string page = readBytes(*dialogs.savePath);
    // The summary table counts the one file that has the custom code.
    EXPECT_NE(page.find("<tr><th>GS 7F</th><td class=\"n\">1</td></tr>"), std::string::npos)
        << "counted in the summary";
    // In the page the title is HTML-escaped and gets no apostrophe.
    EXPECT_NE(page.find("<td>=1+2 &quot;x&quot;</td>"), std::string::npos);
    EXPECT_FALSE(window->form().work.Busy);
}

TEST_F(WindowCommands, ACustomCodeIsFoundByTheScanAndShownInItsColumnAfterARestart) {
    const std::string song = home.file("gs7f.mid");
    writeBytes(song, GsTo7FSong);
    auto first = makeWindow();
    first->load();
    // add returns an empty string when the code is accepted.
    ASSERT_EQ(first->form().codes.add("GS 7F", "F0 0A 41 7F 42 12 40 00 7F 00 41 F7"), "");
    first->close();
    // The first window is closed and destroyed, so the second window can only learn the code from
    // the settings file.
    first.reset();

    auto window = makeWindow();
    window->load();
    // Passing true scans the file as it is added, so the row has its results at once.
    window->form().commands.adder.AddFileToList(song, true);
    QAbstractItemModel& model = *window->table().model();
    // 18 built-in columns plus one column for each custom code.
    ASSERT_EQ(model.columnCount(), 19);
    EXPECT_EQ(model.headerData(18, Qt::Horizontal).toString(), QStringLiteral("GS 7F"));
    EXPECT_EQ(model.index(0, 18).data().toString(), QStringLiteral("★"));
    EXPECT_EQ(model.index(0, 6).data().toString(), QString()) << "the built-in GS code wants device 10";
    EXPECT_EQ(model.index(0, 3).data().toString(), QStringLiteral("★")) << "no built-in code";

    // Runs inside the codes dialog's modal loop: it selects the only code, removes it, and accepts
    // the dialog.
    QTimer::singleShot(0, [&] {
        CustomCodesDialog& dialog = *window->codesDialog();
        dialog.codes().setCurrentRow(0);
        dialog.removeButton().click();
        dialog.accept();
    });
    window->action("AddCode")->trigger();
    // The custom column goes away at once, without a restart.
    EXPECT_EQ(model.columnCount(), 18);
    EXPECT_EQ(readBytes(settingsPath()).find("GS 7F"), std::string::npos) << "removed from the settings file at once";
}

TEST_F(WindowCommands, PlayAllPreviousAndNextWorkFromTheWindowWithAndWithoutShuffle) {
    engine.world.ports = {"Synth A"};
    auto window = makeWindow();
    window->load();
    addSongs(*window, 3);
    // This first trigger turns shuffle off, as the assertion checks, so the first round follows
    // list order.
    window->action("PlayRandom")->trigger();
    ASSERT_FALSE(window->form().player.view().playRandomChecked);
    BottomFrame& b = window->bottom();

    window->action("PlayAll")->trigger();
    EXPECT_EQ(playing(*window), "song0.mid");
    // Playing a row also selects it.
    EXPECT_TRUE(window->form().model.row(1).selected());
    b.PlayNext->click();
    EXPECT_EQ(playing(*window), "song1.mid");
    b.PlayPre->click();
    b.PlayPre->click();
    // From song1, two steps back pass song0 and then wrap round to song2.
    EXPECT_EQ(playing(*window), "song2.mid") << "previous wraps at the start";
    EXPECT_TRUE(window->form().model.row(3).selected());
    endSong(*window);
    EXPECT_EQ(playing(*window), "song0.mid") << "PlayRoll starts play all over after the last row";
    b.PlayStop->click();
    EXPECT_FALSE(window->form().player.playingAll());

    // The second trigger turns shuffle back on.
    window->action("PlayRandom")->trigger();
    window->form().model.setSelected(1, false);
    window->action("PlayAll")->trigger();
    std::vector<std::string> round{playing(*window)};
    for (int i = 0; i < 2; ++i) {
        endSong(*window);
        round.push_back(playing(*window));
    }
    // The list is sorted because the shuffled order varies; each of the three songs must appear
    // exactly once.
    std::sort(round.begin(), round.end());
    EXPECT_EQ(round, (std::vector<std::string>{"song0.mid", "song1.mid", "song2.mid"})) << "each row once";
    // No message box was raised at any point in the run.
    EXPECT_TRUE(dialogs.messages.empty());
}

} // namespace
} // namespace merovin
