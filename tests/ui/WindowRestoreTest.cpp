/*
 * Checks that on close the window saves its place, size, maximised state, output port and sort
 * order in the View section of the settings file, and that load() restores them. Each test either
 * sets up and closes a first window or writes the settings file directly, and reads stored keys
 * back through IniText. It then builds a fresh window from the same fixture and checks what load()
 * brings back.
 */
#include "WindowFixture.h"

#include "platform/settings/IniText.h"

#include <QHeaderView>
#include <QScreen>

#include <filesystem>

namespace merovin {
namespace {

using test::readBytes;
using test::TinySong;
using test::WindowTest;
using test::writeBytes;

class WindowRestore : public WindowTest {
protected:
    // columnIndexOf counts columns from 1, so one is taken off to reach the model's header
    // section.
    QString caption(MainWindow& window, std::string_view key) {
        return window.table().model()->headerData(columnIndexOf(key) - 1, Qt::Horizontal).toString();
    }
};

TEST_F(WindowRestore, PlaceSizePortAndSortComeBackInTheirOwnSection) {
    engine.world.ports = {"Synth A", "Synth B"};
    auto first = makeWindow();
    first->load();
    first->setGeometry(100, 120, 700, 520);
    Q_EMIT first->bottom().MusicPort->activated(2);
    // Two clicks on the same header section leave a descending sort, which is why SortDescending
    // is stored as True.
    first->table().header()->sectionClicked(columnIndexOf("filesize") - 1);
    first->table().header()->sectionClicked(columnIndexOf("filesize") - 1);
    first->close();
    const IniText saved(readBytes(settingsPath()));
    EXPECT_EQ(saved.find("View", "OutputPort"), "Synth B");
    EXPECT_EQ(saved.find("View", "SortColumn"), "filesize");
    EXPECT_EQ(saved.find("View", "SortDescending"), "True");
    // The first window is destroyed before the second is made, so the two never exist at once.
    first.reset();

    engine.world.ports = {"Synth B", "Synth A"}; // the same port under another number
    auto window = makeWindow();
    window->load();
    EXPECT_EQ(window->geometry(), QRect(100, 120, 700, 520));
    EXPECT_FALSE(window->isMaximized());
    // The port is matched by its stored name, not by its old index.
    EXPECT_EQ(window->bottom().MusicPort->currentIndex(), 1);
    EXPECT_EQ(engine.world.selectedPort, 1);
    // The descending sort shows as the ▽ marker after the caption.
    EXPECT_EQ(caption(*window, "filesize"), QString::fromUtf8("文件体积 ▽"));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(WindowRestore, AMaximisedWindowOpensMaximisedAndKeepsItsNormalPlace) {
    auto first = makeWindow();
    first->load();
    // Setting the geometry before maximising fixes the normal place that the settings must keep.
    first->setGeometry(90, 80, 660, 500);
    first->showMaximized();
    first->close();
    first.reset();
    const IniText saved(readBytes(settingsPath()));
    EXPECT_EQ(saved.find("View", "Maximised"), "True");
    // The stored width stays at the normal 660 rather than the maximised width.
    EXPECT_EQ(saved.find("View", "Width"), "660");
    // A missing key becomes 0 here, which could not match the restored size.
    const QSize normal(std::stoi(saved.find("View", "Width").value_or("0")),
                       std::stoi(saved.find("View", "Height").value_or("0")));

    auto window = makeWindow();
    window->load();
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(window->normalGeometry().size(), normal);
}

TEST_F(WindowRestore, AGonePortFallsBackToTheDefaultSilentlyAndAPlaceOffEveryScreenIsIgnored) {
    // Coordinates far outside any screen, and a port name that the engine does not list.
    writeBytes(settingsPath(), "[View]\nLeft=-90000\nTop=-90000\nWidth=700\nHeight=500\nOutputPort=Gone Synth\n");
    engine.world.ports = {"Synth A"};
    auto window = makeWindow();
    window->load();
    // The unknown port falls back to the first entry, and no message is shown.
    EXPECT_EQ(window->bottom().MusicPort->currentIndex(), 0);
    EXPECT_EQ(engine.world.selectedPort, 0);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(window->screen()->availableGeometry().contains(window->geometry()))
        << "a window off every screen could not be reached";
}

// The sort is applied once the load sequence, auto-load included, is over; rows added later are
// appended and take the marker away.
TEST_F(WindowRestore, TheStoredSortIsAppliedAfterTheAutoLoadAndAddedRowsDropTheMarker) {
    const std::string folder = home.file("songs");
    std::filesystem::create_directories(folder);
    for (const char* name : {"bbbbb.mid", "aaaaa.mid", "ccccc.mid"})
        writeBytes(folder + "/" + name, TinySong);
    // The settings make the folder the default one, load it automatically and ask for a sort by
    // the file column; the files were written out of order, so only the sort can put aaaaa first.
    writeBytes(settingsPath(), "[Settings]\nDefaultFolder=" + folder + "\nAutoLoad=True\n[View]\nSortColumn=file\n");
    auto window = makeWindow();
    window->load();
    const ListModel& list = window->form().model;
    ASSERT_EQ(list.count(), 3);
    // ListModel rows count from 1.
    EXPECT_EQ(list.row(1).text(), "aaaaa.mid");
    EXPECT_EQ(list.row(3).text(), "ccccc.mid");
    EXPECT_EQ(caption(*window, "file"), QString::fromUtf8("文件 △"));

    writeBytes(folder + "/abbbb.mid", TinySong);
    // The added row goes to the end rather than to its sorted place, and the caption loses its △
    // marker.
    window->form().commands.adder.AddFileToList(folder + "/abbbb.mid", false);
    EXPECT_EQ(list.row(4).text(), "abbbb.mid");
    EXPECT_EQ(caption(*window, "file"), QString::fromUtf8("文件"));
}

} // namespace
} // namespace merovin
