#pragma once

#include <string_view>

namespace merovin {

// The order a folder's entries are listed in: bytes compared with ASCII letters folded to
// lower case, ties broken by the raw bytes, so the order is total and stable.
bool nameOrderLess(std::string_view a, std::string_view b);

} // namespace merovin
