#pragma once

#include "text/TextEncoding.h"

#include <string>
#include <string_view>

namespace merovin {

// The title shown for a record's TitleBytes: read in the encoding, spaces trimmed at both ends.
std::string titleText(std::string_view titleBytes, TextEncoding encoding);
// The same in the encoding chosen for the whole program (shownEncoding).
std::string titleText(std::string_view titleBytes);

} // namespace merovin
