/*
 * Validates custom code names and patterns and converts codes to and from their settings value.
 * checkCustomCode trims the name, checks it with codeNameError, then parses the pattern.
 * parseCodeSetting splits a stored value at its first bar and sends both halves through
 * checkCustomCode with no taken names.
 */
#include "codes/CustomCode.h"

#include "i18n/Translate.h"

#include "codes/CodePatternParser.h"

#include <algorithm>

namespace merovin {
namespace {

std::string_view trimSpaces(std::string_view text) {
    // Only spaces and tabs are trimmed; a name made of nothing but them becomes empty and is
    // refused as missing.
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only ASCII letters are folded; other bytes must match exactly, and names of different byte
// lengths never match.
bool sameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx); 16 three-byte characters are
// 48 bytes but count as 16 and pass.
std::size_t countChars(std::string_view utf8) {
    return static_cast<std::size_t>(
        std::ranges::count_if(utf8, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The bar is refused because it separates name from pattern in the settings value; control bytes,
// DEL included, are refused as well.
bool hasControlOrBar(std::string_view name) {
    return std::ranges::any_of(name, [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F || c == '|';
    });
}

} // namespace

std::string codeNameError(std::string_view name, const std::vector<std::string>& takenNames) {
    if (name.empty())
        return i18n::translated(i18n::text("codes", "请输入系统码的名称"));
    // The length is checked before the character check and the duplicate check, so an overlong
    // name reports its length first.
    if (countChars(name) > kMaxCodeNameChars)
        return i18n::format(i18n::text("codes", "名称太长：最多 %1 个字"), kMaxCodeNameChars);
    if (hasControlOrBar(name))
        return i18n::translated(i18n::text("codes", "名称里不能有“|”或控制字符"));
    for (const std::string& taken : takenNames) {
        if (sameName(name, taken))
            return i18n::format(i18n::text("codes", "已有名为“%1”的一列，请换一个名称"), taken);
    }
    return {};
}

CheckedCustomCode checkCustomCode(std::string_view name, std::string_view pattern,
                                  const std::vector<std::string>& takenNames) {
    std::string_view trimmed = trimSpaces(name);
    if (std::string error = codeNameError(trimmed, takenNames); !error.empty())
        return {std::nullopt, std::move(error)};
    ParsedCodePattern parsed = parseCodePattern(pattern);
    if (!parsed.signature)
        return {std::nullopt, std::move(parsed.error)};
    return {CustomCode{std::string(trimmed), std::move(*parsed.signature)}, {}};
}

std::string formatCodeSetting(const CustomCode& code) {
    return code.name + "|" + formatCodePattern(code.signature);
}

std::optional<CustomCode> parseCodeSetting(std::string_view value) {
    // Names cannot hold a bar, so any later bar lands in the pattern and makes it fail to parse.
    std::size_t bar = value.find('|');
    if (bar == std::string_view::npos)
        return std::nullopt;
    // No taken names are passed; duplicates are left to the caller, which compares against the
    // codes read before.
    CheckedCustomCode checked = checkCustomCode(value.substr(0, bar), value.substr(bar + 1), {});
    return checked.code;
}

} // namespace merovin
