#pragma once

#include "list/ListContext.h"
#include "list/TextOrder.h"

#include <array>
#include <string_view>

namespace merovin {

// " △" ascending, " ▽" descending, indexed by the sort order.
inline constexpr std::array<std::string_view, 2> SortMarkers = {" \u25B3", " \u25BD"};

// A click on a column header sorts the list once by that column; a second click on the same
// header reverses the order. The sorted column's caption carries the marker of its order.
class SortCommand {
public:
    explicit SortCommand(ListContext context);

    void MusicTable_ColumnClick(int column); // 1-based column index

    int sortColumn() const { return m_sortColumn; } // 0-based, as the list holds it
    int sortOrder() const { return m_sortOrder; }   // 0 ascending, 1 descending

private:
    void dropMarker(int column);

    ListContext m_context;
    TextOrder m_order;
    int m_sortColumn = 0;
    int m_sortOrder = 0;
};

} // namespace merovin
