#pragma once

#include "scan/ScanRecord.h"

#include <string_view>

namespace merovin::testing {

// The classification written the slow, obvious way: one search over the bytes per candidate
// pattern and one for the name event. The scanner must agree with it on every input.
void referenceScan(std::string_view bytes, ScanRecord& record);

} // namespace merovin::testing
