#pragma once

#include "codes/CodeSignature.h"

#include <cstdint>
#include <span>

namespace merovin {

// A fingerprint of what a scan searches besides the built-in codes: the signatures in their order
// (names only label columns, so a renamed code keeps its stored results).
std::uint64_t codesFingerprint(std::span<const CustomCode> codes);

} // namespace merovin
