#pragma once

#include <string>
#include <string_view>

namespace merovin {

// Unicode full case folding of UTF-8 text, so that a keyword matches whatever the letter case.
// Invalid UTF-8 must be decoded (displayText) first.
std::string foldCase(std::string_view utf8);

} // namespace merovin
