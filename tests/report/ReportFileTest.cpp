/*
 * These tests cover the report file layer. reportFormatFor picks HTML or CSV from the path's
 * extension. saveReport writes exactly what renderCsvReport or renderHtmlReport produce for the
 * sample table. reportFailedMessage and reportSavedMessage build the text shown after a save.
 */
#include "report/ReportFile.h"
#include "SampleTable.h"
#include "report/CsvReport.h"
#include "report/HtmlReport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace merovin {
namespace {

// Only a final ".htm" or ".html", in any letter case, means HTML. Every other path falls back to
// CSV, including another extension, a name "html" with no dot, and ".html.csv", where the last
// extension decides.
TEST(ReportFile, FormatFollowsTheExtension) {
    struct Case {
        const char* path;
        ReportFormat format;
    } cases[] = {
        {"/r/a.csv", ReportFormat::Csv},   {"/r/a.CSV", ReportFormat::Csv},      {"/r/a.htm", ReportFormat::Html},
        {"/r/a.HTML", ReportFormat::Html}, {"/r/a.Html", ReportFormat::Html},    {"/r/a.txt", ReportFormat::Csv},
        {"/r/html", ReportFormat::Csv},    {"/r/a.html.csv", ReportFormat::Csv},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reportFormatFor(c.path), c.format) << c.path;
}

TEST(ReportFile, SavesTheRenderedReportUnderItsName) {
    // This test makes its own temporary folder. Only the mkdtemp step uses ASSERT, so the later
    // checks are EXPECTs and the remove_all at the end still runs when they fail.
    std::string pattern = (std::filesystem::temp_directory_path() / "merovin-report-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    auto read = [](const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    ReportTable table = sampleTable();

    EXPECT_TRUE(saveReport(pattern + "/r.csv", table).ok);
    // The upper-case ".HTM" must still select HTML, so the saved bytes are compared with
    // renderHtmlReport.
    EXPECT_TRUE(saveReport(pattern + "/r.HTM", table).ok);
    EXPECT_EQ(read(pattern + "/r.csv"), renderCsvReport(table));
    EXPECT_EQ(read(pattern + "/r.HTM"), renderHtmlReport(table));

    // The save fails because the subfolder does not exist. The message is the fixed prefix, then
    // the full path, a newline and the outcome's own reason.
    WriteOutcome failed = saveReport(pattern + "/missing/r.csv", table);
    EXPECT_EQ(reportFailedMessage(failed), "报表保存失败：" + pattern + "/missing/r.csv\n" + failed.reason);
    std::filesystem::remove_all(pattern);
}

TEST(ReportFile, SavedMessageCountsTheRows) {
    // The count given is written as a plain decimal number inside the fixed text.
    EXPECT_EQ(reportSavedMessage(4), "报表已保存，共4 个文件");
}

} // namespace
} // namespace merovin
