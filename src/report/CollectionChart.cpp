/*
 * Turns a report table into chart bars and draws them as a horizontal bar chart in SVG.
 * collectionChartOf takes its counts from summarizeReport. renderChartSvg first measures the
 * widest label and the largest count to place the columns, then writes each bar's label, rectangle
 * and count, one row per bar. Bar lengths scale linearly so the largest count spans kBarSpan.
 */
#include "report/CollectionChart.h"

#include "i18n/Translate.h"

#include "report/HtmlReport.h"
#include "report/ReportSummary.h"

#include <algorithm>

namespace merovin {
namespace {

constexpr int kFontSize = 13;
constexpr int kBarHeight = 18;
constexpr int kRowHeight = 24;
constexpr int kMargin = 8;
constexpr int kBarSpan = 360;  // the width of the longest bar
constexpr int kCountSpan = 70; // room for the count after a bar

constexpr std::string_view kCodeColour = "#bc5808";
constexpr std::string_view kNotScannedColour = "#8a8a8a";
constexpr std::string_view kNotMidiColour = "#0858bc";

// Width of a label in pixels, near enough to leave room for it: wide (CJK) characters take a
// full em, the rest about 0.6 em. UTF-8 lead bytes of three or more bytes mark the wide ones.
int labelWidth(std::string_view label) {
    // Counted in tenths of an em to stay in whole numbers.
    int tenths = 0;
    for (unsigned char c : label) {
        // Continuation bytes are skipped, so each character is counted once, by its lead byte.
        if ((c & 0xC0) == 0x80)
            continue;
        // Two-byte characters count as narrow; lead bytes of three- and four-byte sequences count
        // as wide.
        tenths += c >= 0xE0 ? 10 : 6;
    }
    // Rounds up: "未测" gives 20 tenths and 26 px; "ab" gives 12 tenths, 15.6 px, rounded to 16.
    return (tenths * kFontSize + 9) / 10;
}

std::string px(int value) {
    return std::to_string(value);
}

std::string_view colourOf(ChartBarKind kind) {
    switch (kind) {
    case ChartBarKind::NotScanned:
        return kNotScannedColour;
    case ChartBarKind::NotMidi:
        return kNotMidiColour;
    case ChartBarKind::Code:
        break;
    }
    // Code bars take the code colour.
    return kCodeColour;
}

} // namespace

std::vector<ChartBar> collectionChartOf(const ReportTable& table) {
    const ReportSummary summary = summarizeReport(table);
    std::vector<ChartBar> bars;
    for (const CodeTally& code : summary.codes)
        bars.push_back({code.caption, code.files, ChartBarKind::Code});
    // The not-scanned and not-MIDI bars come after the code bars and are added even when their
    // count is zero.
    bars.push_back({i18n::translated(i18n::text("report", "未测")), summary.notScanned, ChartBarKind::NotScanned});
    bars.push_back({i18n::translated(i18n::text("report", "非MIDI文件")), summary.notMidi, ChartBarKind::NotMidi});
    return bars;
}

std::string renderChartSvg(const std::vector<ChartBar>& bars) {
    int labels = 0;
    // most starts at 1, so all-zero counts never divide by zero; the bars then have zero length.
    std::int64_t most = 1;
    for (const ChartBar& bar : bars) {
        labels = std::max(labels, labelWidth(bar.label));
        most = std::max(most, bar.files);
    }
    const int barLeft = kMargin + labels + kMargin;
    const int width = barLeft + kBarSpan + kCountSpan;
    // One margin above and one below, plus one row per bar.
    const int height = kMargin * 2 + kRowHeight * static_cast<int>(bars.size());
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + px(width) + "\" height=\"" + px(height) +
                      "\" viewBox=\"0 0 " + px(width) + " " + px(height) +
                      "\" font-family=\"sans-serif\" font-size=\"" + px(kFontSize) + "\">\n";
    out += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const ChartBar& bar = bars[i];
        const int top = kMargin + kRowHeight * static_cast<int>(i);
        // The baseline sits two fifths of the font size below the row's middle: 13 * 2 / 5 = 5 px.
        const int baseline = top + kRowHeight / 2 + kFontSize * 2 / 5;
        // Multiplied before dividing, in 64 bits: 50 files with a largest count of 200 give 50 *
        // 360 / 200 = 90 px.
        const int length = static_cast<int>(bar.files * kBarSpan / most);
        out += "<text x=\"" + px(barLeft - kMargin) + "\" y=\"" + px(baseline) + "\" text-anchor=\"end\">" +
               htmlEscape(bar.label) + "</text>\n";
        out += "<rect x=\"" + px(barLeft) + "\" y=\"" + px(top + (kRowHeight - kBarHeight) / 2) + "\" width=\"" +
               px(length) + "\" height=\"" + px(kBarHeight) + "\" fill=\"" + std::string(colourOf(bar.kind)) + "\"/>\n";
        // The count sits 4 px after the end of its bar.
        out += "<text x=\"" + px(barLeft + length + 4) + "\" y=\"" + px(baseline) + "\">" + std::to_string(bar.files) +
               "</text>\n";
    }
    out += "</svg>\n";
    return out;
}

} // namespace merovin
