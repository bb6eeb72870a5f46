#pragma once

#include "report/ReportTable.h"

#include <string>
#include <string_view>

namespace merovin {

// A self-contained page: a summary of the scan results, a chart of it and the whole table. Every text from
// the list is escaped, since titles come from the files and may hold markup.
std::string renderHtmlReport(const ReportTable& table);

std::string htmlEscape(std::string_view text);

} // namespace merovin
