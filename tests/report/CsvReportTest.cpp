/*
 * Checks how a cell becomes a CSV field and how a table becomes whole file bytes.
 */
#include "report/CsvReport.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

TEST(CsvReport, FieldsAreQuotedAndFormulasDefused) {
    // CR and LF become U+FFFD first, so "\r=1" no longer starts with = and is left alone. A field
    // starting with =, +, -, @ or tab gets a leading apostrophe, and then one holding a comma or
    // quote is quoted with its inner quotes doubled.
    struct Case {
        const char* cell;
        const char* field;
    } cases[] = {
        {"plain", "plain"},
        {"", ""},
        {"夜曲", "夜曲"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\r\nlines", "two\uFFFD\uFFFDlines"},
        {"\r=1", "\uFFFD=1"},
        {"\n,x", "\"\uFFFD,x\""},
        {"=1+1", "'=1+1"},
        {"+86", "'+86"},
        {"-intro-", "'-intro-"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tx", "'\tx"},
        {"=HYPERLINK(\"x\",1)", "\"'=HYPERLINK(\"\"x\"\",1)\""},
        {"a=b", "a=b"},
        {"'quoted", "'quoted"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(csvField(c.cell), c.field) << c.cell;
}

TEST(CsvReport, WholeFileBytes) {
    ReportTable table;
    table.columns = {{"file", "文件", false}, {"title", "标题", false}, {"gs", "GS", true}, {"code:x", "=x", true}};
    table.rows = {{"a.mid", "Hello, \"World\"", "★", ""}, {"b.mid", "-1"}, {"c.mid", "", "", "★"}};

    // A UTF-8 byte order mark starts the file, lines end in CRLF, captions are defused like cells,
    // and the two-cell b row is padded to four fields.
    EXPECT_EQ(renderCsvReport(table), "\xEF\xBB\xBF"
                                      "文件,标题,GS,'=x\r\n"
                                      "a.mid,\"Hello, \"\"World\"\"\",★,\r\n"
                                      "b.mid,'-1,,\r\n"
                                      "c.mid,,,★\r\n");
}

TEST(CsvReport, EmptyListStillHasItsCaptions) {
    ReportTable table;
    table.columns = {{"file", "文件", false}, {"path", "路径", false}};
    EXPECT_EQ(renderCsvReport(table), "\xEF\xBB\xBF文件,路径\r\n");
}

} // namespace
} // namespace merovin
