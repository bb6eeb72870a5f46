#pragma once

#include "list/ListContext.h"
#include "list/ListObserver.h"
#include "list/TextOrder.h"

#include <array>
#include <string_view>

namespace merovin {

// " △" ascending, " ▽" descending, indexed by the sort order.
inline constexpr std::array<std::string_view, 2> SortMarkers = {" \u25B3", " \u25BD"};

// A click on a column header sorts the list once by that column; a second click on the same
// header reverses the order. The sorted column's caption carries the marker of its order until
// a row is appended, which leaves the list no longer in that order.
class SortCommand : private ListObserver {
public:
    explicit SortCommand(ListContext context);
    ~SortCommand() override;
    SortCommand(const SortCommand&) = delete;
    SortCommand& operator=(const SortCommand&) = delete;

    void MusicTable_ColumnClick(int column); // 1-based column index
    // Sorts once by column in the order given, as a click that arrives at that order would.
    void sortBy(int column, bool descending);

    bool sorted() const { return m_sorted; }        // a sort has been asked for since start
    int sortColumn() const { return m_sortColumn; } // 0-based, as the list holds it
    int sortOrder() const { return m_sortOrder; }   // 0 ascending, 1 descending

private:
    void rowsAboutToBeInserted(int first, int last) override;
    void dropMarker(int column);

    ListContext m_context;
    TextOrder m_order;
    int m_sortColumn = 0;
    int m_sortOrder = 0;
    bool m_sorted = false;
    bool m_markerShown = false;
};

} // namespace merovin
