/*
 * Gives the number behind the size and time cells so that those columns sort by value. Time text
 * is parsed strictly as hours:minutes:seconds.
 */
#include "list/CellValue.h"

#include "list/ListColumns.h"
#include "list/ListRow.h"

#include <charconv>

namespace merovin {

namespace {

// Digits only, at least one, as a number; nothing for anything else.
std::optional<std::int64_t> digitsValue(std::string_view text) {
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars accepts a leading minus, so it is refused here; an empty text and trailing
    // characters such as "5a" are also refused.
    if (text.empty() || text.front() == '-' || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace

bool sortsByValue(int column) {
    return column == columnIndexOf("time") || column == columnIndexOf("musicsize") ||
           column == columnIndexOf("filesize");
}

std::optional<std::int64_t> secondsOfTimeText(std::string_view text) {
    const auto first = text.find(':');
    const auto second = first == std::string_view::npos ? first : text.find(':', first + 1);
    // The shape check: "1:02:03" has its colons at 1 and 4, so there are two digits between them
    // and two after; the hours may have any number of digits.
    if (second == std::string_view::npos || second - first != 3 || text.size() - second != 3) {
        return std::nullopt;
    }
    const auto hours = digitsValue(text.substr(0, first));
    const auto minutes = digitsValue(text.substr(first + 1, 2));
    const auto seconds = digitsValue(text.substr(second + 1));
    if (!hours || !minutes || !seconds || *minutes > 59 || *seconds > 59) {
        return std::nullopt;
    }
    // For "1:02:03": 1*3600 + 2*60 + 3 = 3723.
    return *hours * 3600 + *minutes * 60 + *seconds;
}

std::optional<std::int64_t> cellValue(const ListRow& row, int column) {
    if (column == columnIndexOf("musicsize")) {
        // A music size of 0 counts as an empty cell, but a file size of 0 is a real value.
        return row.musicSize() > 0 ? std::optional(row.musicSize()) : std::nullopt;
    }
    if (column == columnIndexOf("filesize")) {
        return row.fileSize() >= 0 ? std::optional(row.fileSize()) : std::nullopt;
    }
    return column == columnIndexOf("time") ? secondsOfTimeText(row.cell(slotOf("time"))) : std::nullopt;
}

} // namespace merovin
