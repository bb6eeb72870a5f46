/*
 * Turns the list into a report table of every column and row as shown and saves it where the user
 * picks, under the shared Busy guard.
 */
#include "ui/form/ReportCommand.h"

#include "list/ListModel.h"
#include "list/WorkState.h"
#include "platform/UserDialogs.h"
#include "report/ReportFile.h"
#include "text/TextCodec.h"

namespace merovin {

namespace {

bool isCodeColumn(int index) {
    // Code columns run from gm to tg300, plus any column numbered past ColumnCount.
    return index >= columnIndexOf("gm") && (index <= columnIndexOf("tg300") || index > ColumnCount);
}

std::string shownCell(const ListRow& row, int column) {
    // Column 1 shows the row's own text; column n shows cell n-1, so column 3 reads cell 2.
    return displayText(column == 1 ? row.text() : row.cell(column - 1));
}

} // namespace

ReportTable reportTableOf(const ListModel& model) {
    ReportTable table;
    for (int c = 1; c <= model.columnCount(); ++c) {
        const auto& column = model.column(c);
        table.columns.push_back(
            {std::string(column.definition.key), std::string(column.definition.caption), isCodeColumn(c)});
    }
    for (int r = 1; r <= model.count(); ++r) {
        std::vector<std::string> cells;
        for (int c = 1; c <= model.columnCount(); ++c)
            cells.push_back(shownCell(model.row(r), c));
        table.rows.push_back(std::move(cells));
    }
    return table;
}

void ReportCommand::Report_Click() {
    WorkState& work = m_context.work;
    if (work.Busy)
        return;
    work.BeginWork();
    UserDialogs& dialogs = m_context.dialogs;
    const auto path = dialogs.saveFile(std::string(kReportDialogTitle), std::string(kReportDialogFilter),
                                       std::string(kReportDefaultName), std::string(kReportDefaultExtension));
    // No path from the dialog means nothing is written and only Busy is cleared.
    if (path) {
        const ReportTable table = reportTableOf(m_context.model);
        const WriteOutcome outcome = saveReport(*path, table);
        if (outcome.ok)
            dialogs.messageBox(UserDialogs::Icon::Information, UserDialogs::Buttons::Ok, "Merovin",
                               reportSavedMessage(table.rows.size()));
        else
            dialogs.messageBox(UserDialogs::Icon::Warning, UserDialogs::Buttons::Ok, "Merovin",
                               reportFailedMessage(outcome));
    }
    work.Busy = false;
}

} // namespace merovin
