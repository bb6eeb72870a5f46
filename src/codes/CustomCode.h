#pragma once

#include "codes/CodeSignature.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace merovin {

inline constexpr std::size_t kMaxCodeNameChars = 16;

struct CheckedCustomCode {
    std::optional<CustomCode> code;
    std::string error; // in words for the user; empty on success
};

// Checks what the user typed for a new code. takenNames holds the captions of the columns
// already there (built-in codes and earlier custom codes); a name is compared without regard
// to ASCII letter case, since it becomes a column caption beside them.
CheckedCustomCode checkCustomCode(std::string_view name, std::string_view pattern,
                                  const std::vector<std::string>& takenNames);

// Why a trimmed name cannot be taken, in words for the user; empty when it can.
std::string codeNameError(std::string_view name, const std::vector<std::string>& takenNames);

// One settings value per code: the name, "|", then the pattern's canonical text.
std::string formatCodeSetting(const CustomCode& code);
// nullopt for a value that is no valid code, so that a damaged settings file loses one code only.
std::optional<CustomCode> parseCodeSetting(std::string_view value);

} // namespace merovin
