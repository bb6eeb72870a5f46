/*
 * Maps between TextEncoding values and their settings keys by linear search of TextEncodingNames.
 */
#include "text/TextEncoding.h"

#include <algorithm>

namespace merovin {

namespace {

// Folds only ASCII A to Z, so other bytes must match exactly; sizes are compared first because
// std::equal reads b over a's length.
bool sameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

std::optional<TextEncoding> encodingNamed(std::string_view key) {
    for (const auto& name : TextEncodingNames) {
        if (sameIgnoringAsciiCase(name.key, key)) {
            return name.encoding;
        }
    }
    return std::nullopt;
}

std::string_view keyOf(TextEncoding encoding) {
    for (const auto& name : TextEncodingNames) {
        if (name.encoding == encoding) {
            return name.key;
        }
    }
    // An encoding absent from the table gets the first entry's key, "gbk".
    return TextEncodingNames[0].key;
}

} // namespace merovin
