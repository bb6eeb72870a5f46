#include "cli/TextEscapes.h"

#include "text/TextCodec.h"

#include <cstdio>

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

void appendJsonCharacter(std::string& out, char32_t c, std::string_view sequence) {
    switch (c) {
    case '"':
        out += "\\\"";
        break;
    case '\\':
        out += "\\\\";
        break;
    case '\n':
        out += "\\n";
        break;
    case '\r':
        out += "\\r";
        break;
    case '\t':
        out += "\\t";
        break;
    default:
        out += c < 0x20 ? hexEscape("\\u%04x", c) : std::string(sequence);
    }
}

} // namespace

void appendJsonString(std::string& out, std::string_view bytes) {
    out += '"';
    for (std::size_t i = 0; i < bytes.size();) {
        // Plain ASCII, the most of any path or title, goes in one piece.
        std::size_t plain = i;
        while (plain < bytes.size() && bytes[plain] >= 0x20 && bytes[plain] != '"' && bytes[plain] != '\\') {
            ++plain;
        }
        out.append(bytes.data() + i, plain - i);
        i = plain;
        if (i == bytes.size()) {
            break;
        }
        const auto length = utf8SequenceLength(bytes, i);
        if (length == 0) {
            out += hexEscape("\\udc%02x", static_cast<unsigned char>(bytes[i]));
            ++i;
            continue;
        }
        appendJsonCharacter(out, utf8CodePointAt(bytes, i, length), bytes.substr(i, length));
        i += length;
    }
    out += '"';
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
