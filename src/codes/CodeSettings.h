#pragma once

#include "codes/CodeSignature.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace merovin {

// Custom codes live in a section of their own: "Count", then "code1" to "codeN", each holding
// one code's settings value. The count lets a shorter list be written over a longer one on a
// settings file that cannot delete keys.
inline constexpr std::string_view CodesSection = "Codes";
inline constexpr std::string_view CodeCountKey = "Count";
inline constexpr std::size_t MaxCustomCodes = 64;

std::string codeSettingKey(std::size_t number);

// Reads a key of the section; the empty text when the key is absent.
using CodeSettingReader = std::function<std::string(std::string_view key)>;
// Writes a key of the section; false when the file cannot be written.
using CodeSettingWriter = std::function<bool(std::string_view key, std::string_view value)>;

// The stored codes in their order; a damaged value, or a name met before, is passed over.
std::vector<CustomCode> readCustomCodes(const CodeSettingReader& read);

// Writes the count and every code; keys left from a longer list are emptied. False when a write
// failed.
bool writeCustomCodes(const std::vector<CustomCode>& codes, const CodeSettingReader& read,
                      const CodeSettingWriter& write);

} // namespace merovin
