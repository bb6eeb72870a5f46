#pragma once

#include <string>
#include <vector>

namespace merovin {

struct ReportColumn {
    std::string key;     // the list column's key: file, path, title, notdefined, gm, ..., attr
    std::string caption; // UTF-8
    bool isCode = false; // a mark column of a built-in or custom code
};

// The list as the user sees it: its columns in list order and every row's cells (UTF-8, one
// per column) in the list's current order.
struct ReportTable {
    std::vector<ReportColumn> columns;
    std::vector<std::vector<std::string>> rows;
};

} // namespace merovin
