#pragma once

#include "text/TextEncoding.h"

#include <string_view>

namespace merovin {

// The encoding title bytes were most likely written in, for "自动识别". Valid UTF-8 with a
// multi-byte character is UTF-8; otherwise GBK, Big5, Shift-JIS or Windows-1252: a candidate that
// cannot read every byte is out, and of the rest the one whose reading is the likeliest text of
// its language wins (characterCost). Ties, and bytes that are all ASCII, go to GBK.
TextEncoding guessEncoding(std::string_view bytes);

// The language a candidate encoding's text is in, for scoring its reading.
enum class Script { SimplifiedChinese, TraditionalChinese, Japanese, Western };

// How unlikely a character is in a title of that language, in bits (-log2 of its likelihood):
// low for common characters of the language, high for characters it rarely or never uses.
double characterCost(char32_t c, Script script);

} // namespace merovin
