/*
 * Computes the window's size correction and frame layout from one ResizeInput with no side
 * effects; the caller applies the outcome.
 */
#include "ui/form/FormResize.h"

namespace merovin {

namespace {

// The maximum is applied last, so it wins on a small screen: minimum 9720 and maximum 8000 give
// 8000. nullopt means the size was already within bounds.
std::optional<int> bounded(int size, int minimum, int maximum) {
    int result = size;
    if (result < minimum)
        result = minimum;
    if (result > maximum)
        result = maximum;
    return result == size ? std::nullopt : std::optional(result);
}

FrameLayout layOut(int innerWidth, int innerHeight) {
    FrameLayout f;
    f.topWidth = innerWidth;
    // Centres the logo: an inner width of 800 pixels is 12000 twips, less 9600 leaves 2400, so
    // logoLeft is 1200.
    f.logoLeft = (f.topWidth * TwipsPerPixel - LogoWidthTwips) / 2;
    f.middleWidth = innerWidth;
    // The middle frame gets what the top 60 and bottom 120 pixels leave; 600 gives 420, and the
    // bottom frame then starts at 480.
    f.middleHeight = innerHeight - FrameTopHeight - FrameBottomHeight;
    f.tableWidth = f.middleWidth * TwipsPerPixel;
    f.tableHeight = f.middleHeight * TwipsPerPixel;
    f.bottomWidth = innerWidth;
    f.bottomTop = f.middleHeight + FrameMiddleTop;
    return f;
}

} // namespace

ResizeOutcome Form_Resize(const ResizeInput& in) {
    ResizeOutcome out;
    if (in.state == WindowState::Normal) {
        out.outerWidth = bounded(in.outerWidth, MinOuterWidth, in.screenWidth - ScreenMargin);
        out.outerHeight = bounded(in.outerHeight, MinOuterHeight, in.screenHeight - ScreenMargin);
    }
    if (in.state != WindowState::Minimised)
        out.layout = layOut(in.innerWidth, in.innerHeight);
    return out;
}

} // namespace merovin
