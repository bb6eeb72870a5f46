#pragma once

#include "report/ReportTable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace merovin {

enum class ChartBarKind { Code, NotScanned, NotMidi };

struct ChartBar {
    std::string label; // UTF-8, as the list shows it
    std::int64_t files = 0;
    ChartBarKind kind = ChartBarKind::Code;
};

// The make-up of a list: one bar per code column in list order (built-in codes, then custom
// ones), then the files not scanned and the files that are not MIDI. The web page and the
// window draw the same bars.
std::vector<ChartBar> collectionChartOf(const ReportTable& table);

// The bars as a self-contained SVG image (no script, no outside reference), labels escaped.
std::string renderChartSvg(const std::vector<ChartBar>& bars);

} // namespace merovin
