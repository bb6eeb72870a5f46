#pragma once

#include "i18n/Text.h"

#include <string>
#include <vector>

namespace merovin {

inline constexpr const char* ProductName = "Merovin";
// The window title while the engine is set up or a song is read.
inline constexpr i18n::Text SetUpTitle = i18n::text("player", "Merovin 系统初始化，请稍候……");
inline constexpr i18n::Text DefaultPortEntry = i18n::text("player", "请选择播放端口(默认：DX模仿)");
// The port cannot play: the port's name, then the reason.
inline constexpr i18n::Text PortFailure = i18n::text("player", "无法打开播放端口：%1\n%2");
inline constexpr const char* ZeroTimeLabel = "0:00:00.000";
// Left edge of SliderFore (twips, relative to FrameSlider) at the start and at the end of a song.
inline constexpr float SliderEmptyLeft = -4485.0F;
inline constexpr float SliderFullLeft = 0.0F;

// The state of every control the player changes; the window draws it after each handler.
// Captions of MusicName hold native path bytes: the window decodes them for display.
struct PlayerView {
    std::string windowTitle = ProductName;
    bool playPlayEnabled = true;
    bool musicPortEnabled = true;
    std::vector<std::string> musicPortEntries;
    int musicPortSelected = -1;
    std::string musicPortTooltip;
    std::string musicPortSoundFonts; // the default output's SoundFonts, for the port box's tooltip
    bool musicTimerOn = false;
    std::string musicNameCaption;
    std::string musicNameTooltip;
    std::string timePass = ZeroTimeLabel;
    std::string timeEnd = ZeroTimeLabel;
    std::string timeDragged; // while the progress bar is dragged, the time it points at
    std::string musicSpeed;
    std::string musicTempo;
    float sliderForeLeft = SliderEmptyLeft;
    bool playRollChecked = true;
    bool playRandomChecked = true;
};

} // namespace merovin
