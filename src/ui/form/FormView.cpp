/*
 * MainForm methods that carry the stored view into the window and back: choosePort and restoreSort
 * apply saved names, viewToStore reads the placement, language, port and sort, and retranslate
 * refreshes the parts that show words.
 */
#include "ui/form/MainForm.h"

namespace merovin {

// A port that is gone leaves the default output, without a word: the user chooses again.
void MainForm::choosePort(const std::string& name) {
    const auto& entries = player.view().musicPortEntries;
    // Entry 0 is never matched, in line with viewToStore, which stores a port only when the
    // selection is above 0; an empty name matches nothing.
    for (std::size_t entry = 1; entry < entries.size() && !name.empty(); ++entry) {
        if (entries[entry] == name) {
            // No click is sent when the entry is already the selected one.
            if (static_cast<int>(entry) != player.view().musicPortSelected)
                player.MusicPort_Click(static_cast<int>(entry));
            return;
        }
    }
}

void MainForm::restoreSort(const StoredView& view) {
    // The column is found by its definition key, not its position, so a stored sort still applies
    // after columns are added or removed.
    for (int n = 1; n <= model.columnCount() && !view.sortColumn.empty(); ++n) {
        if (model.column(n).definition.key == view.sortColumn) {
            commands.sort.sortBy(n, view.sortDescending);
            return;
        }
    }
}

StoredView MainForm::viewToStore() const {
    StoredView view;
    view.placement = windowPlacement;
    view.language = language;
    const PlayerView& shown = player.view();
    if (shown.musicPortSelected > 0 && shown.musicPortSelected < static_cast<int>(shown.musicPortEntries.size()))
        view.outputPort = shown.musicPortEntries[static_cast<std::size_t>(shown.musicPortSelected)];
    const SortCommand& sort = commands.sort;
    // sortColumn() is 0-based while model columns are 1-based, hence the + 1; a column that no
    // longer exists stores no sort.
    if (sort.sorted() && sort.sortColumn() + 1 <= model.columnCount()) {
        view.sortColumn = model.column(sort.sortColumn() + 1).definition.key;
        // A sortOrder of 1 is stored as descending.
        view.sortDescending = sort.sortOrder() == 1;
    }
    return view;
}

void MainForm::retranslate() {
    commands.search.retranslate();
    player.retranslate();
    tips.retranslate();
}

} // namespace merovin
