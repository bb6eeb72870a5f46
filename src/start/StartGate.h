#pragma once

#include "i18n/Text.h"
#include "start/VersionSource.h"

#include <string>
#include <string_view>

namespace merovin {

inline constexpr std::string_view GateMessageTitle = "Merovin";
inline constexpr i18n::Text GateMessageText =
    i18n::text("start", "您系统中的DirectX版本过低，程序将退出。请升级新版DirectX");

struct StartGate {
    bool passed = false;
    std::string versionName; // shown in the window's DXVersion label when passed
};

// True when the leading run of digits of the version name is a number above 6.
bool gatePasses(std::string_view versionName);

// Reads the version, names it and applies the gate, as start-up does before any window exists.
StartGate checkDirectXVersion(const VersionSource& source);

} // namespace merovin
