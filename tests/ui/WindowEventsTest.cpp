/*
 * Drives a shown window with real mouse clicks, key presses and timer ticks, then checks the
 * effects. The cases cover header clicks that sort and move the sort marker, play after a sort,
 * the search box hint and Enter, the highlight band, player controls through play, pause and stop,
 * and saving a column narrowed to zero width. Songs are added through the list's adder so the fake
 * engine knows each song's length. Rows and columns are 1-based in the list model and 0-based in
 * the Qt view, and the helpers convert between the two.
 */
#include "WindowFixture.h"

#include "platform/settings/IniText.h"

#include <QHeaderView>
#include <QTest>

#include <filesystem>

namespace merovin {
namespace {

using test::TinySong;
using test::WindowTest;
using test::writeBytes;

QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

// A clock the test moves by hand, so elapsed play time can be set exactly; sleeps return at once.
class HandClock : public PlayerClock {
public:
    float now = 3600.0F;
    float secondsSinceMidnight() override { return now; }
    void sleepMilliseconds(int) override {}
};

class WindowEvents : public WindowTest {
protected:
    // The same services as makeWindow, except for the clock; the launcher always reports success
    // and the random source always returns 0.5.
    std::unique_ptr<MainWindow> makeWindowWith(PlayerClock& playerClock) {
        return std::make_unique<MainWindow>(WindowServices{engine, renderer, dialogs, playerClock, home.path(),
                                                           settingsPath(), [](const std::string&) { return true; },
                                                           [] { return 0.5; }, dataFolder});
    }
    // Writes a tiny song file and registers its length in the fake engine under the same path
    // before adding it, so the window reads the given length; 7680 is the default.
    std::string addSong(MainWindow& window, const std::string& name, MusicTime length = 7680) {
        const std::string folder = home.file("songs");
        std::filesystem::create_directories(folder);
        const std::string path = folder + "/" + name;
        writeBytes(path, TinySong);
        engine.world.songs[path] = test::FakeSong{length};
        window.form().commands.adder.AddFileToList(path, false);
        return path;
    }
    static QPoint rowCentre(MainWindow& window, int row) {
        // row - 1 turns a 1-based list row into a 0-based view index.
        return window.table().visualRect(window.table().model()->index(row - 1, 0)).center();
    }
    static QPoint headerCentre(MainWindow& window, int column) {
        const QHeaderView& header = *window.table().header();
        // The centre is measured in viewport coordinates, because clicks are sent to the header's
        // viewport.
        return QPoint(header.sectionViewportPosition(column - 1) + header.sectionSize(column - 1) / 2,
                      header.height() / 2);
    }
    static QString caption(MainWindow& window, int column) {
        return window.table().model()->headerData(column - 1, Qt::Horizontal).toString();
    }
};

TEST_F(WindowEvents, HeaderClicksSortOnceAndMoveTheCaptionMarker) {
    auto window = makeWindow();
    window->load();
    window->show();
    for (const char* name : {"b.mid", "c.mid", "a.mid"})
        addSong(*window, name);
    QWidget* header = window->table().header()->viewport();
    QTest::mouseClick(header, Qt::LeftButton, {}, headerCentre(*window, 1));
    // Column 1 is already the sort column, so the first click reverses it to descending: c.mid
    // comes first and the marker shows ▽.
    EXPECT_EQ(caption(*window, 1), utf8("文件 ▽")) << "the first column is already the sort column";
    EXPECT_EQ(window->table().model()->index(0, 0).data().toString(), QStringLiteral("c.mid"));
    QTest::mouseClick(header, Qt::LeftButton, {}, headerCentre(*window, 1));
    // A second click turns the order ascending, so a.mid comes first.
    EXPECT_EQ(caption(*window, 1), utf8("文件 △"));
    EXPECT_EQ(window->table().model()->index(0, 0).data().toString(), QStringLiteral("a.mid"));
    QTest::mouseClick(header, Qt::LeftButton, {}, headerCentre(*window, 5));
    // Sorting by column 5 removes the marker from column 1 and puts an ascending marker on the new
    // column.
    EXPECT_EQ(caption(*window, 1), utf8("文件"));
    EXPECT_EQ(caption(*window, 5), utf8("GM △"));
    EXPECT_FALSE(window->form().work.Busy);
}

TEST_F(WindowEvents, PlayAfterSortingPlaysTheFocusedRowsFile) {
    auto window = makeWindow();
    window->load();
    window->show();
    addSong(*window, "a.mid");
    addSong(*window, "b.mid");
    const std::string c = addSong(*window, "c.mid");
    QWidget* viewport = window->table().viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, rowCentre(*window, 1));
    // A Ctrl-click adds row 3 to the selection and moves the focus to it, which makes row 3 the
    // current row.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, rowCentre(*window, 3));
    EXPECT_EQ(window->form().work.CurrentRow, 3);
    // The descending sort moves c.mid from row 3 to row 1.
    QTest::mouseClick(window->table().header()->viewport(), Qt::LeftButton, {}, headerCentre(*window, 1));
    ASSERT_EQ(window->form().model.row(1).key(), c);
    window->bottom().PlayPlay->click();
    EXPECT_EQ(window->form().player.playerFile(), c) << "the focus stays on its file through the sort";
    // The focus follows its file to the new row, view row 0.
    EXPECT_EQ(window->table().currentIndex().row(), 0);
}

TEST_F(WindowEvents, SearchBoxClearsItsHintOnceAndEnterSearchesDownwards) {
    auto window = makeWindow();
    window->load();
    window->show();
    window->activateWindow();
    QApplication::processEvents();
    BottomFrame& b = window->bottom();
    EXPECT_EQ(b.SearchBox->text(), utf8("在此输入关键字查询")) << "nothing focuses the box at start";
    for (const char* name : {"one.mid", "two.mid", "three.mid"})
        addSong(*window, name);
    // The first click into the box clears the hint text.
    QTest::mouseClick(b.SearchBox, Qt::LeftButton);
    EXPECT_EQ(b.SearchBox->text(), QString());
    QTest::keyClicks(b.SearchBox, QStringLiteral("T"));
    // Return searches downward: "T" first finds two.mid at row 2, and keypad Enter then moves to
    // three.mid at row 3.
    QTest::keyClick(b.SearchBox, Qt::Key_Return);
    EXPECT_EQ(b.SearchBox->text(), QStringLiteral("T")) << "Enter never reaches the box";
    EXPECT_EQ(window->form().work.CurrentRow, 2);
    EXPECT_EQ(window->form().model.highlightedRow(), 2);
    QTest::keyClick(b.SearchBox, Qt::Key_Enter);
    EXPECT_EQ(window->form().work.CurrentRow, 3);
    window->table().setFocus();
    // The hint is cleared only once, so focusing the box again keeps what was typed.
    QTest::mouseClick(b.SearchBox, Qt::LeftButton);
    EXPECT_EQ(b.SearchBox->text(), QStringLiteral("T")) << "a later focus keeps the text";
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(WindowEvents, TheBandIsDrawnBehindTheMarkedPositionOnly) {
    auto window = makeWindow();
    window->load();
    window->show();
    for (const char* name : {"a.mid", "b.mid", "c.mid"})
        addSong(*window, name);
    // HighlightRow takes a 1-based row, so row 2 gets the band.
    window->form().model.HighlightRow(2);
    const QImage image = window->table().viewport()->grab().toImage();
    const auto colourAt = [&](int row) {
        const QRect rect = window->table().visualRect(window->table().model()->index(row - 1, 3));
        return image.pixelColor(rect.center());
    };
    EXPECT_EQ(colourAt(1), QColor(186, 220, 254));
    // Only the marked row shows the band colour; the other rows keep the list's base colour.
    EXPECT_EQ(colourAt(2), QColor(195, 182, 68));
    EXPECT_EQ(colourAt(3), QColor(186, 220, 254));
}

TEST_F(WindowEvents, PlayerControlsFollowPlayPauseAndStop) {
    HandClock handClock;
    engine.world.ports = {"Synth A", "Synth B"};
    auto window = makeWindowWith(handClock);
    window->load();
    window->show();
    BottomFrame& b = window->bottom();
    b.MusicPort->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, so the test emits the signal itself, as a user's
    // choice would.
    Q_EMIT b.MusicPort->activated(2);
    EXPECT_EQ(engine.world.selectedPort, 2);
    EXPECT_EQ(b.MusicPort->toolTip(), QStringLiteral("Synth B"));

    const std::string path = addSong(*window, "Long name.mid", 768 * 1000);
    QWidget* viewport = window->table().viewport();
    const QPoint row1 = rowCentre(*window, 1);
    // A click, a double click and a release reproduce the order of events the system sends for a
    // double click.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, row1); // a double click as the system sends it
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, row1);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, row1);
    ASSERT_EQ(window->form().player.playerFile(), path);
    EXPECT_FALSE(b.PlayPlay->isEnabled());
    // During play the Play button and the port box are disabled.
    EXPECT_FALSE(b.MusicPort->isEnabled());
    EXPECT_TRUE(window->musicTimer().isActive());
    EXPECT_EQ(window->musicTimer().interval(), 128);
    EXPECT_EQ(b.MusicName->text(), QStringLiteral("Long name"));
    EXPECT_EQ(b.MusicName->toolTip(), QString::fromStdString(path));
    EXPECT_EQ(engine.world.selectedPort, 2) << "the chosen port serves the song";

