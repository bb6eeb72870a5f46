#pragma once

#include "player/SoundFontChoice.h"

#include <cstdint>
#include <optional>
#include <string>

namespace merovin {

// What the player needs of the list: its size, the selected row, the rows in their current order
// and the time cell of a row found by key. Keys are native path bytes; rows are numbered from 1
// in the list's current order.
class PlayerList {
public:
    virtual ~PlayerList() = default;
    virtual std::int32_t rowCount() const = 0;
    // The key of the selected row; nullopt when no row is selected.
    virtual std::optional<std::string> selectedKey() const = 0;
    // The row whose key selectedKey gives; 0 when no row is selected.
    virtual std::int32_t selectedRow() const = 0;
    // The key of a row from 1 to rowCount().
    virtual std::string keyAt(std::int32_t row) const = 0;
    // Makes a row from 1 to rowCount() the only selected one, the one with the focus, and visible.
    virtual void selectRow(std::int32_t row) = 0;
    // nullopt when no row has this key.
    virtual std::optional<std::string> timeCell(const std::string& key) const = 0;
    // Does nothing when no row has this key.
    virtual void setTimeCell(const std::string& key, const std::string& text) = 0;
    // The standard the row's scan marks point to; a list that keeps no marks plays every song
    // as a general one.
    virtual SongStandard standardOf(const std::string&) const { return SongStandard::General; }
};

} // namespace merovin
