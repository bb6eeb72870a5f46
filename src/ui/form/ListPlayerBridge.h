#pragma once

#include "list/ListModel.h"
#include "player/PlayerList.h"

#include <functional>

namespace merovin {

// The player's view of the list. The selected row is the one that holds the focus when it is
// selected, else the first selected row, as a report list's selected item is.
class ListPlayerBridge : public PlayerList {
public:
    explicit ListPlayerBridge(ListModel& model) : m_model(model) {}

    void setFocusedRow(int index) { m_focusedRow = index; }
    // Called when the player moves the focus to a row, so that the view's current row follows.
    void setFocusMoved(std::function<void(int)> moved) { m_focusMoved = std::move(moved); }
    int focusedRow() const { return m_focusedRow; }

    std::int32_t rowCount() const override { return m_model.count(); }
    std::optional<std::string> selectedKey() const override;
    std::int32_t selectedRow() const override;
    std::string keyAt(std::int32_t row) const override { return m_model.row(row).key(); }
    void selectRow(std::int32_t row) override;
    std::optional<std::string> timeCell(const std::string& key) const override;
    void setTimeCell(const std::string& key, const std::string& text) override;
    SongStandard standardOf(const std::string& key) const override;

private:
    ListModel& m_model;
    int m_focusedRow = 0;
    std::function<void(int)> m_focusMoved;
};

} // namespace merovin
