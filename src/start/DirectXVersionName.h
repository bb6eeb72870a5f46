#pragma once

#include <string>
#include <string_view>

namespace merovin {

// The short name of a DirectX version text: a known release's name, "10+" or "9.0+" for newer
// unknown ones, else the text itself.
std::string DirectXVersionName(std::string_view versionText);

} // namespace merovin
