#pragma once

#include "list/ListContext.h"
#include "report/ReportTable.h"

namespace merovin {

class ListModel;

// "将扫描结果保存成报表....>": the list as the user sees it, saved as a CSV file or a web page.
class ReportCommand {
public:
    explicit ReportCommand(ListContext context) : m_context(context) {}
    void Report_Click();

private:
    ListContext m_context;
};

// Every column and every row's cells as shown, in the list's current order.
ReportTable reportTableOf(const ListModel& model);

} // namespace merovin
