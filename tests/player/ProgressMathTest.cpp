/*
 * Checks the pure progress arithmetic with fixed numbers: slider position, song length from one
 * tempo or from the pace so far, seconds at a position, engine-clock wrapping, and the tempo and
 * time-signature captions.
 */
#include "player/ProgressMath.h"

#include <gtest/gtest.h>

#include <limits>

namespace merovin {
namespace {

TEST(ProgressMath, SliderSlidesFromEmptyToFullAndStaysInside) {
    // The expected lefts match -4485 plus 4500 times position over length, held between -4485 and
    // 0. For example, 500 of 1000 gives -2235 and 996 gives -3. From 997 on, the bar sits at 0,
    // and -20 and 5000 land on the two ends.
    const std::pair<MusicTime, float> cases[] = {
        {0, -4485.0F}, {500, -2235.0F}, {996, -3.0F}, {997, 0.0F}, {1000, 0.0F}, {-20, -4485.0F}, {5000, 0.0F},
    };
    for (const auto& [position, left] : cases) {
        EXPECT_FLOAT_EQ(sliderLeftAt(position, 1000), left) << position;
    }
}

TEST(ProgressMath, LengthAtOneTempoIsExact) {
    // 307200 ticks in 200 seconds at 120 beats a minute is 768 ticks to a beat, so 768 times 90 at
    // 90 beats a minute is 60 seconds.
    EXPECT_FLOAT_EQ(lengthAtTempo(307200, 120.0), 200.0F);
    EXPECT_FLOAT_EQ(lengthAtTempo(768 * 90, 90.0), 60.0F);
}

TEST(ProgressMath, LengthFromProgressExtrapolatesButNeverFallsBelowElapsed) {
    // 2 seconds for 1000 of 10000 ticks extrapolates to 20 seconds. When the extrapolation falls
    // below the elapsed time, as with 100 ticks after 5 seconds for 100000, the elapsed 5 seconds
    // is returned.
    EXPECT_FLOAT_EQ(lengthFromProgress(10000, 2.0F, 1000), 20.0F);
    EXPECT_FLOAT_EQ(lengthFromProgress(10000, 30.0F, 10000), 30.0F);
    EXPECT_FLOAT_EQ(lengthFromProgress(100, 5.0F, 100000), 5.0F);
}

TEST(ProgressMath, SecondsAtAPositionUseTheTempoElseThePaceSoFar) {
    EXPECT_FLOAT_EQ(secondsAtPosition(153600, 120.0, 9.0F, 1000), 100.0F);
    EXPECT_FLOAT_EQ(secondsAtPosition(0, 120.0, 9.0F, 1000), 0.0F);
    // With tempo 0 the pace so far is used: 6 seconds for 1000 ticks scales 3000 ticks to 18
    // seconds, and a zero position so far yields 0.
    EXPECT_FLOAT_EQ(secondsAtPosition(3000, 0.0, 6.0F, 1000), 18.0F);
    EXPECT_FLOAT_EQ(secondsAtPosition(500, 0.0, 6.0F, 1000), 3.0F);
    EXPECT_FLOAT_EQ(secondsAtPosition(500, 0.0, 6.0F, 0), 0.0F) << "no pace known yet";
}

TEST(ProgressMath, PositionWrapsLikeTheEngineClock) {
    EXPECT_EQ(positionInSegment(5000, 1000, 200), 4200);
    EXPECT_EQ(positionInSegment(0, 1000, 0), -1000);
    const MusicTime max = std::numeric_limits<MusicTime>::max();
    const MusicTime maxPlusTen = std::numeric_limits<MusicTime>::min() + 9;
    // From max-10 to the maximum is 10 ticks, one more wraps to the minimum, and 9 more reach
    // min+9, so the expected difference is 20.
    EXPECT_EQ(positionInSegment(maxPlusTen, max - 10, 0), 20);
}

TEST(ProgressMath, TempoAndSignatureTexts) {
    // Tempo text has two decimals and at least two integer digits, so 7.5 reads 07.50.
    EXPECT_EQ(tempoText(120.0), "120.00");
    EXPECT_EQ(tempoText(7.5), "07.50");
    EXPECT_EQ(tempoText(95.123), "95.12");
    // The signature text takes the second and third fields as numerator and denominator.
    EXPECT_EQ(timeSignatureText({0, 6, 8, 4}), "6/8");
    EXPECT_EQ(timeSignatureText({0, 4, 4, 4}), "4/4");
}

} // namespace
} // namespace merovin
