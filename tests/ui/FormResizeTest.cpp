/*
 * Checks Form_Resize, which takes a window state, outer size, screen size and inner size. It
 * returns an optional new outer size, left empty when nothing changes, and an optional layout for
 * the list, bottom frame and banner.
 */
#include "ui/form/FormResize.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

TEST(FormResize, BoundsANormalWindowWithTheUpperBoundWinning) {
    const struct {
        int w, h, sw, sh;
        std::optional<int> ew, eh;
    } cases[] = {
        {9000, 7000, 19200, 14400, 9720, 7695},     // too small: snaps to the least size
        {12000, 9000, 19200, 14400, {}, {}},        // within bounds: unchanged
        {19200, 14400, 19200, 14400, 18900, 14100}, // larger than the screen less 300
        {9000, 7000, 9600, 7200, 9300, 6900},       // screen too small for both: upper bound
    };
    for (const auto& c : cases) {
        // The last two arguments are the inner width and height. In the last case the least size
        // of 9720 by 7695 cannot fit within the screen less 300, which is 9300 by 6900, so the
        // upper bound is returned.
        const auto out = Form_Resize({WindowState::Normal, c.w, c.h, c.sw, c.sh, 640, 480});
        EXPECT_EQ(out.outerWidth, c.ew) << c.w;
        EXPECT_EQ(out.outerHeight, c.eh) << c.h;
    }
}

TEST(FormResize, MaximisedSkipsBoundsAndMinimisedChangesNothing) {
    const auto maximised = Form_Resize({WindowState::Maximised, 40000, 30000, 19200, 14400, 1280, 900});
    EXPECT_FALSE(maximised.outerWidth);
    ASSERT_TRUE(maximised.layout);
    // A maximised window gets no outer size but still gets a layout from its inner height: 900
    // less 180 gives 720.
    EXPECT_EQ(maximised.layout->middleHeight, 720);
    const auto minimised = Form_Resize({WindowState::Minimised, 100, 100, 19200, 14400, 0, 0});
    EXPECT_FALSE(minimised.outerWidth);
    // A minimised window yields neither an outer size nor a layout.
    EXPECT_FALSE(minimised.layout);
}

TEST(FormResize, ListTakesTheInnerHeightLess180AndTheBannerIsCentred) {
    const struct { int iw, ih, logoLeft; } cases[] = {{640, 480, 0}, {800, 600, 1200}, {600, 500, -300}};
    for (const auto& c : cases) {
        // The table sizes are the inner sizes times 15, so a 640 by 480 inner area gives a table
        // height of (480 - 180) × 15 = 4500. In these cases logoLeft is (iw - 640) × 7.5: 800
        // gives 1200 and 600 gives -300.
        const auto f = *Form_Resize({WindowState::Normal, 12000, 9000, 19200, 14400, c.iw, c.ih}).layout;
        EXPECT_EQ(f.middleHeight, c.ih - 180);
        EXPECT_EQ(f.tableHeight, (c.ih - 180) * 15);
        EXPECT_EQ(f.tableWidth, c.iw * 15);
        EXPECT_EQ(f.bottomTop, c.ih - 120);
        EXPECT_EQ(f.bottomWidth, c.iw);
        EXPECT_EQ(f.logoLeft, c.logoLeft);
    }
}

} // namespace
} // namespace merovin
