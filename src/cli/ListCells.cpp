/*
 * Fills the list cells for a scan record in the order of ListCellColumns, so cell n belongs to the
 * column at index n.
 */
#include "cli/ListCells.h"

#include "scan/SystemCodes.h"
#include "text/PathText.h"
#include "text/TextCodec.h"
#include "text/TitleText.h"

namespace merovin {

const std::array<ListCellColumn, ListCellCount> ListCellColumns = {{
    {"file", "文件", false},
    {"path", "路径", false},
    {"title", "标题", false},
    {"notdefined", "无定义", false},
    {"gm", "GM", false},
    {"gm2", "GM2", false},
    {"gs", "GS", false},
    {"xg", "XG", false},
    {"cme", "CME", false},
    {"sc88s", "SC-88sng", false},
    {"sc88d", "SC-88dbl", false},
    {"native", "Native", false},
    {"tt1", "Tt-1", false},
    {"tg300", "TG300", false},
    {"musicsize", "有效体积", true},
    {"filesize", "文件体积", true},
    {"attr", "属性", true},
}};

namespace {

std::string sizeText(std::int64_t size) {
    // A size of zero or less shows as an empty cell rather than a number.
    return size > 0 ? std::to_string(size) : std::string();
}

} // namespace

std::array<std::string, ListCellCount> listCells(const ScanRecord& record) {
    std::array<std::string, ListCellCount> cells;
    cells[0] = displayText(FileNameOf(record.Path));
    cells[1] = displayText(FolderOf(record.Path));
    cells[2] = titleText(record.TitleBytes);
    // A negative CodeCount marks a file whose codes were not tested: the fourth cell gets its own
    // text, and the code and size cells stay empty.
    if (record.CodeCount < 0) {
        cells[3] = "未测";
        return cells;
    }
    // The fourth cell is marked only when no code at all was found.
    cells[3] = MarkOf(record.CodeCount == 0);
    // System codes fill cells from index 4 onward, one per code, ahead of the sizes at 14 and 15.
    for (std::size_t i = 0; i < SystemCodeCount; ++i) {
        cells[4 + i] = MarkOf(record.Found[i]);
    }
    cells[14] = sizeText(record.MusicSize);
    cells[15] = sizeText(record.FileSize);
    cells[16] = record.Attributes;
    return cells;
}

} // namespace merovin
