/*
 * Checks and re-encodes UTF-8: utf8SequenceLength is the single well-formedness test, which
 * isValidUtf8 and decodeUtf8 walk sequence by sequence; utf8CodePointAt relies on a length it
 * returned, and appendUtf8 goes from a code point back to bytes.
 */
#include "text/Utf8.h"

namespace merovin {

std::size_t utf8SequenceLength(std::string_view bytes, std::size_t i) {
    const auto byteAt = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    const auto lead = byteAt(i);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    // low and high bound the second byte only; every later continuation byte must be 80 to BF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 are left out because they could only start overlong two-byte forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing above U+10FFFF
    } else {
        return 0;
    }
    // The length check comes before any read past i, so a sequence cut off at the end gives 0
    // rather than reading out of bounds.
    if (i + length > bytes.size() || byteAt(i + 1) < low || byteAt(i + 1) > high) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if (byteAt(i + k) < 0x80 || byteAt(i + k) > 0xBF) {
            return 0;
        }
    }
    return length;
}

char32_t utf8CodePointAt(std::string_view bytes, std::size_t i, std::size_t length) {
    static constexpr unsigned char LeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    // LeadMask is indexed by length 1 to 4; for E4 B8 AD, length 3: 0x04, then 0x04<<6|0x38 =
    // 0x138, then 0x138<<6|0x2D = 0x4E2D.
    char32_t value = static_cast<unsigned char>(bytes[i]) & LeadMask[length];
    for (std::size_t k = 1; k < length; ++k) {
        value = value << 6 | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
    }
    return value;
}

bool isValidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto length = utf8SequenceLength(bytes, i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

std::size_t decodeUtf8(std::string_view bytes, std::string& out) {
    std::size_t replaced = 0;
    out.reserve(out.size() + bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const auto length = utf8SequenceLength(bytes, i);
        // A bad byte is replaced alone and the walk resumes at the next byte, so E4 B8 41 gives
        // U+FFFD, U+FFFD, then A.
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            ++replaced;
            ++i;
        } else {
            out.append(bytes.substr(i, length));
            i += length;
        }
    }
    return replaced;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace merovin
