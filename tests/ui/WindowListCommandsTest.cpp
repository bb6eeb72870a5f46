/*
 * Tests list commands run through the window, using the SongWindowTest fixture for its window,
 * addSongs and songFolder. It covers the total label after removals and re-adds, a move where a
 * target name is taken, rename indexes over a scattered selection, control characters in reports,
 * and the custom code checker's hint.
 */
#include "SongWindowFixture.h"

#include "ui/window/CustomCodesDialog.h"
#include "ui/window/RenameDialog.h"

#include <QTimer>

namespace merovin {
namespace {

using test::readBytes;
using test::SongWindowTest;
using test::TinySong;
using test::writeBytes;

class WindowListCommands : public SongWindowTest {
protected:
    // The bottom bar's total label, compared as text.
    QString total() { return window->bottom().TipTotal->text(); }
};

// Rows are 1-based. With rows 2 and 4 selected out of five, OutSel leaves 3. PopOutSel then finds
// nothing selected and changes nothing. Re-adding the folder brings all five back.
TEST_F(WindowListCommands, TheTotalIsTheRowCountAfterEveryCommand) {
    addSongs(5);
    EXPECT_EQ(total(), QStringLiteral("5"));
    window->form().model.setSelected(2, true);
    window->form().model.setSelected(4, true);
    window->action("OutSel")->trigger();
    EXPECT_EQ(total(), QStringLiteral("3"));
    window->action("PopOutSel")->trigger();
    EXPECT_EQ(total(), QStringLiteral("3")) << "nothing selected is left";
    window->action("OutAll")->trigger();
    EXPECT_EQ(total(), QStringLiteral("0"));
    dialogs.folder = songFolder();
    window->action("Folder1")->trigger();
    EXPECT_EQ(total(), QStringLiteral("5"));
}

TEST_F(WindowListCommands, MovingNamesTheSkippedFiles) {
    const auto paths = addSongs(5);
    const std::string target = home.file("target");
    std::filesystem::create_directories(target);
    // song3.mid already exists in the target, so that file is skipped with its bytes untouched.
    // The summary message counts four done, one skipped and none failed.
    writeBytes(target + "/song3.mid", "taken");
    window->form().model.selectAll();
    dialogs.folder = target;
    window->action("FileMove")->trigger();
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"成功处理4 个文件，跳过1 个，失败0个"});
    EXPECT_EQ(readBytes(target + "/song3.mid"), "taken");
    // The skipped file's row, row 4, still holds its original path paths[3].
    EXPECT_EQ(window->form().model.row(4).key(), paths[3]);
}

TEST_F(WindowListCommands, IndexCountsTheSelectedRowsInListOrder) {
    addSongs(5);
    ListModel& list = window->form().model;
    // Selected rows 2, 4 and 5 get the indexes 01, 02 and 03 in list order. Unselected rows keep
    // their names both in the list and on disk.
    for (const int row : {2, 4, 5})
        list.setSelected(row, true);
    QTimer::singleShot(0, [&] {
        RenameDialog& dialog = *window->renameDialog();
        dialog.pattern().setText(QStringLiteral("{index:2} {name}"));
        dialog.okButton().click();
    });
    window->action("ReNameFile")->trigger();
    EXPECT_EQ(list.row(1).text(), "song0.mid");
    EXPECT_EQ(list.row(2).text(), "01 song1.mid");
    EXPECT_EQ(list.row(3).text(), "song2.mid");
    EXPECT_EQ(list.row(4).text(), "02 song3.mid");
    EXPECT_EQ(list.row(5).text(), "03 song4.mid");
    EXPECT_TRUE(std::filesystem::exists(songFolder() + "/03 song4.mid"));
}

// The path holds an escape byte, and the title holds CR, LF and DEL. The CSV and HTML reports must
// each replace these with U+FFFD while keeping the tab.
TEST_F(WindowListCommands, ReportsWriteControlCharactersAsReplacementCharacters) {
    ListModel& list = window->form().model;
    const int row = list.addRow("/m/\x1B[2J/a.mid");
    test::writeTitle(list, row, "Intro\r\nPart\tTwo\x7F");
    dialogs.savePath = home.file("report.csv");
    window->action("Report")->trigger();
    const std::string csv = readBytes(*dialogs.savePath);
    // The CSV row follows a CRLF and lists the name, then the folder, then the title.
    EXPECT_NE(csv.find("\r\na.mid,/m/\uFFFD[2J/,Intro\uFFFD\uFFFDPart\tTwo\uFFFD,"), std::string::npos) << csv;

    dialogs.savePath = home.file("report.htm");
    window->action("Report")->trigger();
    const std::string page = readBytes(*dialogs.savePath);
    EXPECT_NE(page.find("<td>Intro\uFFFD\uFFFDPart\tTwo\uFFFD</td>"), std::string::npos);
    // The HTML page must hold no escape byte anywhere.
    EXPECT_EQ(page.find('\x1B'), std::string::npos);
}

TEST_F(WindowListCommands, TheCodeCheckerSuggestsTheMissingLengthByte) {
    QString said;
    QTimer::singleShot(0, [&] {
        CustomCodesDialog& dialog = *window->codesDialog();
        dialog.name().setText(QStringLiteral("My GS"));
        // The pattern has no length byte after F0. The message must name the second byte and the
        // nine bytes after it, and suggest inserting the length byte.
        dialog.pattern().setText(QStringLiteral("F0 41 ?? 42 12 40 00 7F 00 41 F7"));
        dialog.addButton().click();
        said = dialog.message().text();
        dialog.accept();
    });
    window->action("AddCode")->trigger();
    EXPECT_TRUE(said.contains(QString::fromUtf8("第 2 个字节是 41，但其后有 9 个字节（含 F7）"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QString::fromUtf8("若 41 是厂商号，请在 F0 后插入长度字节 0A"))) << said.toStdString();
}

} // namespace
} // namespace merovin
