/*
 * Checks the h:mm:ss.mmm time label and the shorter text used in list cells.
 */
#include "player/TimeLabel.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

struct LabelCase {
    float seconds;
    const char* text;
};

TEST(ShowTimeLabel, FormatsHoursMinutesSecondsAndMilliseconds) {
    // Hours are neither padded nor capped at 24. 1.3F is stored just under 1.3, so 1.299 shows
    // that milliseconds are truncated.
    const LabelCase cases[] = {
        {0.0F, "0:00:00.000"},      {65.25F, "0:01:05.250"},  {3725.5F, "1:02:05.500"}, {1.3F, "0:00:01.299"},
        {36000.0F, "10:00:00.000"}, {59.999F, "0:00:59.999"}, {200.0F, "0:03:20.000"},  {86399.5F, "23:59:59.500"},
    };
    for (const auto& c : cases) {
        // The label starts with other text to show that it is replaced, not appended to.
        std::string label = "old";
        ShowTimeLabel(c.seconds, label);
        EXPECT_EQ(label, c.text) << c.seconds;
    }
}

TEST(ShowTimeLabel, CellTextDropsTheMilliseconds) {
    EXPECT_EQ(withoutMilliseconds("0:03:20.000"), "0:03:20");
    EXPECT_EQ(withoutMilliseconds("10:00:00.000"), "10:00:00");
}

} // namespace
} // namespace merovin
