#pragma once

#include "codes/CodeSignature.h"

#include <optional>
#include <string>
#include <string_view>

namespace merovin {

inline constexpr std::size_t kMinCodeBytes = 4;
inline constexpr std::size_t kMaxCodeBytes = 64;

struct ParsedCodePattern {
    std::optional<CodeSignature> signature;
    std::string error; // why the text is no signature, in words for the user; empty on success
};

// Reads hex bytes such as "F0 0A 41 ?? 42 12 40 00 7F 00 41 F7"; spaces between bytes are optional.
ParsedCodePattern parseCodePattern(std::string_view text);

// The canonical text of a signature: upper-case hex bytes and "??", one space apart.
std::string formatCodePattern(const CodeSignature& signature);

} // namespace merovin
