/*
 * Checks the sound font choice end to end: it is stored in its own SoundFonts section, read back
 * at start, replaced by the default when a stored file is gone, and picked per song by the scanned
 * GS mark. It also checks the dialog that browses for files and refuses any that is not a sound
 * font. The fixture's fake engine records each stack of layers it is given, and lastStack reads
 * the latest one, so a test can see which files a song would play with. The last test calls
 * soundFontFileProblem directly on files of each kind.
 */
#include "WindowFixture.h"
#include "ui/window/SoundFontsDialog.h"

#include <QTimer>

namespace merovin::test {
namespace {

// The header a SoundFont file starts with: enough for the dialog's check, not for the engine.
const std::string SoundFontHeader("RIFF\x04\0\0\0sfbk", 12);

class WindowSoundFonts : public WindowTest {
protected:
    // Needs at least one stack already given to the engine; the paths come out in layer order.
    std::vector<std::string> lastStack() const {
        std::vector<std::string> paths;
        for (const SoundFontLayer& layer : engine.world.soundFontStacks.back())
            paths.push_back(layer.path);
        return paths;
    }
    // Creates a file that holds only the header, so it passes the dialog's check.
    std::string soundFont(const std::string& name) {
        const std::string path = home.file(name);
        writeBytes(path, SoundFontHeader);
        return path;
    }
};

TEST_F(WindowSoundFonts, TheChoiceIsKeptInItsOwnSectionAndReadBackAtTheNextStart) {
    auto first = makeWindow();
    first->load();
    EXPECT_EQ(first->form().soundFonts.chosen(), first->form().soundFonts.defaults()) << "nothing stored yet";
    const SoundFontSettings chosen{home.file("general.sf2"), "", home.file("xg.sf3")};
    // apply writes the settings at once, so the file can be read before the window is closed.
    first->form().soundFonts.apply(chosen);
    const std::string stored = readBytes(settingsPath());
    EXPECT_NE(stored.find("[SoundFonts]"), std::string::npos) << stored;
    // An empty GS choice is written with an empty value rather than left out.
    EXPECT_NE(stored.find("GS=\n"), std::string::npos) << "none stacked for GS songs, said so";
    first->close();
    first.reset();

    auto window = makeWindow();
    window->load();
    EXPECT_EQ(window->form().soundFonts.chosen(), chosen);
    // At load the engine gets a stack that holds only the general font.
    EXPECT_EQ(lastStack(), std::vector<std::string>{chosen.general}) << "the engine was set up with it";
}

TEST_F(WindowSoundFonts, AMissingStoredFileIsNamedOnceAndTheDefaultPlaysInstead) {
    const std::string gone = home.file("gone.sf2");
    // The stored file is never written, so it is missing at load.
    writeBytes(settingsPath(), "[SoundFonts]\nGeneral=" + gone + "\n");
    // Only the default general font exists for the fake engine.
    engine.world.soundFontFiles = {DefaultGeneralSoundFont};
    const std::string songPath = song("a.mid");
    // Gives the fake engine a song at this path so that the row can be played.
    engine.world.songs[songPath] = FakeSong{7680};
    auto window = makeWindow();
    window->load();
    // Load shows exactly one message, and it names both the missing file and the default used in
    // its place.
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_NE(dialogs.messages[0].find(gone), std::string::npos) << dialogs.messages[0];
    EXPECT_NE(dialogs.messages[0].find(DefaultGeneralSoundFont), std::string::npos) << dialogs.messages[0];
    EXPECT_EQ(window->form().player.view().musicPortSoundFonts, std::string("音色库：") + DefaultGeneralSoundFont);
    EXPECT_NE(window->bottom().MusicPort->toolTip().toStdString().find(DefaultGeneralSoundFont), std::string::npos);

    window->form().commands.adder.AddFileToList(songPath, true);
    window->form().model.setSelected(1, true);
    // Playing the selected row must not repeat the message about the missing file.
    window->form().player.MusicTable_DblClick();
    EXPECT_TRUE(window->form().player.view().musicTimerOn);
    EXPECT_EQ(dialogs.messages.size(), 1U) << "not again for the song";
    EXPECT_EQ(window->bottom().MusicName->toolTip().toStdString(), songPath + "\n音色库：" + DefaultGeneralSoundFont)
        << "the port box is disabled while the song plays; the song's name says it";
    window->close();
    EXPECT_NE(readBytes(settingsPath()).find("General=" + gone), std::string::npos)
        << "the user's choice is kept for when the file is back";
}

TEST_F(WindowSoundFonts, AGsMarkedRowPlaysWithTheGsStackAndAnUnscannedOneWithTheGeneralOne) {
    auto window = makeWindow();
    window->load();
    const SoundFontSettings chosen{home.file("general.sf2"), home.file("gs.sf2"), home.file("xg.sf2")};
    window->form().soundFonts.apply(chosen);
    ListModel& list = window->form().model;
    for (const char* name : {"gs.mid", "plain.mid"}) {
        const std::string path = song(name);
        engine.world.songs[path] = FakeSong{7680};
        window->form().commands.adder.AddFileToList(path, false);
    }
    // A record with Found[2] set and one code is what marks row 1 as a GS song here; row 2 gets no
    // scan record.
    ScanRecord gs;
    gs.Path = list.row(1).key();
    gs.CodeCount = 1;
    gs.Found[2] = true;
    list.writeScan(1, gs);

    struct Case {
        int row;
        std::vector<std::string> stack;
    };
    // The GS row plays with the general font and the GS font layered after it; the unscanned row
    // plays with the general font alone.
    for (const Case& c : {Case{1, {chosen.general, chosen.gs}}, Case{2, {chosen.general}}}) {
        // Only c.row is selected, so the double-click plays that row.
        for (int row = 1; row <= list.count(); ++row)
            list.setSelected(row, row == c.row);
        window->form().player.MusicTable_DblClick();
        EXPECT_EQ(lastStack(), c.stack) << c.row;
    }
}

TEST_F(WindowSoundFonts, TheDialogRefusesAFileThatIsNoSoundFontAndTakesAndSavesOneThatIs) {
    auto window = makeWindow();
    window->load();
    const std::string text = home.file("notes.sf2");
    writeBytes(text, "just some text");
    const std::string good = soundFont("good.sf2");
    std::string refusal;
    // The zero-delay timer fires only once trigger has opened the dialog and its event loop is
    // running. The lambda therefore drives the open dialog, and trigger returns after the last OK.
    QTimer::singleShot(0, [&] {
        SoundFontsDialog& dialog = *window->soundFontsDialog();
        // The fake file picker returns the text file for the next browse.
        dialogs.openResult = UserDialogs::OpenFilesResult{{text}};
        dialog.browse(SoundFontsDialog::Gs).click();
        // OK with a file that fails the check keeps the dialog open and puts the refusal into its
        // message label.
        dialog.okButton().click();
        refusal = dialog.message().text().toStdString();
        EXPECT_TRUE(dialog.isVisible()) << "stays open";
        dialogs.openResult = UserDialogs::OpenFilesResult{{good}};
        dialog.browse(SoundFontsDialog::Gs).click();
        // Clearing the XG slot stores an empty path for it.
        dialog.none(SoundFontsDialog::Xg).click();
        dialog.okButton().click();
    });
    window->action("SoundFonts")->trigger();
    EXPECT_NE(refusal.find("不是 SF2/SF3 音色库"), std::string::npos) << refusal;
    EXPECT_NE(refusal.find(text), std::string::npos) << refusal;
    // The good file has replaced the refused one in the GS slot.
    EXPECT_EQ(window->form().soundFonts.chosen().gs, good);
    EXPECT_EQ(window->form().soundFonts.chosen().xg, "");
    EXPECT_NE(readBytes(settingsPath()).find("GS=" + good), std::string::npos);
}

TEST(SoundFontFileCheck, OnlyAReadableRiffSoundFontPasses) {
    TempFolder folder;
    // Writes the bytes to a file in the temporary folder and returns that file's path.
    const auto file = [&](const std::string& name, const std::string& bytes) {
        writeBytes(folder.file(name), bytes);
        return folder.file(name);
    };
    struct Case {
        std::string path;
        const char* problem; // the start of the message; empty: none
    };
    const std::vector<Case> cases = {
        {file("good.sf2", SoundFontHeader), ""},
        {file("wave.sf2", std::string("RIFF\x04\0\0\0WAVE", 12)), "不是 SF2/SF3 音色库"},
        {file("short.sf2", "RIFF"), "无法读取音色库"},
        {folder.path(), "无法读取音色库"},
        {folder.file("missing.sf2"), "找不到音色库"},
    };
    for (const Case& c : cases) {
        const std::string problem = soundFontFileProblem(c.path);
        // An empty problem in a case means the check must return an empty string.
        if (std::string(c.problem).empty())
            EXPECT_EQ(problem, "") << c.path;
        else
            EXPECT_EQ(problem.rfind(c.problem, 0), 0U) << c.path << ": " << problem;
    }
}

} // namespace
} // namespace merovin::test
