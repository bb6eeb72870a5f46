#pragma once

#include "report/ReportTable.h"

namespace merovin {

// A list of four rows: a MIDI file with GS and a custom code, one with GS only, a file that is
// not MIDI and one not scanned; columns cut down to those the report reads.
inline ReportTable sampleTable() {
    ReportTable table;
    table.columns = {{"file", "文件", false},
                     {"path", "路径", false},
                     {"title", "标题", false},
                     {"notdefined", "无定义", false},
                     {"gs", "GS", true},
                     {"xg", "XG", true},
                     {"musicsize", "有效体积", false},
                     {"filesize", "文件体积", false},
                     {"code:GS 7F", "GS 7F", true}};
    table.rows = {
        {"a.mid", "/m/", "<b>夜曲</b>", "", "★", "", "1000", "1000", "★"},
        {"b.rmi", "/m/R&B/", "Tom's \"hit\"", "", "★", "", "500", "520", ""},
        {"c.mid", "/m/", "", "★", "", "", "", "77", ""},
        {"d.mid", "/m/", "", "未测", "", "", "", "", ""},
    };
    return table;
}

} // namespace merovin
