/*
 * These tests check summarizeReport over a ReportTable. Each row counts as one file. Rows are
 * counted as not scanned or not MIDI. Every column whose third field is true becomes a code with
 * its caption and the number of rows that carry a value in it. The "filesize" and "musicsize"
 * cells are summed, with empty cells adding nothing.
 */
#include "report/ReportSummary.h"
#include "SampleTable.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

TEST(ReportSummary, CountsCodesUnscannedNonMidiAndSizes) {
    // The sample has three code columns: gs (two rows marked), xg (none) and "GS 7F" (one). File
    // sizes are 1000 + 520 + 77 = 1597, with the empty cell of d.mid adding 0. Music sizes are
    // 1000 + 500 = 1500.
    ReportSummary summary = summarizeReport(sampleTable());
    EXPECT_EQ(summary.files, 4);
    EXPECT_EQ(summary.notScanned, 1);
    EXPECT_EQ(summary.notMidi, 1);
    ASSERT_EQ(summary.codes.size(), 3u);
    EXPECT_EQ(summary.codes[0].caption, "GS");
    EXPECT_EQ(summary.codes[0].files, 2);
    EXPECT_EQ(summary.codes[1].files, 0);
    EXPECT_EQ(summary.codes[2].caption, "GS 7F");
    EXPECT_EQ(summary.codes[2].files, 1);
    EXPECT_EQ(summary.totalFileSize, 1597u);
    EXPECT_EQ(summary.totalMusicSize, 1500u);
}

// Each 3000000000 exceeds a signed 32-bit value, and their sum of 6000000000 exceeds any 32-bit
// value. Two copies of 2147483647 make 4294967294. The last row has only its first cell: it is the
// one counted as not MIDI, and it adds nothing to either total.
TEST(ReportSummary, SizesBeyond32BitsAddUpAndShortRowsCountAsEmpty) {
    ReportTable table;
    table.columns = {
        {"notdefined", "无定义", false}, {"musicsize", "有效体积", false}, {"filesize", "文件体积", false}};
    table.rows = {{"", "2147483647", "3000000000"}, {"", "2147483647", "3000000000"}, {""}};
    ReportSummary summary = summarizeReport(table);
    EXPECT_EQ(summary.totalFileSize, 6000000000u);
    EXPECT_EQ(summary.totalMusicSize, 4294967294u);
    EXPECT_EQ(summary.notMidi, 1);
}

} // namespace
} // namespace merovin
