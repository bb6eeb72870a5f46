/*
 * Replaces the C0 controls except tab, DEL and the C1 controls in UTF-8 text with U+FFFD, scanning
 * byte by byte and copying every other byte unchanged.
 */
#include "report/ControlCharacters.h"

namespace merovin {

namespace {

// The UTF-8 bytes of U+FFFD.
constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

bool isControlByte(unsigned char byte) {
    return (byte < 0x20 && byte != '\t') || byte == 0x7F;
}

// U+0080 to U+009F are C2 80 to C2 9F; C2 only ever starts a two-byte sequence.
bool isC1Control(std::string_view text, std::size_t at) {
    // The bounds check lets a lone C2 at the end pass through unchanged.
    return static_cast<unsigned char>(text[at]) == 0xC2 && at + 1 < text.size() &&
           static_cast<unsigned char>(text[at + 1]) >= 0x80 && static_cast<unsigned char>(text[at + 1]) <= 0x9F;
}

} // namespace

std::string withoutControlCharacters(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isControlByte(static_cast<unsigned char>(text[i]))) {
            out += ReplacementCharacter;
        } else if (isC1Control(text, i)) {
            out += ReplacementCharacter;
            // The second byte is skipped, so the two bytes of a C1 control become one replacement.
            ++i;
        } else {
            // Other bytes, including invalid UTF-8, are copied unchanged.
            out += text[i];
        }
    }
    return out;
}

} // namespace merovin
