#pragma once

#include "codes/CodeSignature.h"

#include <cstdint>
#include <span>
#include <vector>

namespace merovin {

// Whether the signature's bytes stand at data[pos], open bytes matching anything.
bool codeMatchesAt(const CodeSignature& signature, std::span<const std::uint8_t> data, std::size_t pos);

// Which of the signatures occur anywhere in data, in their order. Every signature starts with
// F0, so one walk over the F0 bytes serves them all; a scanner that already visits each F0 may
// call codeMatchesAt there instead.
std::vector<bool> findCodes(std::span<const CodeSignature> signatures, std::span<const std::uint8_t> data);

} // namespace merovin
