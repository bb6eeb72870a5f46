#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace merovin {

// GBK (code page 936) to UTF-8 whatever the locale: 0x80 is the euro sign, user-defined codes
// are private-use characters, and a byte that cannot start a valid character becomes one
// U+FFFD, decoding going on at the next byte.
std::string decodeGbk(std::string_view bytes);

// The text shown for a path or name: the bytes themselves when valid UTF-8, else their GBK
// reading when that needs no replacement, else UTF-8 with one U+FFFD per bad byte.
std::string displayText(std::string_view bytes);

// Length of the well-formed UTF-8 sequence starting at bytes[i], or 0 when there is none.
std::size_t utf8SequenceLength(std::string_view bytes, std::size_t i);

// The code point of the well-formed sequence of that length starting at bytes[i].
char32_t utf8CodePointAt(std::string_view bytes, std::size_t i, std::size_t length);

// True when the bytes are well-formed UTF-8.
bool isValidUtf8(std::string_view bytes);

} // namespace merovin
