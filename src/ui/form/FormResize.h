#pragma once

#include <optional>

namespace merovin {

inline constexpr int TwipsPerPixel = 15;

enum class WindowState { Normal, Minimised, Maximised };

// What the resize rule reads of the window: outer size and screen size in twips, inner size in pixels.
struct ResizeInput {
    WindowState state = WindowState::Normal;
    int outerWidth = 0;
    int outerHeight = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    int innerWidth = 0;
    int innerHeight = 0;
};

// Places of the three frames (pixels) and of the banner and the list inside them (twips).
struct FrameLayout {
    int topWidth = 0;
    int logoLeft = 0;
    int middleWidth = 0;
    int middleHeight = 0;
    int tableWidth = 0;
    int tableHeight = 0;
    int bottomWidth = 0;
    int bottomTop = 0;
};

struct ResizeOutcome {
    std::optional<int> outerWidth;  // twips; set when the bounds changed the width
    std::optional<int> outerHeight; // twips; set when the bounds changed the height
    std::optional<FrameLayout> layout;
};

inline constexpr int FrameTopHeight = 60;
inline constexpr int FrameMiddleTop = 60;
inline constexpr int FrameBottomHeight = 120;
inline constexpr int LogoWidthTwips = 9600;
inline constexpr int MinOuterWidth = 9720;
inline constexpr int MinOuterHeight = 7695;
inline constexpr int ScreenMargin = 300;

// Form_Resize: bounds a normal window's size (the upper bound wins on a small screen) and lays
// out any window that is not minimised.
ResizeOutcome Form_Resize(const ResizeInput& in);

} // namespace merovin
