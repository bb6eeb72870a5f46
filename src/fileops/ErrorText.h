#pragma once

#include "platform/fs/ReadRegularFile.h"

#include <string>

namespace merovin {

// Why a file operation failed, in the user's words.
std::string errorText(int errnoValue);

} // namespace merovin
