/*
 * Cleans UTF-8 text into a file-name stem and fits stem plus extension into kMaxFileNameBytes.
 * safeStem replaces forbidden ASCII and invalid UTF-8 byte by byte, trims spaces and dots at both
 * ends and breaks up Windows device names; fitFileName then cuts the stem on character boundaries.
 * A UTF-8 check decides where each character ends, so no replacement or cut splits a valid
 * character.
 */
#include "rename/SafeFileName.h"

#include <algorithm>
#include <array>

namespace merovin {
namespace {

std::size_t sequenceLength(unsigned char lead) {
    // Continuation bytes 80 to BF, the leads C0 and C1 and the bytes F5 to FF are not valid leads
    // and fall through to 0.
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// Overlong forms, UTF-16 surrogates and code points above U+10FFFF.
bool badSecondByte(unsigned char lead, unsigned char second) {
    return (lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) || (lead == 0xF0 && second < 0x90) ||
           (lead == 0xF4 && second >= 0x90);
}

// Length of the valid UTF-8 sequence at text[i], or 0 when the bytes there are not one.
std::size_t utf8Length(std::string_view text, std::size_t i) {
    auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = sequenceLength(lead);
    // A sequence that would run past the end of the text counts as invalid.
    if (length == 0 || i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        // Each continuation byte must have the form 10xxxxxx.
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
            return 0;
    }
    if (length > 1 && badSecondByte(lead, static_cast<unsigned char>(text[i + 1])))
        return 0;
    return length;
}

bool forbiddenAscii(char c) {
    auto byte = static_cast<unsigned char>(c);
    // C0 controls, DEL and the nine characters that Windows forbids in names.
    return byte < 0x20 || byte == 0x7F || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
}

std::string_view trimSpacesAndDots(std::string_view text) {
    // Text made only of spaces and dots trims to empty.
    std::size_t first = text.find_first_not_of(" .");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" .") - first + 1);
}

char asciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Windows refuses these as a name, whatever follows the first dot. Returns the length of the
// device name at the start of the stem, 0 when there is none.
std::size_t deviceNameLength(std::string_view stem) {
    static constexpr std::array<std::string_view, 22> kDevices = {
        "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
        "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};
    // The head runs to the first dot, loses trailing spaces and is upper-cased: "con .txt" gives
    // "CON" and length 3, while "console" or "COM10" match nothing.
    std::string head(stem.substr(0, stem.find('.')));
    while (!head.empty() && head.back() == ' ')
        head.pop_back();
    std::ranges::transform(head, head.begin(), asciiUpper);
    return std::ranges::find(kDevices, head) != kDevices.end() ? head.size() : 0;
}

std::string replaceForbidden(std::string_view text) {
    std::string result;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t length = utf8Length(text, i);
        // Each invalid byte becomes its own "_" and the scan moves on by one byte, so the next
        // valid character is kept.
        if (length == 0 || (length == 1 && forbiddenAscii(text[i]))) {
            result += '_';
            ++i;
            continue;
        }
        result.append(text.substr(i, length));
        i += length;
    }
    return result;
}

} // namespace

std::string safeStem(std::string_view text) {
    // Trimming comes after replacement, so a trailing "?" becomes "_" and stays.
    std::string stem(trimSpacesAndDots(replaceForbidden(text)));
    // The "_" goes straight after the device name in its own case: "nul.mid" becomes "nul_.mid",
    // "CON" becomes "CON_".
    if (std::size_t device = deviceNameLength(stem); device > 0)
        stem.insert(device, 1, '_');
    return stem;
}

std::string fitFileName(std::string_view stem, std::string_view extension) {
    // An extension that alone fills the limit leaves no room for a stem.
    if (extension.size() >= kMaxFileNameBytes)
        return {};
    std::size_t room = kMaxFileNameBytes - extension.size();
    std::size_t cut = 0;
    while (cut < stem.size()) {
        // An invalid byte counts as one byte, so the loop always advances.
        std::size_t length = std::max<std::size_t>(utf8Length(stem, cut), 1);
        // With extension ".mid" the room is 251; a three-byte character starting at byte 250 would
        // end past 251, so the cut stays at 250.
        if (cut + length > room)
            break;
        cut += length;
    }
    // Cutting can leave a space or dot at the end, so the kept part is trimmed again.
    std::string_view kept = trimSpacesAndDots(stem.substr(0, cut));
    if (kept.empty())
        return {};
    return std::string(kept) + std::string(extension);
}

std::string_view extensionOf(std::string_view name) {
    std::size_t dot = name.rfind('.');
    // A dot at position 0 is a hidden-file name, not an extension: ".mid" has none.
    if (dot == std::string_view::npos || dot == 0)
        return {};
    return name.substr(dot);
}

} // namespace merovin
