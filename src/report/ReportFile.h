#pragma once

#include "i18n/Text.h"
#include "report/ReplaceFile.h"
#include "report/ReportTable.h"

#include <string>
#include <string_view>

namespace merovin {

enum class ReportFormat { Csv, Html };

// What the save dialog asks with.
inline constexpr i18n::Text kReportDialogTitle = i18n::text("report", "请选择报表的保存位置");
inline constexpr i18n::Text kReportDialogFilter = i18n::text("report", "报表(*.csv;*.htm;*.html)|*.csv;*.htm;*.html");
inline constexpr i18n::Text kReportDefaultName = i18n::text("report", "Merovin报表.csv");
inline constexpr std::string_view kReportDefaultExtension = "csv";

// .htm and .html, in any letter case, give a web page; every other name a CSV file.
ReportFormat reportFormatFor(std::string_view path);

std::string renderReport(const ReportTable& table, ReportFormat format);

// Renders the table in the format its name asks for and puts it in place.
WriteOutcome saveReport(const std::string& path, const ReportTable& table);

// The one message after saving.
std::string reportSavedMessage(std::size_t rows);
std::string reportFailedMessage(const WriteOutcome& outcome);

} // namespace merovin
