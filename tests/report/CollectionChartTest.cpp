/*
 * Checks how a report table becomes chart bars and how bars become an SVG image. Each bar pairs a
 * label with a file count: one per code column in column order, then a not-scanned bar and a
 * not-MIDI bar, which appear even with no columns. The SVG checks cover escaping, bar widths and
 * the absence of scripts and links.
 */
#include "report/CollectionChart.h"
#include "SampleTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace merovin {
namespace {

struct BarCase {
    const char* name;
    ReportTable table;
    std::vector<std::pair<std::string, std::int64_t>> bars;
};

std::vector<std::pair<std::string, std::int64_t>> barsOf(const ReportTable& table) {
    std::vector<std::pair<std::string, std::int64_t>> out;
    for (const ChartBar& bar : collectionChartOf(table))
        out.emplace_back(bar.label, bar.files);
    return out;
}

ReportTable allCodesTable() {
    ReportTable table;
    table.columns = {{"file", "文件", false}, {"notdefined", "无定义", false}};
    for (const char* code : {"GM", "GS", "XG", "GM2", "MT-32", "SC-55", "SC-88", "SC-88Pro", "SC-8850", "TG300B"})
        table.columns.push_back({code, code, true});
    table.columns.push_back({"musicsize", "有效体积", false});
    table.columns.push_back({"code:Yamaha MU", "Yamaha MU", true});
    // a and b have a size; c has a mark under 无定义 and no size, and it is the one row counted as
    // not MIDI.
    table.rows = {
        {"a.mid", "", "★", "★", "", "", "", "", "", "", "", "", "10", "★"},
        {"b.mid", "", "★", "", "★", "", "", "", "", "", "", "★", "10", ""},
        {"c.mid", "★", "", "", "", "", "", "", "", "", "", "", "", ""},
    };
    return table;
}

TEST(CollectionChart, CountsEveryCodeInListOrderThenNotScannedAndNotMidi) {
    ReportTable empty = sampleTable();
    empty.rows.clear();
    // With its rows removed, the sample table still gives the same bars in the same order, each
    // counting zero.
    const BarCase cases[] = {
        {"sample", sampleTable(), {{"GS", 2}, {"XG", 0}, {"GS 7F", 1}, {"未测", 1}, {"非MIDI文件", 1}}},
        {"ten codes and a custom one",
         allCodesTable(),
         {{"GM", 2},
          {"GS", 1},
          {"XG", 1},
          {"GM2", 0},
          {"MT-32", 0},
          {"SC-55", 0},
          {"SC-88", 0},
          {"SC-88Pro", 0},
          {"SC-8850", 0},
          {"TG300B", 1},
          {"Yamaha MU", 1},
          {"未测", 0},
          {"非MIDI文件", 1}}},
        {"empty list", empty, {{"GS", 0}, {"XG", 0}, {"GS 7F", 0}, {"未测", 0}, {"非MIDI文件", 0}}},
        {"no columns at all", ReportTable{}, {{"未测", 0}, {"非MIDI文件", 0}}},
    };
    for (const BarCase& c : cases)
        EXPECT_EQ(barsOf(c.table), c.bars) << c.name;
}

TEST(CollectionChart, AnUnscannedRowKeepingAnEarlierScanCountsAsNotScannedNotAsNotMidi) {
    ReportTable table;
    table.columns = {{"notdefined", "无定义", false}, {"gs", "GS", true}, {"musicsize", "有效体积", false}};
    // The 未测 text under 无定义 marks the row not scanned, while its kept GS mark still counts toward
    // GS.
    table.rows = {{"未测", "★", ""}};
    EXPECT_EQ(barsOf(table),
              (std::vector<std::pair<std::string, std::int64_t>>{{"GS", 1}, {"未测", 1}, {"非MIDI文件", 0}}));
}

TEST(CollectionChart, BarsAreKindedForTheirColour) {
    const auto bars = collectionChartOf(sampleTable());
    ASSERT_EQ(bars.size(), 5u);
    EXPECT_EQ(bars[2].kind, ChartBarKind::Code);
    EXPECT_EQ(bars[3].kind, ChartBarKind::NotScanned);
    EXPECT_EQ(bars[4].kind, ChartBarKind::NotMidi);
}

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    // Searching again from one past each match also counts overlapping matches.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(CollectionChartSvg, LabelsAreEscapedAndNothingReachesOutside) {
    const std::string svg = renderChartSvg({{"<&\">'", 3, ChartBarKind::Code}, {"a\x01z", 1, ChartBarKind::NotMidi}});
    EXPECT_NE(svg.find(">&lt;&amp;&quot;&gt;&#39;</text>"), std::string::npos);
    // The control byte \x01 is written as U+FFFD.
    EXPECT_NE(svg.find(">a\uFFFDz</text>"), std::string::npos);
    EXPECT_EQ(svg.find("<&"), std::string::npos);
    EXPECT_EQ(svg.find("<script"), std::string::npos);
    EXPECT_EQ(svg.find("href"), std::string::npos);
    EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
    // Two bars give four text elements, so two per bar.
    EXPECT_EQ(occurrences(svg, "<text"), 4u);
    EXPECT_EQ(occurrences(svg, "<rect"), 3u) << "a background and one bar each";
}

TEST(CollectionChartSvg, TheLongestBarIsFullLengthAndAnEmptyListDrawsNoBars) {
    const std::string svg = renderChartSvg({{"GS", 4, ChartBarKind::Code}, {"XG", 1, ChartBarKind::Code}});
    // The longest bar, 4 files, takes the full 360 width, and 1 file takes 360 × 1 / 4 = 90.
    EXPECT_NE(svg.find("width=\"360\""), std::string::npos);
    EXPECT_NE(svg.find("width=\"90\""), std::string::npos);
    const std::string empty = renderChartSvg(collectionChartOf(ReportTable{}));
    // With no columns the two remaining bars both have zero files, drawn at width 0 with a count
    // of 0.
    EXPECT_EQ(occurrences(empty, "width=\"0\""), 2u);
    EXPECT_EQ(occurrences(empty, ">0</text>"), 2u);
}

} // namespace
} // namespace merovin
