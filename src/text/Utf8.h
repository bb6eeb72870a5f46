#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace merovin {

// Length of the well-formed UTF-8 sequence starting at bytes[i], or 0 when there is none.
std::size_t utf8SequenceLength(std::string_view bytes, std::size_t i);

// The code point of the well-formed sequence of that length starting at bytes[i].
char32_t utf8CodePointAt(std::string_view bytes, std::size_t i, std::size_t length);

// True when the bytes are well-formed UTF-8.
bool isValidUtf8(std::string_view bytes);

// The bytes as UTF-8: well-formed sequences kept, one U+FFFD for each byte of any other; out
// gains the text and the count of replaced bytes is returned.
std::size_t decodeUtf8(std::string_view bytes, std::string& out);

// Appends the UTF-8 form of a code point.
void appendUtf8(std::string& out, char32_t codePoint);

} // namespace merovin
