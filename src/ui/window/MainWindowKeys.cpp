/*
 * Connects the keyboard and the seek bar to the form. List keys arrive through the table view's
 * signal, the search keys through shortcuts on the window, and presses on the progress bar through
 * a SeekBarInput filter. Each call into the form goes through run, so it counts as one command.
 */
#include "ui/window/MainWindow.h"
#include "ui/window/SeekBarInput.h"

#include <QShortcut>

namespace merovin {

// Delete, Enter and Space while the list has the focus; Ctrl+F, F3 and Shift+F3 anywhere in
// the window.
void MainWindow::connectKeys() {
    connect(m_table, &MusicTableView::listKeyPressed, this,
            [this](ListKey key) { run([this, key] { m_form->MusicTable_KeyDown(key); }); });
    SearchCommands& search = m_form->commands.search;
    const auto shortcut = [this](QKeySequence keys, const std::function<void()>& action) {
        // Each shortcut is a child of the window, so it lives as long as the window does.
        connect(new QShortcut(keys, this), &QShortcut::activated, this, action);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_F), [this] {
        m_bottom->SearchBox->setFocus(Qt::ShortcutFocusReason);
        m_bottom->SearchBox->selectAll();
    });
    shortcut(QKeySequence(Qt::Key_F3), [this, &search] { run([&search] { search.SearchDown_Click(); }); });
    shortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), [this, &search] { run([&search] { search.SearchUp_Click(); }); });
}

void MainWindow::connectSeekBar() {
    // The filter is made a child of the slider, so it is destroyed along with it.
    auto* input = new SeekBarInput(*m_bottom->FrameSlider);
    Player& player = m_form->player;
    connect(input, &SeekBarInput::dragged, this,
            [this, &player](float fraction) { run([&player, fraction] { player.FrameSlider_Drag(fraction); }); });
    connect(input, &SeekBarInput::released, this,
            [this, &player](float fraction) { run([&player, fraction] { player.FrameSlider_Release(fraction); }); });
}

} // namespace merovin
