#pragma once

#include <string>
#include <string_view>

namespace merovin {

// UTF-8 text with every control character except tab (U+0000 to U+001F and U+007F to U+009F)
// written as U+FFFD, so that a title or path from a file cannot break a report's lines or
// markup. Other bytes pass as they are.
std::string withoutControlCharacters(std::string_view text);

} // namespace merovin
