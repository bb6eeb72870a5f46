#include "list/SortCommand.h"

#include "list/ListModel.h"
#include "list/SortRows.h"
#include "list/WorkState.h"

#include <string>

namespace merovin {

SortCommand::SortCommand(ListContext context) : m_context(context) {}

void SortCommand::dropMarker(int column) {
    ListModel& model = m_context.model;
    if (column > model.columnCount()) {
        return; // the custom code column that was sorted is gone
    }
    const std::string& caption = model.column(column).caption;
    for (const std::string_view marker : SortMarkers) {
        if (caption.ends_with(marker)) {
            model.setCaption(column, caption.substr(0, caption.size() - marker.size()));
            return;
        }
    }
}

void SortCommand::MusicTable_ColumnClick(int column) {
    WorkState& work = m_context.work;
    if (work.Busy || column < 1 || column > m_context.model.columnCount()) {
        return;
    }
    work.BeginWork();
    dropMarker(m_sortColumn + 1);
    if (column == m_sortColumn + 1) {
        m_sortOrder = (m_sortOrder + 1) % 2;
    } else {
        m_sortOrder = 0;
        m_sortColumn = column - 1;
    }
    ListModel& model = m_context.model;
    sortRows(model, m_sortColumn + 1, m_sortOrder == 1, m_order);
    model.setCaption(column,
                     model.column(column).caption + std::string(SortMarkers[static_cast<std::size_t>(m_sortOrder)]));
    work.Busy = false;
}

} // namespace merovin
