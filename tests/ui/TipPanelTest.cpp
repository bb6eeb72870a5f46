/*
 * Checks how TipPanel steps through its tips, how it picks one at random, and the captions it
 * builds. A RecordingTimer records every switch of its timer, and each test passes its own random
 * source to the constructor.
 */
#include "ui/form/TipPanel.h"

#include "RecordingTimer.h"

#include <gtest/gtest.h>

#include <set>

namespace merovin {
namespace {

using test::RecordingTimer;

TEST(TipPanel, ButtonsStepAndWrapAtBothEnds) {
    RecordingTimer timer;
    TipPanel tips(timer, [] { return 0.0; });
    const struct {
        std::int32_t from;
        std::int16_t button;
        std::int32_t to;
    } cases[] = {{0, 0, 3}, {3, 1, 0}, {1, 1, 2}, {2, 0, 1}, {3, 3, 0}};
    for (const auto& c : cases) {
        tips.CurrentTip = c.from;
        tips.TipChange_Click(c.button);
        EXPECT_EQ(tips.CurrentTip, c.to) << c.from << " button " << c.button;
    }
}

TEST(TipPanel, RandomPickFollowsTheScaleRuleAndNeverGivesTheFirstEntry) {
    RecordingTimer timer;
    double r = 0;
    TipPanel tips(timer, [&] { return r; });
    const struct {
        double r;
        std::int32_t tip;
    } cases[] = {{0.0, 1}, {0.3333, 1}, {0.34, 2}, {0.6667, 3}, {0.999999, 3}};
    for (const auto& c : cases) {
        r = c.r;
        tips.TipTimer_Timer();
        EXPECT_EQ(tips.CurrentTip, c.tip) << c.r;
    }
}

TEST(TipPanel, TimeOfDayRandomCoversOnlyTheLaterEntries) {
    RecordingTimer timer;
    TipPanel tips(timer, timeOfDayRandom);
    std::set<std::int32_t> seen;
    // 3000 picks from the clock-based source are enough for every one of the three later tips to
    // show up.
    for (int i = 0; i < 3000; ++i) {
        tips.ShowTip(2);
        seen.insert(tips.CurrentTip);
    }
    EXPECT_EQ(seen, (std::set<std::int32_t>{1, 2, 3}));
}

TEST(TipPanel, CaptionsCarryTheirPrefixesAndTheTimerRestarts) {
    RecordingTimer timer;
    TipPanel tips(timer, [] { return 0.5; });
    tips.CurrentTip = 1;
    tips.TipChange_Click(1);
    EXPECT_EQ(tips.questionCaption(), "Q：为什么有些MIDI播放时没有声音？");
    EXPECT_EQ(tips.answerCaption(), "A：　　更改播放端口。");
    // The click switches the timer off and then on again, which restarts it.
    EXPECT_EQ(timer.switches, (std::vector<bool>{false, true}));
}

} // namespace
} // namespace merovin
