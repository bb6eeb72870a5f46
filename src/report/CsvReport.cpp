/*
 * Writes a report table as CSV: a byte-order mark, a caption line, then one line per row, each
 * with as many fields as there are captions. Each cell goes through csvField, which replaces
 * control characters, puts an apostrophe in front of formula-like text and quotes the cell when
 * needed.
 */
#include "report/CsvReport.h"

#include "report/ControlCharacters.h"

namespace merovin {
namespace {

bool looksLikeFormula(std::string_view cell) {
    // Tab survives control-character removal, so a cell starting with it is caught here; "-5" also
    // gets an apostrophe.
    return !cell.empty() && std::string_view("=+-@\t").find(cell.front()) != std::string_view::npos;
}

// Every line gets one field per column, so that a short row still lines up.
void appendLine(std::string& out, const std::vector<std::string>& cells, std::size_t columns) {
    for (std::size_t i = 0; i < columns; ++i) {
        if (i > 0)
            out += ',';
        // Cells beyond the caption count are dropped; missing ones are written empty.
        if (i < cells.size())
            out += csvField(cells[i]);
    }
    out += "\r\n";
}

} // namespace

std::string csvField(std::string_view cell) {
    const std::string clean = withoutControlCharacters(cell);
    std::string text;
    if (looksLikeFormula(clean))
        text += '\'';
    text += clean;
    // Only a comma or a quote forces quoting, since line breaks were already replaced: a"b becomes
    // "a""b".
    if (text.find_first_of(",\"") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

std::string renderCsvReport(const ReportTable& table) {
    // The UTF-8 byte-order mark.
    std::string out = "\xEF\xBB\xBF";
    std::vector<std::string> captions;
    for (const ReportColumn& column : table.columns)
        captions.push_back(column.caption);
    appendLine(out, captions, captions.size());
    for (const auto& row : table.rows)
        appendLine(out, row, captions.size());
    return out;
}

} // namespace merovin
