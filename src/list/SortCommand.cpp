/*
 * Sorts the list on header clicks and keeps an order marker on the sorted column's caption. It
 * observes the model for its whole lifetime, so an insertion drops the marker. m_sortColumn is
 * 0-based while columns are addressed from 1, hence the +1 at each use.
 */
#include "list/SortCommand.h"

#include "list/ListModel.h"
#include "list/SortRows.h"
#include "list/WorkState.h"

#include <string>

namespace merovin {

SortCommand::SortCommand(ListContext context) : m_context(context) {
    m_context.model.addObserver(this);
}

SortCommand::~SortCommand() {
    m_context.model.removeObserver(this);
}

void SortCommand::dropMarker(int column) {
    m_markerShown = false;
    ListModel& model = m_context.model;
    // The column count shrinks when a custom code is removed.
    if (column > model.columnCount()) {
        return; // the custom code column that was sorted is gone
    }
    const std::string& caption = model.column(column).caption;
    // Only a known marker at the end of the caption is stripped; a caption without one is left as
    // it is.
    for (const std::string_view marker : SortMarkers) {
        if (caption.ends_with(marker)) {
            model.setCaption(column, caption.substr(0, caption.size() - marker.size()));
            return;
        }
    }
}

// Before the view hears of the new row, so that the caption changes outside the insertion.
void SortCommand::rowsAboutToBeInserted(int, int) {
    if (m_markerShown) {
        dropMarker(m_sortColumn + 1);
    }
}

void SortCommand::MusicTable_ColumnClick(int column) {
    // For example, the first click on column 3 sorts ascending, a second sorts descending, and a
    // third sorts ascending again, because the order is then 1.
    const bool again = column == m_sortColumn + 1;
    sortBy(column, again && m_sortOrder == 0);
}

void SortCommand::sortBy(int column, bool descending) {
    WorkState& work = m_context.work;
    // A busy state or an out-of-range column leaves everything unchanged.
    if (work.Busy || column < 1 || column > m_context.model.columnCount()) {
        return;
    }
    work.BeginWork();
    // The old marker is dropped before m_sortColumn changes, since dropMarker finds its column
    // from that value.
    dropMarker(m_sortColumn + 1);
    m_sortColumn = column - 1;
    m_sortOrder = descending ? 1 : 0;
    m_sorted = true;
    ListModel& model = m_context.model;
    sortRows(model, m_sortColumn + 1, m_sortOrder == 1, m_order);
    // The caption is read again after dropMarker, so the marker is appended to the caption without
    // any old one.
    model.setCaption(column,
                     model.column(column).caption + std::string(SortMarkers[static_cast<std::size_t>(m_sortOrder)]));
    m_markerShown = true;
    work.Busy = false;
}

} // namespace merovin
