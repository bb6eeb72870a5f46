#include "report/ReportFile.h"

#include "i18n/Translate.h"

#include "report/CsvReport.h"
#include "report/HtmlReport.h"
#include "text/TextCodec.h"

#include <algorithm>

namespace merovin {
namespace {

bool endsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size())
        return false;
    return std::ranges::equal(text.substr(text.size() - suffix.size()), suffix,
                              [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b; });
}

} // namespace

ReportFormat reportFormatFor(std::string_view path) {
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
    return i18n::format(i18n::countedText("report", "报表已保存，共%n 个文件"), static_cast<long long>(rows));
}

std::string reportFailedMessage(const WriteOutcome& outcome) {
    return i18n::format(i18n::text("report", "报表保存失败：%1\n%2"), displayText(outcome.target), outcome.reason);
}

} // namespace merovin
