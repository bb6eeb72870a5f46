#pragma once

#include <cstddef>
#include <string_view>

namespace merovin {

// Columns a UTF-8 text takes in a terminal: two for East Asian wide characters, none for
// combining marks, one for the rest.
std::size_t displayWidth(std::string_view utf8);

} // namespace merovin
