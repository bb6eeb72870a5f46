#pragma once

#include <string>

namespace merovin {

// Opens a web address or a local page in the user's browser; a failure is not reported.
void openAddress(const std::string& address);

} // namespace merovin
