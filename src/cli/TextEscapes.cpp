#include "cli/TextEscapes.h"

#include "text/TextCodec.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace merovin {

namespace {

std::string hexEscape(const char* format, unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

bool isTerminalControl(char32_t c) {
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    const bool directionOverride = (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
    return control || directionOverride;
}

std::string terminalEscape(char32_t c) {
    switch (c) {
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        return c < 0x100 ? hexEscape("\\x%02x", c) : hexEscape("\\u%04x", c);
    }
}

// Each byte below 0x80: 0 when it stands as it is in a JSON string, else the letter its escape
// ends with (u for \u00XX).
constexpr std::array<char, 0x80> JsonEscapes = [] {
    std::array<char, 0x80> escapes{};
    for (std::size_t c = 0; c < 0x20; ++c) {
        escapes[c] = 'u';
    }
    escapes['"'] = '"';
    escapes['\\'] = '\\';
    escapes['\n'] = 'n';
    escapes['\r'] = 'r';
    escapes['\t'] = 't';
    return escapes;
}();

std::uint64_t eightBytesAt(std::string_view bytes, std::size_t i) {
    std::uint64_t eight = 0;
    std::memcpy(&eight, bytes.data() + i, sizeof eight);
    return eight;
}

// Whether any of eight bytes needs a look of its own: one at 0x80 or above (UTF-8 to check),
// a control character, a quote or a backslash.
bool anyByteToLookAt(std::uint64_t bytes) {
    constexpr std::uint64_t Ones = 0x0101010101010101U;
    constexpr std::uint64_t High = Ones * 0x80;
    const auto anyZero = [](std::uint64_t v) { return (v - Ones) & ~v & High; };
    const std::uint64_t belowSpace = (bytes - Ones * 0x20) & ~bytes & High;
    return ((bytes & High) | belowSpace | anyZero(bytes ^ (Ones * '"')) | anyZero(bytes ^ (Ones * '\\'))) != 0;
}

// prefix (\u00 or \udc) and the byte in two lower-case hex digits.
char* putHexEscape(char* out, std::string_view prefix, unsigned char byte) {
    constexpr std::string_view Digits = "0123456789abcdef";
    out = std::copy(prefix.begin(), prefix.end(), out);
    *out++ = Digits[byte >> 4];
    *out++ = Digits[byte & 0x0F];
    return out;
}

} // namespace

char* writeJsonString(char* out, std::string_view bytes) {
    *out++ = '"';
    // Runs of bytes that stand as they are (plain ASCII and whole UTF-8 sequences, the most of any
    // path or title) go in one piece.
    std::size_t runStart = 0;
    const auto putRun = [&](std::size_t end) { out = std::copy(bytes.data() + runStart, bytes.data() + end, out); };
    for (std::size_t i = 0; i < bytes.size();) {
        if (i + 8 <= bytes.size() && !anyByteToLookAt(eightBytesAt(bytes, i))) {
            i += 8;
            continue;
        }
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const std::size_t length = byte < 0x80 ? (JsonEscapes[byte] == 0 ? 1 : 0) : utf8SequenceLength(bytes, i);
        if (length != 0) {
            i += length;
            continue;
        }
        putRun(i);
        if (byte >= 0x80) {
            out = putHexEscape(out, "\\udc", byte);
        } else if (JsonEscapes[byte] == 'u') {
            out = putHexEscape(out, "\\u00", byte);
        } else {
            *out++ = '\\';
            *out++ = JsonEscapes[byte];
        }
        runStart = ++i;
    }
    putRun(bytes.size());
    *out++ = '"';
    return out;
}

void appendJsonString(std::string& out, std::string_view bytes) {
    const std::size_t used = out.size();
    out.resize(used + jsonStringRoom(bytes.size()));
    out.resize(static_cast<std::size_t>(writeJsonString(out.data() + used, bytes) - out.data()));
}

std::string jsonString(std::string_view bytes) {
    std::string out;
    appendJsonString(out, bytes);
    return out;
}

std::string terminalText(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto length = utf8SequenceLength(utf8, i);
        if (length == 0) {
            out += hexEscape("\\x%02x", static_cast<unsigned char>(utf8[i]));
            ++i;
            continue;
        }
        const auto c = utf8CodePointAt(utf8, i, length);
        out += isTerminalControl(c) ? terminalEscape(c) : std::string(utf8.substr(i, length));
        i += length;
    }
    return out;
}

void appendCsvField(std::string& out, std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}

std::string csvField(std::string_view text) {
    std::string out;
    appendCsvField(out, text);
    return out;
}

} // namespace merovin
