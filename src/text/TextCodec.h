#pragma once

#include "text/TextEncoding.h"
#include "text/Utf8.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace merovin {

struct DecodedText {
    std::string text;        // UTF-8
    std::size_t replaced{0}; // bytes that had no character and became U+FFFD
};

// The bytes read in the encoding; Auto reads them in the encoding guessEncoding names.
DecodedText decodeText(std::string_view bytes, TextEncoding encoding);

// GBK (code page 936) to UTF-8 whatever the locale: 0x80 is the euro sign, user-defined codes
// are private-use characters, and a byte that cannot start a valid character becomes one
// U+FFFD, decoding going on at the next byte.
std::string decodeGbk(std::string_view bytes);

// The text shown for a path or name: the bytes themselves when valid UTF-8, else their reading in
// the encoding when that needs no replacement, else UTF-8 with one U+FFFD per bad byte.
std::string displayText(std::string_view bytes, TextEncoding encoding);
// The same in the encoding chosen for the whole program (shownEncoding).
std::string displayText(std::string_view bytes);

} // namespace merovin
