/*
 * Estimates a column's first width from a fixed sample of its content and from its caption with
 * each sort marker, both measured by the given text width function.
 */
#include "list/ColumnFit.h"

#include "list/SortCommand.h"

#include <algorithm>
#include <array>
#include <utility>

namespace merovin {

namespace {

constexpr std::string_view Mark = "★";
constexpr std::string_view LongText = "abcdefghijklmnopqrst"; // 20 letters of average width

constexpr std::array<std::pair<std::string_view, std::string_view>, 7> Samples{{
    {"file", LongText},
    {"path", LongText},
    {"title", LongText},
    {"time", "0:00:00"},
    {"musicsize", "9999999"},
    {"filesize", "9999999"},
    {"attr", "只读"},
}};

} // namespace

std::string_view columnSample(std::string_view key) {
    for (const auto& [sampleKey, sample] : Samples) {
        if (sampleKey == key)
            return sample;
    }
    // Any key missing from Samples, including custom columns, is measured with the mark.
    return Mark; // the mark columns, built-in and custom
}

int fittedColumnWidth(const ListModel::Column& column, const TextWidth& textWidth) {
    int widest = textWidth(columnSample(column.definition.key));
    // Each marker is tried because they may differ in width; the column must fit the widest one.
    for (const std::string_view marker : SortMarkers)
        widest = std::max(widest, textWidth(column.caption + std::string(marker)));
    return widest + ColumnPadding;
}

} // namespace merovin
