/*
 * Lets the player read and change the list through row keys and row numbers: it finds the selected
 * row, selects one row alone, and reads or writes a row's time cell and song standard by key. Rows
 * are 1-based and 0 means no row; the focused row is kept here and reported through m_focusMoved.
 */
#include "ui/form/ListPlayerBridge.h"

#include "scan/SystemCodes.h"

namespace merovin {

namespace {
// Looked up once, when the program's statics are initialised.
const int TimeSlot = slotOf("time");

} // namespace

std::int32_t ListPlayerBridge::selectedRow() const {
    // The focused row wins when it is selected; otherwise the first selected row in list order.
    if (m_focusedRow >= 1 && m_focusedRow <= m_model.count() && m_model.row(m_focusedRow).selected())
        return m_focusedRow;
    for (int i = 1; i <= m_model.count(); ++i) {
        if (m_model.row(i).selected())
            return i;
    }
    return 0;
}

std::optional<std::string> ListPlayerBridge::selectedKey() const {
    const std::int32_t row = selectedRow();
    if (row == 0)
        return std::nullopt;
    return m_model.row(row).key();
}

void ListPlayerBridge::selectRow(std::int32_t row) {
    for (int i = 1; i <= m_model.count(); ++i) {
        // Other rows are deselected first, so only the given row ends up selected.
        if (i != row && m_model.row(i).selected())
            m_model.setSelected(i, false);
    }
    m_model.setSelected(row, true);
    m_focusedRow = row;
    m_model.makeVisible(row);
    if (m_focusMoved)
        m_focusMoved(row);
}

std::optional<std::string> ListPlayerBridge::timeCell(const std::string& key) const {
    const int index = m_model.findRow(key);
    // nullopt when the key is no longer listed, so the caller can tell a missing row from an empty
    // cell.
    if (index == 0)
        return std::nullopt;
    return m_model.row(index).cell(TimeSlot);
}

void ListPlayerBridge::setTimeCell(const std::string& key, const std::string& text) {
    const int index = m_model.findRow(key);
    if (index != 0)
        m_model.setTime(index, text);
}

SongStandard ListPlayerBridge::standardOf(const std::string& key) const {
    const int index = m_model.findRow(key);
    // A key no longer listed is treated as General.
    if (index == 0)
        return SongStandard::General;
    const ListRow& row = m_model.row(index);
    return songStandard(row.found(systemCodeIndex("gs")), row.found(systemCodeIndex("xg")));
}

} // namespace merovin
