/*
 * Counts terminal columns by walking UTF-8 one sequence at a time and classing each code point by
 * fixed range tables.
 */
#include "cli/DisplayWidth.h"

#include "text/TextCodec.h"

#include <array>
#include <utility>

namespace merovin {

namespace {

constexpr std::array<std::pair<char32_t, char32_t>, 11> WideRanges = {{
    {0x1100, 0x115F},
    {0x2E80, 0x303E},
    {0x3041, 0x33FF},
    {0x3400, 0x4DBF},
    {0x4E00, 0x9FFF},
    {0xA000, 0xA4CF},
    {0xAC00, 0xD7A3},
    {0xF900, 0xFAFF},
    {0xFE30, 0xFE4F},
    {0xFF00, 0xFF60},
    {0x20000, 0x3FFFD},
}};

bool inRanges(char32_t c) {
    for (const auto& [low, high] : WideRanges) {
        if (c >= low && c <= high) {
            return true;
        }
    }
    // One range checked outside the table, and also counted wide.
    return c >= 0xFFE0 && c <= 0xFFE6;
}

bool isCombining(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x200B && c <= 0x200F);
}

} // namespace

std::size_t displayWidth(std::string_view utf8) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto length = utf8SequenceLength(utf8, i);
        // A byte that starts no valid sequence counts one column and the walk moves on by one
        // byte, so malformed text never stalls the loop.
        if (length == 0) {
            ++width;
            ++i;
            continue;
        }
        const auto c = utf8CodePointAt(utf8, i, length);
        // For example, U+4E00 (three bytes) followed by one ASCII letter gives a width of 3.
        width += isCombining(c) ? 0 : inRanges(c) ? 2 : 1;
        i += length;
    }
    return width;
}

} // namespace merovin
