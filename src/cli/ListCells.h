#pragma once

#include "scan/ScanRecord.h"

#include <array>
#include <string>
#include <string_view>

namespace merovin {

// The list's columns that a scan fills, in the list's order (the play time is the player's).
inline constexpr std::size_t ListCellCount = 17;

struct ListCellColumn {
    std::string_view key;
    std::string_view caption;
    bool rightAligned;
};

extern const std::array<ListCellColumn, ListCellCount> ListCellColumns;

// The texts the list shows for a record; the path's two parts as display text.
std::array<std::string, ListCellCount> listCells(const ScanRecord& record);

} // namespace merovin
