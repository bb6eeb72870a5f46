/*
 * Checks the menu that picks the text encoding for song titles and for file names that are not
 * UTF-8. Each test builds a window, adds songs whose name and title are Shift-JIS bytes, picks an
 * encoding action by its name and reads the table's cells back. A new choice re-reads the bytes
 * the list keeps, asks whether to rescan, and checks only the chosen action. The choice is stored
 * in the Text section and restored by load().
 */
#include "WindowFixture.h"

#include "list/ListColumns.h"
#include "text/ShownEncoding.h"

#include <QAction>

namespace merovin {
namespace {

using test::readBytes;
using test::WindowTest;
using test::writeBytes;

// A song of one track whose name, the title, is the given bytes.
std::string songTitled(const std::string& title) {
    // A track name meta event; its single length byte limits the title to fewer than 128 bytes.
    std::string track = std::string("\0\xFF\x03", 3) + static_cast<char>(title.size()) + title;
    // The end-of-track event closes the track.
    track += std::string("\0\xFF\x2F\0", 4);
    // A header chunk for one track, then the track tag and the first three bytes of its length.
    // The last length byte is appended next, so the track must stay under 256 bytes.
    std::string song("MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\0", 18);
    song += static_cast<char>(track.size());
    return song + track;
}

const std::string SakuraShiftJis = "\x82\xB3\x82\xAD\x82\xE7";            // さくら
const std::string TesutoShiftJis = "\x83\x65\x83\x58\x83\x67";            // テスト
const std::string SakuraSakuraShiftJis = SakuraShiftJis + SakuraShiftJis; // さくらさくら

class TitleEncodingTest : public WindowTest {
protected:
    std::string shownTitle(int row) const {
        const QAbstractItemModel& model = *window->table().model();
        // Column n > 1 shows cell slot n - 1.
        return model.data(model.index(row - 1, slotOf("title"))).toString().toStdString();
    }
    std::string shownName(int row) const {
        const QAbstractItemModel& model = *window->table().model();
        return model.data(model.index(row - 1, 0)).toString().toStdString();
    }
    // Triggers the menu action found under that name.
    void choose(const char* entry) { window->action(entry)->trigger(); }

    // Held by the fixture so that a test can replace it with a fresh window.
    std::unique_ptr<MainWindow> window;
};

TEST_F(TitleEncodingTest, AChoiceReadsTheListAnewAndARescanFollowsTheFiles) {
    window = makeWindow();
    window->load();
    // The file name is Shift-JIS bytes too, so how it is shown also depends on the choice.
    const std::string song = home.file(TesutoShiftJis + ".mid");
    writeBytes(song, songTitled(SakuraShiftJis));
    window->form().commands.adder.AddFileToList(song, true);
    // The default reading is GBK, and under it these bytes do not give さくら.
    EXPECT_NE(shownTitle(1), "さくら") << "read as GBK at first";
    writeBytes(song, songTitled(SakuraSakuraShiftJis)); // changed on disk; only a rescan sees it

    // Answering No declines the rescan, so the table can change only through the bytes it already
    // keeps.
    dialogs.answer = UserDialogs::Answer::No;
    choose("TitleEncodingShiftJis");
    ASSERT_EQ(dialogs.messages.size(), 1U);
    // The question names the chosen encoding.
    EXPECT_NE(dialogs.messages[0].find("“Shift-JIS”"), std::string::npos) << dialogs.messages[0];
    EXPECT_EQ(shownTitle(1), "さくら") << "the list reads the bytes it keeps, without a rescan";
    EXPECT_EQ(shownName(1), "テスト.mid") << "names that are not UTF-8 follow the choice too";
    EXPECT_TRUE(window->action("TitleEncodingShiftJis")->isChecked());
    EXPECT_FALSE(window->action("TitleEncodingGbk")->isChecked());

    choose("TitleEncodingShiftJis");
    EXPECT_EQ(dialogs.messages.size(), 1U) << "the choice in force: nothing to ask";

    // Answering Yes rescans, so the file's changed title on disk now shows.
    dialogs.answer = UserDialogs::Answer::Yes;
    choose("TitleEncodingAuto");
    EXPECT_EQ(dialogs.messages.size(), 2U);
    EXPECT_EQ(shownTitle(1), "さくらさくら") << "yes rescans the list";
    EXPECT_TRUE(window->action("TitleEncodingAuto")->isChecked());
    EXPECT_FALSE(window->action("TitleEncodingShiftJis")->isChecked());
}

TEST_F(TitleEncodingTest, NoQuestionForAnEmptyList) {
    window = makeWindow();
    window->load();
    // With no rows there is nothing to re-read, so no question is asked, yet the choice still
    // takes effect.
    choose("TitleEncodingBig5");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(shownEncoding(), TextEncoding::Big5);
}

TEST_F(TitleEncodingTest, TheChoiceIsKeptInItsOwnSectionAndComesBack) {
    window = makeWindow();
    window->load();
    choose("TitleEncodingWindows1252");
    window->close();
    // The choice is written under its own Text section with the value windows-1252.
    EXPECT_NE(readBytes(settingsPath()).find("[Text]\nTitleEncoding=windows-1252\n"), std::string::npos);

    window = makeWindow();
    EXPECT_EQ(shownEncoding(), TextEncoding::Gbk) << "a new window starts from the default";
    window->load();
    // load() brings the stored choice back and checks its action in place of the default one.
    EXPECT_EQ(shownEncoding(), TextEncoding::Windows1252);
    EXPECT_TRUE(window->action("TitleEncodingWindows1252")->isChecked());
    EXPECT_FALSE(window->action("TitleEncodingGbk")->isChecked());
}

} // namespace
} // namespace merovin
