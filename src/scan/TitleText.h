#pragma once

#include <string>
#include <string_view>

namespace merovin {

// The title shown for a record's TitleBytes: read as GBK (code page 936), spaces trimmed at
// both ends.
std::string titleText(std::string_view titleBytes);

} // namespace merovin
