#pragma once

#include "list/ListModel.h"

#include <functional>
#include <string_view>

namespace merovin {

// How wide a text is drawn in the list's font, in pixels.
using TextWidth = std::function<int(std::string_view utf8)>;

// Room added to the widest text for the cell's margins and the header's divider.
inline constexpr int ColumnPadding = 12;

// A fixed sample of what the column holds: "0:00:00" for the time, "9999999" for the sizes, "★"
// for the marks, "只读" for the attributes, 20 characters for names, folders and titles.
std::string_view columnSample(std::string_view key);

// The width a column gets when none is stored: the wider of its caption with a sort marker and
// its sample, plus the padding, so that neither is cut on the first run.
int fittedColumnWidth(const ListModel::Column& column, const TextWidth& textWidth);

} // namespace merovin
