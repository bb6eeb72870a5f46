#pragma once

#include "report/ReplaceFile.h"
#include "report/ReportTable.h"

#include <string>
#include <string_view>

namespace merovin {

enum class ReportFormat { Csv, Html };

// What the save dialog asks with.
inline constexpr std::string_view kReportDialogTitle = "请选择报表的保存位置";
inline constexpr std::string_view kReportDialogFilter = "报表(*.csv;*.htm;*.html)|*.csv;*.htm;*.html";
inline constexpr std::string_view kReportDefaultName = "Merovin报表.csv";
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
