/*
 * Tests how the song list shows and sorts its rows. The WindowList fixture writes files into
 * home/songs, adds them as the adding commands do, and reads cells through the table's model by
 * path and column key. Tests cover sorting by the size header by value with the horizontal scroll
 * kept, grey marking of files that are not MIDI, and the option that lets .midi and .kar files in.
 */
#include "WindowFixture.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

#include <filesystem>

namespace merovin {
namespace {

using test::TinySong;
using test::WindowTest;
using test::writeBytes;

class WindowList : public WindowTest {
protected:
    // Writes the file and adds it as the adding commands do, scanning it unless told not to.
    std::string addFile(MainWindow& window, const std::string& name, const std::string& bytes, bool scan = true) {
        const std::string folder = home.file("songs");
        std::filesystem::create_directories(folder);
        const std::string path = folder + "/" + name;
        writeBytes(path, bytes);
        window.form().commands.adder.AddFileToList(path, scan);
        return path;
    }
    // findRow and columnIndexOf both count from 1, hence the two minus ones to reach the model's
    // 0-based indexes.
    static QModelIndex cellOf(MainWindow& window, const std::string& path, std::string_view key) {
        const int row = window.form().model.findRow(path);
        return window.table().model()->index(row - 1, columnIndexOf(key) - 1);
    }
    // Gives the centre of a header section in viewport coordinates, for use as a click target.
    // sectionViewportPosition follows the horizontal scroll, so the point stays correct after
    // scrolling.
    static QPoint headerCentre(MainWindow& window, std::string_view key) {
        const QHeaderView& header = *window.table().header();
        const int section = columnIndexOf(key) - 1;
        return QPoint(header.sectionViewportPosition(section) + header.sectionSize(section) / 2, header.height() / 2);
    }
    // Returns the display texts of one column from top to bottom, in the view's current order.
    static QStringList column(MainWindow& window, std::string_view key) {
        QStringList texts;
        const QAbstractItemModel& model = *window.table().model();
        for (int row = 0; row < model.rowCount(); ++row)
            texts << model.index(row, columnIndexOf(key) - 1).data().toString();
        return texts;
    }
};

TEST_F(WindowList, SizeHeaderSortsByValueAndKeepsTheHorizontalPosition) {
    auto window = makeWindow();
    window->load();
    window->show();
    // These sizes make text order and number order differ. As text they sort 101, 1022, 1033,
    // 10471, 105; as numbers 101, 105, 1022, 1033, 10471.
    for (const int size : {101, 1022, 1033, 10471, 105})
        addFile(*window, std::to_string(size) + ".mid",
                TinySong + std::string(static_cast<std::size_t>(size) - 26, '\0'));
    window->refresh(); // as after any command: the view shows the last row added
    QApplication::processEvents();
    const QRect firstRow = window->table().visualRect(window->table().model()->index(0, 0));
    QTest::mouseClick(window->table().viewport(), Qt::LeftButton, {}, firstRow.center());
    QScrollBar& bar = *window->table().horizontalScrollBar();
    // The view is scrolled fully right, so the sort must keep this position rather than jump back
    // to the left.
    bar.setValue(bar.maximum());
    const int scrolled = bar.value();
    ASSERT_GT(scrolled, 0) << "eighteen columns of 45 pixels are wider than the list";
    QTest::mouseClick(window->table().header()->viewport(), Qt::LeftButton, {}, headerCentre(*window, "filesize"));
    QApplication::processEvents();
    EXPECT_EQ(column(*window, "filesize"), QStringLiteral("101 105 1022 1033 10471").split(QLatin1Char(' ')));
    EXPECT_EQ(bar.value(), scrolled) << "the sorted column stays in sight";
    // A second click on the same header reverses the order.
    QTest::mouseClick(window->table().header()->viewport(), Qt::LeftButton, {}, headerCentre(*window, "filesize"));
    QApplication::processEvents();
    EXPECT_EQ(column(*window, "filesize"), QStringLiteral("10471 1033 1022 105 101").split(QLatin1Char(' ')));
    EXPECT_EQ(bar.value(), scrolled);
}

TEST_F(WindowList, AFileThatIsNotMidiIsGreyWithANoteAfterItsPath) {
    auto window = makeWindow();
    window->load();
    window->show();
    // Empty and text files fail the scan. Their file, notdefined and size cells turn grey, and the
    // file tooltip gains a line after the path. A file added without a scan stays plain, like a
    // real song.
    const std::string empty = addFile(*window, "empty.mid", "");
    const std::string text = addFile(*window, "text.mid", "This is a text file, not a song.\n");
    const std::string song = addFile(*window, "song.mid", TinySong);
    const std::string unscanned = addFile(*window, "later.mid", "Not a song either, but not scanned.", false);
    const QColor grey(128, 128, 128);
    for (const std::string& path : {empty, text}) {
        for (const std::string_view key : {"file", "notdefined", "filesize"})
            EXPECT_EQ(cellOf(*window, path, key).data(Qt::ForegroundRole).value<QColor>(), grey) << path << key;
        EXPECT_EQ(cellOf(*window, path, "file").data(Qt::ToolTipRole).toString(),
                  QString::fromStdString(path) + QString::fromUtf8("\n非MIDI文件"));
        EXPECT_EQ(cellOf(*window, path, "notdefined").data().toString(), QString::fromUtf8("★"))
            << "the cells stay as they are";
    }
    // Sizes are still shown for failed files: 0 bytes for the empty one and 33 for the text line.
    EXPECT_EQ(cellOf(*window, empty, "filesize").data().toString(), QStringLiteral("0"));
    EXPECT_EQ(cellOf(*window, text, "filesize").data().toString(), QStringLiteral("33"));
    for (const std::string& path : {song, unscanned}) {
        EXPECT_FALSE(cellOf(*window, path, "file").data(Qt::ForegroundRole).isValid()) << path;
        EXPECT_EQ(cellOf(*window, path, "file").data(Qt::ToolTipRole).toString(), QString::fromStdString(path));
    }
    // A scanned song's notdefined cell gets its own colour instead of grey.
    EXPECT_EQ(cellOf(*window, song, "notdefined").data(Qt::ForegroundRole).value<QColor>(), QColor(8, 88, 188));
}

TEST_F(WindowList, MidiAndKarFilesComeInWhileTheirMenuOptionIsCheckedAndTheChoiceIsKept) {
    // With MidiKar checked, a folder add brings in .mid, .midi and .kar files; unchecked, it
    // brings in only .mid. The choice is saved at close and read back by a new window.
    auto window = makeWindow();
    window->load();
    window->show();
    QAction& option = *window->action("MidiKar");
    EXPECT_EQ(option.text(), QString::fromUtf8("包括 .midi/.kar 文件"));
    EXPECT_TRUE(option.isChecked());
    const std::string karaoke = TinySong.substr(0, 18) + std::string("\0\0\0\x18", 4) +
                                std::string("\0\xFF\x03\x05Words\0\xFF\x01\x07@TSong!\0\xFF\x2F\0", 24);
    const std::string mid = addFile(*window, "a.mid", TinySong);
    const std::string midi = addFile(*window, "b.midi", TinySong);
    const std::string kar = addFile(*window, "c.kar", karaoke);
    window->action("OutAll")->trigger();
    window->action("AddScan")->trigger();
    dialogs.folder = home.file("songs");
    window->action("Folder1")->trigger();
    ASSERT_EQ(window->table().model()->rowCount(), 3);
    // The karaoke file must come in with its title read as Song!.
    EXPECT_EQ(cellOf(*window, kar, "title").data().toString(), QStringLiteral("Song!"));
    EXPECT_EQ(cellOf(*window, midi, "notdefined").data().toString(), QString::fromUtf8("★"));

    option.trigger();
    EXPECT_FALSE(option.isChecked());
    window->action("OutAll")->trigger();
    window->action("Folder1")->trigger();
    // With the option off, the same folder yields only a.mid.
    EXPECT_EQ(window->table().model()->rowCount(), 1);
    EXPECT_EQ(window->form().model.row(1).key(), mid);
    window->close();
    EXPECT_NE(test::readBytes(settingsPath()).find("\nMidiKar=False\n"), std::string::npos);
    auto again = makeWindow();
    again->load();
    EXPECT_FALSE(again->action("MidiKar")->isChecked());
}

} // namespace
} // namespace merovin
