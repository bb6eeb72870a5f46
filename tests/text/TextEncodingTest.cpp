/*
 * Checks that every entry of TextEncodingNames maps from its key to its encoding and back, and
 * that "Shift-JIS" and "UTF-8" name their encodings. It also checks that near misses, such as
 * empty, differently spelled, padded or other common names, give no encoding.
 */
#include "text/TextEncoding.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

TEST(TextEncoding, KeysNameEachEncodingOnce) {
    for (const auto& name : TextEncodingNames) {
        EXPECT_EQ(encodingNamed(name.key), name.encoding) << name.key;
        EXPECT_EQ(keyOf(name.encoding), name.key);
    }
    EXPECT_EQ(encodingNamed("Shift-JIS"), TextEncoding::ShiftJis);
    EXPECT_EQ(encodingNamed("UTF-8"), TextEncoding::Utf8);
    for (const char* other : {"", "gb2312", "utf8", "shift_jis", "gbk ", "cp1252"}) {
        EXPECT_FALSE(encodingNamed(other)) << other;
    }
}

} // namespace
} // namespace merovin