    engine.world.musicTime = 768 * 500;
    // The first tick reads the music time reached; the second follows a 2 second step of the hand
    // clock.
    QMetaObject::invokeMethod(&window->musicTimer(), "timeout"); // reads the music time reached
    handClock.now += 2.0F;
    QMetaObject::invokeMethod(&window->musicTimer(), "timeout");
    // The 2 seconds come from the hand clock; the song length of 0:08:20 is 500 seconds.
    EXPECT_EQ(b.TimePass->text(), QStringLiteral("0:00:02 / 0:08:20")) << "the elapsed time beside the length";
    EXPECT_EQ(b.MusicSpeed->text(), QStringLiteral("120.00"));
    EXPECT_EQ(b.MusicTempo->text(), QStringLiteral("4/4"));
    EXPECT_EQ(b.TimeEnd->text(), QStringLiteral("0:08:20.000"));
    // 768 * 500 ticks is half of the 768 * 1000 length, so the slider moves from -299 to -149, 150
    // pixels of its travel.
    EXPECT_EQ(b.SliderFore->x(), -149) << "half way: left edge -2235 twips";

    // Pause stops the timer and enables Play, but the port stays locked because a song is still
    // loaded.
    b.PlayPause->click();
    EXPECT_TRUE(b.PlayPlay->isEnabled());
    EXPECT_FALSE(b.MusicPort->isEnabled());
    EXPECT_FALSE(window->musicTimer().isActive());
    // Stop unlocks the port and resets the time, the slider and the song fields to their idle
    // values.
    b.PlayStop->click();
    EXPECT_TRUE(b.PlayPlay->isEnabled());
    EXPECT_TRUE(b.MusicPort->isEnabled());
    EXPECT_EQ(b.TimePass->text(), QStringLiteral("0:00:00"));
    EXPECT_EQ(b.TimeEnd->text(), QStringLiteral("0:00:00.000"));
    EXPECT_EQ(b.SliderFore->x(), -299);
    EXPECT_EQ(b.MusicName->text(), QString());
    EXPECT_EQ(b.MusicName->toolTip(), QString());
    EXPECT_EQ(b.MusicSpeed->text(), QString()) << "Stop clears the tempo";
    EXPECT_EQ(b.MusicTempo->text(), QString()) << "and the time signature";
}

TEST_F(WindowEvents, AColumnTheUserNarrowsToNothingIsSavedAsZero) {
    auto window = makeWindow();
    window->load();
    window->show();
    QHeaderView& header = *window->table().header();
    header.resizeSection(2, 150);
    // A width of 0 from a drag leaves the section shown, not hidden.
    header.resizeSection(3, 0); // as a drag of the divider leaves it
    EXPECT_FALSE(header.isSectionHidden(3)) << "still there to be dragged open";
    window->close();
    const IniText saved(test::readBytes(settingsPath()));
    // Sections are 0-based and the saved keys 1-based, so section 2 is saved as col3 with 150 and
    // section 3 as col4 with 0.
    EXPECT_EQ(saved.find("Cols", "col3"), "150");
    EXPECT_EQ(saved.find("Cols", "col4"), "0");
}

} // namespace
} // namespace merovin
