#pragma once

#include "list/CellColour.h"
#include "list/ListColumns.h"

#include <array>
#include <string>

namespace merovin {

// One file of the list. The key is the native path bytes; text and cells hold bytes too (UTF-8
// for everything the scanner wrote) and are decoded for display by displayText. Only ListModel
// changes a row, so that its observers hear of every change.
class ListRow {
public:
    const std::string& key() const { return m_key; }
    const std::string& text() const { return m_text; }
    const std::string& tooltip() const { return m_tooltip; }
    // slot 1..17 (see slotOf)
    const std::string& cell(int slot) const { return m_cells[static_cast<std::size_t>(slot - 1)]; }
    const CellColour& cellColour(int slot) const { return m_colours[static_cast<std::size_t>(slot - 1)]; }
    bool selected() const { return m_selected; }
    int index() const { return m_index; }

private:
    friend class ListModel;

    std::string m_key;
    std::string m_text;
    std::string m_tooltip;
    std::array<std::string, CellSlotCount> m_cells;
    std::array<CellColour, CellSlotCount> m_colours{};
    bool m_selected = false;
    int m_index = 0;
    // Case-folded title and key, built by the first search that needs them.
    mutable std::string m_foldedTitle;
    mutable std::string m_foldedKey;
    mutable bool m_foldedValid = false;
};

} // namespace merovin
