#pragma once

#include "list/CellColour.h"
#include "list/ListColumns.h"

#include <array>
#include <string>
#include <vector>

namespace merovin {

// One file of the list. The key is the native path bytes; text and cells hold bytes too (UTF-8
// for everything the scanner wrote) and are decoded for display by displayText. Only ListModel
// changes a row, so that its observers hear of every change.
class ListRow {
public:
    const std::string& key() const { return m_key; }
    const std::string& text() const { return m_text; }
    const std::string& tooltip() const { return m_tooltip; }
    // slot 1..17 (see slotOf), then one per custom code column (see customCodeSlot)
    const std::string& cell(int slot) const;
    const CellColour& cellColour(int slot) const;
    bool selected() const { return m_selected; }
    int index() const { return m_index; }

private:
    friend class ListModel;

    std::string m_key;
    std::string m_text;
    std::string m_tooltip;
    std::array<std::string, CellSlotCount> m_cells;
    std::array<CellColour, CellSlotCount> m_colours{};
    // Custom code cells, grown only as far as one is written, so that a list without custom
    // codes pays nothing for them; both vectors always have the same length.
    std::vector<std::string> m_codeCells;
    std::vector<CellColour> m_codeColours;
    bool m_selected = false;
    int m_index = 0;
    // Case-folded title and key, built by the first search that needs them.
    mutable std::string m_foldedTitle;
    mutable std::string m_foldedKey;
    mutable bool m_foldedValid = false;
};

inline const std::string& ListRow::cell(int slot) const {
    static const std::string unwritten;
    if (slot <= CellSlotCount) {
        return m_cells[static_cast<std::size_t>(slot - 1)];
    }
    const auto code = static_cast<std::size_t>(slot - customCodeSlot(0));
    return code < m_codeCells.size() ? m_codeCells[code] : unwritten;
}

inline const CellColour& ListRow::cellColour(int slot) const {
    static const CellColour unwritten{};
    if (slot <= CellSlotCount) {
        return m_colours[static_cast<std::size_t>(slot - 1)];
    }
    const auto code = static_cast<std::size_t>(slot - customCodeSlot(0));
    return code < m_codeColours.size() ? m_codeColours[code] : unwritten;
}

} // namespace merovin
