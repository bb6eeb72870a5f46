/*
 * Gives a short release name for a DirectX version text. An exact match in the table comes first.
 * Then two numeric tests catch newer texts that are not in the table: characters 3 and 4 as a
 * number of 10 or more, or the first four characters as a decimal of 4.09 or more. Any other text
 * is returned as given.
 */
#include "start/DirectXVersionName.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace merovin {

namespace {

struct KnownVersion {
    std::string_view text;
    std::string_view name;
};

// Several texts map to one name, for example "4.09.00.0904" and "4.09.0000.0904" both to "9.0c".
constexpr std::array<KnownVersion, 29> KnownVersions = {{
    {"4.02.0095", "1.0"},        {"4.03.00.1096", "2.0"},    {"4.04.0068", "3.0"},        {"4.04.0069", "3.0"},
    {"4.05.00.0155", "5.0"},     {"4.05.01.1721", "5.0"},    {"4.05.01.1998", "5.0"},     {"4.06.02.0436", "6.0"},
    {"4.07.00.0700", "7.0"},     {"4.07.00.0716", "7.0a"},   {"4.08.00.0400", "8.0"},     {"4.08.01.0881", "8.1"},
    {"4.08.01.0810", "8.1"},     {"4.09.00.0900", "9.0"},    {"4.09.0000.0900", "9.0"},   {"4.09.00.0901", "9.0a"},
    {"4.09.0000.0901", "9.0a"},  {"4.09.00.0902", "9.0b"},   {"4.09.0000.0902", "9.0b"},  {"4.09.00.0904", "9.0c"},
    {"4.09.0000.0904", "9.0c"},  {"4.10.0000.31", "10.0"},   {"4.10.0000.3311", "10.0"},  {"4.10.0000.5503", "10.0"},
    {"4.10.0000.5515", "10.0"},  {"4.10.0000.6000", "10.0"}, {"4.10.0000.18000", "10.0"}, {"6.00.6000.16386", "10.1"},
    {"6.00.6001.18000", "10.1"},
}};

bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Characters 3 and 4 as a whole number.
std::optional<int> majorPiece(std::string_view text) {
    // The start is clamped so that a text shorter than two characters gives an empty piece, not a
    // thrown out_of_range. "4.10.1" gives "10", so 10.
    const auto piece = text.substr(std::min<std::size_t>(2, text.size()), 2);
    if (!allDigits(piece)) {
        return std::nullopt;
    }
    int value = 0;
    // allDigits has made sure the piece is one or two digits, so parsing cannot fail or overflow.
    std::from_chars(piece.data(), piece.data() + piece.size(), value);
    return value;
}

// The first four characters as a decimal number, rounded to single precision.
std::optional<float> leadingDecimal(std::string_view text) {
    const auto piece = text.substr(0, 4);
    const auto point = piece.find('.');
    const auto whole = piece.substr(0, point);
    const auto fraction = point == std::string_view::npos ? std::string_view() : piece.substr(point + 1);
    // One side may be empty but not both: "4." and ".5" are accepted, "." is not. "4.09.00.0905"
    // gives the piece "4.09", so 4.09 and "9.0+".
    const bool wellFormed = (allDigits(whole) || whole.empty()) && (allDigits(fraction) || fraction.empty()) &&
                            whole.size() + fraction.size() > 0;
    if (!wellFormed) {
        return std::nullopt;
    }
    float value = 0;
    std::from_chars(piece.data(), piece.data() + piece.size(), value, std::chars_format::fixed);
    return value;
}

} // namespace

std::string DirectXVersionName(std::string_view versionText) {
    for (const auto& known : KnownVersions) {
        if (known.text == versionText) {
            return std::string(known.name);
        }
    }
    // Tested before the decimal, so "4.10.x" becomes "10+" rather than "9.0+".
    if (const auto major = majorPiece(versionText); major && *major >= 10) {
        return "10+";
    }
    if (const auto number = leadingDecimal(versionText); number && *number >= 4.09f) {
        return "9.0+";
    }
    return std::string(versionText);
}

} // namespace merovin
