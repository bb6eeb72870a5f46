/*
 * Builds the HTML report as one string: a head with title and inline style, a summary table, the
 * SVG chart, and the full file table. Table cells, column captions and summary labels pass through
 * htmlEscape, which first replaces control characters and then escapes the five markup characters.
 * The summary comes from summarizeReport and the chart from collectionChartOf, in that order on
 * the page.
 */
#include "report/HtmlReport.h"

#include "i18n/Translate.h"

#include "report/CollectionChart.h"
#include "report/ControlCharacters.h"
#include "report/ReportSummary.h"

namespace merovin {
namespace {

// kStyle also closes head and opens body, so head() appends it before the h1.
constexpr std::string_view kStyle = "<style>\n"
                                    "body { font-family: sans-serif; margin: 1em; }\n"
                                    "table { border-collapse: collapse; margin-bottom: 1.5em; }\n"
                                    "th, td { border: 1px solid #8aa; padding: 2px 6px; }\n"
                                    "th { background: #bad; text-align: left; }\n"
                                    "td.n { text-align: right; }\n"
                                    "tbody tr:nth-child(even) { background: #eef6ff; }\n"
                                    "</style>\n"
                                    "</head>\n"
                                    "<body>\n";

// The page is written in the interface's language: its language tag is translated with its texts.
std::string head() {
    const std::string title = htmlEscape(i18n::translated(i18n::text("report", "Merovin 扫描报表")));
    // The language tag goes through the text catalogue like any other text, so a translation gives
    // its own tag.
    return "<!DOCTYPE html>\n<html lang=\"" + i18n::translated(i18n::text("report", "zh-CN")) +
           "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title + "</title>\n" + std::string(kStyle) + "<h1>" +
           title + "</h1>\n";
}

void appendSummaryLine(std::string& out, std::string_view label, const std::string& value) {
    // The value is inserted unescaped; callers here pass only numbers from std::to_string.
    out += "<tr><th>" + htmlEscape(label) + "</th><td class=\"n\">" + value + "</td></tr>\n";
}

void appendSummary(std::string& out, const ReportSummary& summary) {
    out += "<h2>" + i18n::translated(i18n::text("report", "汇总")) + "</h2>\n<table class=\"summary\">\n";
    appendSummaryLine(out, i18n::translated(i18n::text("report", "文件数")), std::to_string(summary.files));
    appendSummaryLine(out, i18n::translated(i18n::text("report", "未测")), std::to_string(summary.notScanned));
    appendSummaryLine(out, i18n::translated(i18n::text("report", "非MIDI文件")), std::to_string(summary.notMidi));
    // One line per code, between the file counts and the sizes.
    for (const CodeTally& code : summary.codes)
        appendSummaryLine(out, code.caption, std::to_string(code.files));
    appendSummaryLine(out, i18n::translated(i18n::text("report", "文件总体积（字节）")),
                      std::to_string(summary.totalFileSize));
    appendSummaryLine(out, i18n::translated(i18n::text("report", "有效总体积（字节）")),
                      std::to_string(summary.totalMusicSize));
    out += "</table>\n";
}

void appendRow(std::string& out, const std::vector<std::string>& cells, std::size_t columns) {
    out += "<tr>";
    for (std::size_t i = 0; i < columns; ++i)
        out += "<td>" + (i < cells.size() ? htmlEscape(cells[i]) : std::string()) + "</td>";
    out += "</tr>\n";
}

void appendTable(std::string& out, const ReportTable& table) {
    out += "<h2>" + i18n::translated(i18n::text("report", "文件列表")) + "</h2>\n<table class=\"list\">\n<thead><tr>";
    for (const ReportColumn& column : table.columns)
        out += "<th>" + htmlEscape(column.caption) + "</th>";
    out += "</tr></thead>\n<tbody>\n";
    for (const auto& row : table.rows)
        appendRow(out, row, table.columns.size());
    out += "</tbody>\n</table>\n";
}

} // namespace

std::string htmlEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Escaping runs on the cleaned text; the bytes of U+FFFD are all above 0x7F and pass through
    // the default case.
    for (char c : withoutControlCharacters(text)) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            // Single quotes are escaped as well as double ones.
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string renderHtmlReport(const ReportTable& table) {
    std::string out = head();
    appendSummary(out, summarizeReport(table));
    out += "<h2>" + i18n::translated(i18n::text("report", "文件构成")) + "</h2>\n";
    // The SVG is written inline into the page, between the summary and the file table.
    out += renderChartSvg(collectionChartOf(table));
    appendTable(out, table);
    out += "</body>\n</html>\n";
    return out;
}

} // namespace merovin
