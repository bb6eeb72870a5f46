#include "ui/form/ListPlayerBridge.h"

namespace merovin {

namespace {
const int TimeSlot = slotOf("time");
}

std::optional<std::string> ListPlayerBridge::selectedKey() const {
    if (m_focusedRow >= 1 && m_focusedRow <= m_model.count() && m_model.row(m_focusedRow).selected())
        return m_model.row(m_focusedRow).key();
    for (int i = 1; i <= m_model.count(); ++i) {
        if (m_model.row(i).selected())
            return m_model.row(i).key();
    }
    return std::nullopt;
}

std::optional<std::string> ListPlayerBridge::timeCell(const std::string& key) const {
    const int index = m_model.findRow(key);
    if (index == 0)
        return std::nullopt;
    return m_model.row(index).cell(TimeSlot);
}

void ListPlayerBridge::setTimeCell(const std::string& key, const std::string& text) {
    const int index = m_model.findRow(key);
    if (index != 0)
        m_model.setCell(index, TimeSlot, text);
}

} // namespace merovin
