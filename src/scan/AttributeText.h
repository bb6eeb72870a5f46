#pragma once

#include "platform/fs/FileAttributes.h"

#include <string>

namespace merovin {

// The attribute names joined by "|", in the list's fixed order.
std::string attributeText(const FileAttributes& attributes);

} // namespace merovin
