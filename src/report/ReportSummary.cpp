/*
 * Counts a ReportTable's rows into a ReportSummary. The notdefined, musicsize and filesize columns
 * are found by key once, before the row loop; a missing column makes every one of its cells empty.
 * Each row adds to the totals and to one CodeTally per code column. The tallies are made in column
 * order, and each row's code cells are walked in that same order.
 */
#include "report/ReportSummary.h"

#include <optional>
#include <string_view>

namespace merovin {
namespace {

constexpr std::string_view kNotScanned = "未测";

std::optional<std::size_t> columnOf(const ReportTable& table, std::string_view key) {
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        if (table.columns[i].key == key)
            return i;
    }
    return std::nullopt;
}

// An empty view stands in when the column is missing or the row is shorter than the column index.
std::string_view cellOf(const std::vector<std::string>& row, std::optional<std::size_t> column) {
    return column && *column < row.size() ? std::string_view(row[*column]) : std::string_view();
}

// Cells hold plain decimal digits; anything else counts as nothing.
std::uint64_t sizeOf(std::string_view cell) {
    std::uint64_t value = 0;
    // For example, "123" gives 1, then 12, then 123. Both "12a" and an empty cell give 0.
    for (char c : cell) {
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value;
}

} // namespace

ReportSummary summarizeReport(const ReportTable& table) {
    ReportSummary summary;
    auto notDefined = columnOf(table, "notdefined");
    auto musicSize = columnOf(table, "musicsize");
    auto fileSize = columnOf(table, "filesize");
    for (const ReportColumn& column : table.columns) {
        if (column.isCode)
            summary.codes.push_back({column.caption, 0});
    }
    for (const auto& row : table.rows) {
        ++summary.files;
        // A row is scanned unless its notdefined cell is exactly the marker, so without that
        // column every row counts as scanned.
        bool scanned = cellOf(row, notDefined) != kNotScanned;
        summary.notScanned += scanned ? 0 : 1;
        // A music size that is missing, zero or not numeric all count the scanned row here.
        summary.notMidi += scanned && sizeOf(cellOf(row, musicSize)) == 0 ? 1 : 0;
        summary.totalFileSize += sizeOf(cellOf(row, fileSize));
        summary.totalMusicSize += sizeOf(cellOf(row, musicSize));
        std::size_t code = 0;
        // code advances only on code columns, so it stays aligned with summary.codes as built
        // above.
        for (std::size_t i = 0; i < table.columns.size(); ++i) {
            if (table.columns[i].isCode)
                summary.codes[code++].files += i < row.size() && !row[i].empty() ? 1 : 0;
        }
    }
    return summary;
}

} // namespace merovin
