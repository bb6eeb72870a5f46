/*
 * Chooses the report format from the path's ending, renders the table in that format and saves it
 * through replaceFileContents; it also builds the messages shown after saving or failing.
 */
#include "report/ReportFile.h"

#include "report/CsvReport.h"
#include "report/HtmlReport.h"
#include "text/TextCodec.h"

#include <algorithm>

namespace merovin {
namespace {

bool endsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size())
        return false;
    // Only the path side is lower-cased, so the suffix must be given in lower case; ".HTML" on a
    // path then matches ".html".
    return std::ranges::equal(text.substr(text.size() - suffix.size()), suffix,
                              [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b; });
}

} // namespace

ReportFormat reportFormatFor(std::string_view path) {
    // Any other ending, or none, gives CSV.
    return endsWithIgnoringCase(path, ".htm") || endsWithIgnoringCase(path, ".html") ? ReportFormat::Html
                                                                                     : ReportFormat::Csv;
}

std::string renderReport(const ReportTable& table, ReportFormat format) {
    return format == ReportFormat::Html ? renderHtmlReport(table) : renderCsvReport(table);
}

WriteOutcome saveReport(const std::string& path, const ReportTable& table) {
    return replaceFileContents(path, renderReport(table, reportFormatFor(path)));
}

std::string reportSavedMessage(std::size_t rows) {
    // rows is the count the caller passes in.
    return "报表已保存，共" + std::to_string(rows) + " 个文件";
}

std::string reportFailedMessage(const WriteOutcome& outcome) {
    // The target goes through displayText, with the reason on its own line below.
    return "报表保存失败：" + displayText(outcome.target) + "\n" + outcome.reason;
}

} // namespace merovin
