/*
 * Checks that HTML escaping covers markup, quotes and ampersands and turns control characters into
 * U+FFFD. It also checks that the report page holds the escaped table and summary counts, declares
 * UTF-8 and loads or links nothing.
 */
#include "report/HtmlReport.h"
#include "SampleTable.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

TEST(HtmlReport, EscapesMarkupQuotesAndAmpersands) {
    EXPECT_EQ(htmlEscape("<script>alert('x&y')</script>\""),
              "&lt;script&gt;alert(&#39;x&amp;y&#39;)&lt;/script&gt;&quot;");
    EXPECT_EQ(htmlEscape("夜曲"), "夜曲");
}

TEST(HtmlReport, ControlCharactersAreWrittenAsTheReplacementCharacter) {
    // Tab stays; \x01, the C1 control at \xC2\x85 and DEL each become U+FFFD.
    EXPECT_EQ(htmlEscape("a\x01<\tb\xC2\x85\x7F"), "a\uFFFD&lt;\tb\uFFFD\uFFFD");
}

TEST(HtmlReport, PageHoldsTheEscapedTableAndTheSummary) {
    std::string page = renderHtmlReport(sampleTable());

    // The sample title holds a b tag, so finding no raw <b> shows it was escaped.
    EXPECT_EQ(page.find("<b>"), std::string::npos);
    EXPECT_NE(page.find("<td>&lt;b&gt;夜曲&lt;/b&gt;</td>"), std::string::npos);
    EXPECT_NE(page.find("<td>/m/R&amp;B/</td>"), std::string::npos);
    EXPECT_NE(page.find("<td>Tom&#39;s &quot;hit&quot;</td>"), std::string::npos);
    EXPECT_NE(page.find("<tr><th>未测</th><td class=\"n\">1</td></tr>"), std::string::npos);
    EXPECT_NE(page.find("<tr><th>非MIDI文件</th><td class=\"n\">1</td></tr>"), std::string::npos);
    EXPECT_NE(page.find("<tr><th>GS</th><td class=\"n\">2</td></tr>"), std::string::npos);
    EXPECT_NE(page.find("<tr><th>GS 7F</th><td class=\"n\">1</td></tr>"), std::string::npos);
    EXPECT_NE(page.find("<tr><th>文件总体积（字节）</th><td class=\"n\">1597</td></tr>"), std::string::npos);
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_EQ(page.find("src="), std::string::npos);
    EXPECT_EQ(page.find("href="), std::string::npos);
}

TEST(HtmlReport, RowsKeepTheListOrderAndFillEveryColumn) {
    ReportTable table;
    table.columns = {{"file", "文件", false}, {"path", "路径", false}};
    table.rows = {{"z.mid", "/a/"}, {"a.mid"}};
    std::string page = renderHtmlReport(table);
    // Rows keep the table's order rather than being sorted by name, and the short a.mid row gets
    // an empty cell for the missing path.
    EXPECT_NE(page.find("<tr><td>z.mid</td><td>/a/</td></tr>\n<tr><td>a.mid</td><td></td></tr>\n"), std::string::npos);
}

} // namespace
} // namespace merovin
