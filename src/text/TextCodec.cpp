/*
 * Turns raw title and name bytes into UTF-8: decodeText resolves Auto through guessEncoding and
 * hands the bytes to the UTF-8 or code-page decoder, counting replacements; displayText picks
 * among readings by that count, and the one-argument form reads the shared shownEncoding.
 */
#include "text/TextCodec.h"

#include "text/CodePageDecoder.h"
#include "text/EncodingGuess.h"
#include "text/ShownEncoding.h"

namespace merovin {

DecodedText decodeText(std::string_view bytes, TextEncoding encoding) {
    if (encoding == TextEncoding::Auto) {
        encoding = guessEncoding(bytes);
    }
    DecodedText decoded;
    switch (encoding) {
    case TextEncoding::Utf8:
        decoded.replaced = decodeUtf8(bytes, decoded.text);
        break;
    case TextEncoding::ShiftJis:
        decoded.replaced = decodeCodePage(CodePage::ShiftJis, bytes, decoded.text);
        break;
    case TextEncoding::Big5:
        decoded.replaced = decodeCodePage(CodePage::Big5, bytes, decoded.text);
        break;
    case TextEncoding::Windows1252:
        decoded.replaced = decodeCodePage(CodePage::Windows1252, bytes, decoded.text);
        break;
    case TextEncoding::Gbk:
    // Auto has a case so every enumerator is covered; it reads as GBK.
    case TextEncoding::Auto:
        decoded.replaced = decodeCodePage(CodePage::Gbk, bytes, decoded.text);
        break;
    }
    return decoded;
}

std::string decodeGbk(std::string_view bytes) {
    std::string out;
    // The replacement count is dropped, so callers get only the text.
    decodeCodePage(CodePage::Gbk, bytes, out);
    return out;
}

std::string displayText(std::string_view bytes, TextEncoding encoding) {
    // Valid UTF-8 is checked before the encoding is used, so a UTF-8 name shows unchanged even
    // when GBK is chosen.
    if (isValidUtf8(bytes)) {
        return std::string(bytes);
    }
    DecodedText decoded = decodeText(bytes, encoding);
    // A reading with any U+FFFD is dropped in favour of the UTF-8 reading, which marks each bad
    // byte.
    if (decoded.replaced == 0) {
        return std::move(decoded.text);
    }
    std::string shown;
    decodeUtf8(bytes, shown);
    return shown;
}

std::string displayText(std::string_view bytes) {
    return displayText(bytes, shownEncoding());
}

} // namespace merovin
