#pragma once

#include <string_view>

namespace merovin {

// UTF-8 strings of Han characters (generated: tools/make-character-ranks.py).
extern const std::string_view SimplifiedChineseByRank;  // most frequent first
extern const std::string_view TraditionalChineseByRank; // most frequent first
extern const std::string_view JapaneseCommonKanji;      // JIS X 0208 level 1, in code order

} // namespace merovin
