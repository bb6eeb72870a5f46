/*
 * Checks the list's keyboard commands on a window from the song fixture: Delete removes the
 * selected rows and updates the total, Return and keypad Enter play the focused row, Space pauses
 * and resumes, Ctrl+F moves the cursor to the search box, and F3 searches forward while Shift+F3
 * searches back. Songs are named song0.mid upwards in list order.
 */
#include "SongWindowFixture.h"

#include <QTest>

namespace merovin {
namespace {

using test::SongWindowTest;

class WindowKeys : public SongWindowTest {
protected:
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Keys go to the table, where the list's shortcuts are handled.
        QTest::keyClick(&window->table(), key, modifiers);
    }
    void activate() {
        window->activateWindow();
        // Focus checks need an active window; the test fails here if the window never becomes
        // active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
};

TEST_F(WindowKeys, DeleteRemovesTheSelectedRowsAndTheTotalFollows) {
    addSongs(4);
    ListModel& list = window->form().model;
    list.setSelected(2, true);
    list.setSelected(3, true);
    ASSERT_EQ(window->bottom().TipTotal->text(), QStringLiteral("4"));
    // Rows 2 and 3 are selected, so song0 and song3 remain.
    press(Qt::Key_Delete);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.row(1).text(), "song0.mid");
    EXPECT_EQ(list.row(2).text(), "song3.mid");
    EXPECT_EQ(window->bottom().TipTotal->text(), QStringLiteral("2"));
    // Shift+Delete removes nothing.
    press(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(list.count(), 2) << "only the plain key";
}

TEST_F(WindowKeys, EnterPlaysTheFocusedRowEvenWhenAnotherIsSelected) {
    addSongs(3);
    focusRow(3, true);
    press(Qt::Key_Return);
    EXPECT_EQ(playing(), "song2.mid");
    focusRow(1, false);
    // The keypad Enter key carries the keypad modifier, as a real keypad key does.
    press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(playing(), "song0.mid");
    EXPECT_TRUE(window->form().model.row(1).selected());
    EXPECT_FALSE(window->form().model.row(3).selected());
}

TEST_F(WindowKeys, SpacePausesAndResumesAndDoesNothingWhenStopped) {
    addSongs(2);
    focusRow(2, true);
    press(Qt::Key_Space);
    // With nothing playing, Space starts nothing.
    EXPECT_EQ(playing(), "-");
    EXPECT_TRUE(window->form().model.row(2).selected()) << "Space does not toggle the selection";
    press(Qt::Key_Return);
    ASSERT_EQ(playing(), "song1.mid");
    press(Qt::Key_Space);
    EXPECT_TRUE(window->form().player.state().Paused);
    EXPECT_TRUE(window->bottom().PlayPlay->isEnabled());
    press(Qt::Key_Space);
    EXPECT_FALSE(window->form().player.state().Paused);
    EXPECT_TRUE(window->musicTimer().isActive());
}

TEST_F(WindowKeys, CtrlFPutsTheCursorInTheSearchBoxAndF3SearchesBothWays) {
    addSongs(4);
    activate();
    window->table().setFocus();
    // Ctrl+F is sent to the window, not the table, so it works as a window-wide shortcut.
    QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
    QLineEdit& box = *window->bottom().SearchBox;
    EXPECT_TRUE(box.hasFocus());
    QTest::keyClicks(&box, QStringLiteral("song"));
    EXPECT_EQ(box.text(), QStringLiteral("song")) << "the old text was selected and typed over";

    window->table().setFocus();
    // Each F3 moves the highlight to the next row matching "song".
    QTest::keyClick(&window->table(), Qt::Key_F3);
    EXPECT_EQ(window->form().model.highlightedRow(), 2);
    QTest::keyClick(&window->table(), Qt::Key_F3);
    EXPECT_EQ(window->form().model.highlightedRow(), 3);
    // Shift+F3 searches upward, from row 3 back to row 2.
    QTest::keyClick(&box, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(window->form().model.highlightedRow(), 2) << "from the search box too";
    EXPECT_TRUE(dialogs.messages.empty());
}

} // namespace
} // namespace merovin
