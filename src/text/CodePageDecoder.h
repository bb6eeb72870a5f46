#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace merovin {

// The Windows code pages titles come in, read whatever the locale.
enum class CodePage { Gbk, ShiftJis, Big5, Windows1252 };

// Appends the bytes read in the code page to out as UTF-8 and returns how many bytes had to be
// replaced: a byte that cannot start a valid character becomes one U+FFFD and decoding goes on
// at the next byte, so a damaged title keeps the rest of its text.
//   Gbk: code page 936. 0x80 is the euro sign, user-defined codes are private-use characters.
//   ShiftJis: code page 932 (not JIS's own Shift_JIS): 0x5C is a backslash, 0x7E a tilde, the NEC
//     and IBM extensions are there, 0x8160 is U+FF5E, and user-defined codes are private-use.
//   Big5: code page 950: the euro at A3E1, the ETEN additions F9D6..F9FE, user-defined codes as
//     private-use characters; 0x80 has no character.
//   Windows1252: the euro at 0x80; 81, 8D, 8F, 90 and 9D have no character.
std::size_t decodeCodePage(CodePage page, std::string_view bytes, std::string& out);

} // namespace merovin
