#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace merovin {

class ListRow;

// True for the columns that sort by the number they show, not by its text: the two sizes and
// `time` (1-based column index).
bool sortsByValue(int column);

// The number a cell of such a column shows: bytes, or seconds for `time`; nothing for an empty
// cell or a time that is not hours:minutes:seconds.
std::optional<std::int64_t> cellValue(const ListRow& row, int column);

// "1:02:03" as 3723 seconds; nothing for any other text.
std::optional<std::int64_t> secondsOfTimeText(std::string_view text);

} // namespace merovin
