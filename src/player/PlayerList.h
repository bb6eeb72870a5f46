#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace merovin {

// What the player needs of the list: its size, the selected row, and the time cell of a row
// found by key. Keys are native path bytes.
class PlayerList {
public:
    virtual ~PlayerList() = default;
    virtual std::int32_t rowCount() const = 0;
    // The key of the selected row; nullopt when no row is selected.
    virtual std::optional<std::string> selectedKey() const = 0;
    // nullopt when no row has this key.
    virtual std::optional<std::string> timeCell(const std::string& key) const = 0;
    // Does nothing when no row has this key.
    virtual void setTimeCell(const std::string& key, const std::string& text) = 0;
};

} // namespace merovin
