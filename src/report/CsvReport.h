#pragma once

#include "report/ReportTable.h"

#include <string>
#include <string_view>

namespace merovin {

// The table as CSV: UTF-8 with a byte-order mark (spreadsheet programs then show Chinese
// text), captions first, CR LF line ends, fields quoted as RFC 4180 asks. Control characters
// in a cell are written as U+FFFD, so a cell never spans lines.
std::string renderCsvReport(const ReportTable& table);

// A cell that a spreadsheet would run as a formula gets an apostrophe in front.
std::string csvField(std::string_view cell);

} // namespace merovin
