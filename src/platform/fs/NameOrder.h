#pragma once

#include <cstdint>
#include <string_view>

namespace merovin {

// The order a folder's entries are listed in: bytes compared with ASCII letters folded to
// lower case, ties broken by the raw bytes, so the order is total and stable.
bool nameOrderLess(std::string_view a, std::string_view b);

// A number for the name's first bytes, cheap to compare: where two names' keys differ, the smaller
// key's name comes first in that order; where they are equal, nameOrderLess decides. Names of one
// folder often share their first eight bytes: where the keys are equal, those of the names' rests
// past them (nameOrderRestKey) decide in the same way.
std::uint64_t nameOrderKey(std::string_view name);
std::uint64_t nameOrderRestKey(std::string_view name);

} // namespace merovin
