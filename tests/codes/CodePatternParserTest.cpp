/*
 * Checks parseCodePattern, which turns typed hex text into a signature of fixed and open bytes or
 * returns an error message. It also checks formatCodePattern, which writes a signature back as
 * uppercase pairs separated by single spaces. Errors are expected word for word for each kind of
 * mistake. The size limits and the suggestion to insert a length byte are tested at their edges.
 */
#include "codes/CodePatternParser.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace merovin {
namespace {

struct GoodCase {
    const char* text;
    const char* canonical;
};

TEST(CodePatternParser, ReadsBytesWithOrWithoutSpaces) {
    const GoodCase cases[] = {
        {"F0 0A 41 7F 42 12 40 00 7F 00 41 F7", "F0 0A 41 7F 42 12 40 00 7F 00 41 F7"},
        {"F00A417F42124000 7F0041F7", "F0 0A 41 7F 42 12 40 00 7F 00 41 F7"},
        {"f0 0a 41 7f 42 12 40 00 7f 00 41 f7", "F0 0A 41 7F 42 12 40 00 7F 00 41 F7"},
        {"  F0 08 43 ?? 4C 00 00 7E 00 F7\t", "F0 08 43 ?? 4C 00 00 7E 00 F7"},
        {"F008 43?? 4C00007E00F7", "F0 08 43 ?? 4C 00 00 7E 00 F7"},
        {"F0 ?? ?? F7", "F0 ?? ?? F7"},
    };
    for (const GoodCase& c : cases) {
        ParsedCodePattern parsed = parseCodePattern(c.text);
        ASSERT_TRUE(parsed.signature) << c.text << ": " << parsed.error;
        EXPECT_EQ(parsed.error, "");
        EXPECT_EQ(formatCodePattern(*parsed.signature), c.canonical);
    }
}

TEST(CodePatternParser, OpenByteIsKeptAsOpen) {
    ParsedCodePattern parsed = parseCodePattern("F0 08 43 ?? 4C 00 00 7E 00 F7");
    ASSERT_TRUE(parsed.signature);
    ASSERT_EQ(parsed.signature->bytes.size(), 10u);
    // An open byte is an empty optional; fixed bytes hold their value.
    EXPECT_FALSE(parsed.signature->bytes[3]);
    EXPECT_EQ(parsed.signature->bytes[2], std::optional<std::uint8_t>(0x43));
}

struct BadCase {
    const char* text;
    const char* error;
};

TEST(CodePatternParser, ExplainsEachMistake) {
    const BadCase cases[] = {
        {"", "请输入系统码的字节，例如 F0 0A 41 10 42 12 40 00 7F 00 41 F7"},
        {"   ", "请输入系统码的字节，例如 F0 0A 41 10 42 12 40 00 7F 00 41 F7"},
        {"F0 5 7E 7F 09 01 F7", "“5”的位数是奇数：每个字节要写两位，如 0A"},
        {"F0057E7F0901F", "“F0057E7F0901F”的位数是奇数：每个字节要写两位，如 0A"},
        {"F0 05 7E 7G 09 01 F7", "“7G”不是十六进制字节：请写 00 到 FF，或用 ?? 表示任意字节"},
        {"F0 05 7E ?F 09 01 F7", "“?F”不是十六进制字节：请写 00 到 FF，或用 ?? 表示任意字节"},
        {"F0,05,7E", "“,0”不是十六进制字节：请写 00 到 FF，或用 ?? 表示任意字节"},
        {"?? 05 7E 7F 09 01 F7", "第一个字节必须是 F0，不能是 ??"},
        {"F0 05 7E 7F 09 01 ??", "最后一个字节必须是 F7，不能是 ??"},
        {"F1 05 7E 7F 09 01 F7", "系统码必须以 F0 开头"},
        {"F0 05 7E 7F 09 01 F6", "系统码必须以 F7 结尾"},
        {"F0 F7", "系统码太短：至少要有 F0、长度、一个数据字节和 F7 共 4 个字节"},
        {"F0 01 F7", "系统码太短：至少要有 F0、长度、一个数据字节和 F7 共 4 个字节"},
        {"F0 7E 7F 09 01 F7",
         "第 2 个字节是 7E，但其后有 4 个字节（含 F7）；若 7E 是厂商号，请在 F0 后插入长度字节 05"},
        {"F0 41 ?? 42 12 40 00 7F 00 41 F7",
         "第 2 个字节是 41，但其后有 9 个字节（含 F7）；若 41 是厂商号，请在 F0 后插入长度字节 0A"},
        {"F0 0B 41 ?? 42 12 40 00 7F 00 41 F7",
         "第 2 个字节是 0B，但其后有 10 个字节（含 F7）；若 0B 是厂商号，请在 F0 后插入长度字节 0B"},
        {"F0 05 7E 7F 89 01 F7", "第 5 个字节 89 不对：F0 与 F7 之间的字节只能是 00 到 7F"},
        {"F0 05 7E F7 09 01 F7", "第 4 个字节 F7 不对：F0 与 F7 之间的字节只能是 00 到 7F"},
    };
    // The second byte must equal the count of bytes after it, F7 included: in F0 7E 7F 09 01 F7
    // four bytes follow 7E, and the suggested length is 05 because inserting it adds 7E to the
    // count.
    for (const BadCase& c : cases) {
        ParsedCodePattern parsed = parseCodePattern(c.text);
        EXPECT_FALSE(parsed.signature) << c.text;
        EXPECT_EQ(parsed.error, c.error) << c.text;
    }
}

TEST(CodePatternParser, LengthLimitsAreInclusive) {
    // pattern(total) gives total bytes with a correct length byte, e.g. pattern(4) is F0 02 11 F7.
    auto pattern = [](std::size_t total) {
        char length[3];
        // Three chars hold two hex digits and the terminator.
        std::snprintf(length, sizeof length, "%02X", static_cast<unsigned>(total - 2));
        std::string text = std::string("F0 ") + length;
        for (std::size_t i = 2; i + 1 < total; ++i)
            text += " 11";
        return text + " F7";
    };
    // Both limits are accepted, and one byte past the maximum is rejected.
    EXPECT_TRUE(parseCodePattern(pattern(kMinCodeBytes)).signature);
    EXPECT_TRUE(parseCodePattern(pattern(kMaxCodeBytes)).signature);
    EXPECT_EQ(parseCodePattern(pattern(kMaxCodeBytes + 1)).error, "系统码太长：最多 64 个字节");
}

// A length byte is suggested only while the pattern with it stays within 64 bytes.
TEST(CodePatternParser, InsertingALengthByteIsSuggestedOnlyWhenItFits) {
    // The same shape without a length byte, so the first 11 is read as the length and disagrees
    // with the count.
    const auto withoutLength = [](std::size_t total) {
        std::string text = "F0";
        for (std::size_t i = 1; i + 1 < total; ++i)
            text += " 11";
        return text + " F7";
    };
    // One byte under the limit, 61 bytes follow and the suggested length is 3E, that is 62,
    // counting the byte that then follows the inserted one; at the limit itself the insertion
    // would pass the maximum, so no suggestion is added.
    EXPECT_EQ(parseCodePattern(withoutLength(kMaxCodeBytes - 1)).error,
              "第 2 个字节是 11，但其后有 61 个字节（含 F7）；若 11 是厂商号，请在 F0 后插入长度字节 3E");
    EXPECT_EQ(parseCodePattern(withoutLength(kMaxCodeBytes)).error, "第 2 个字节是 11，但其后有 62 个字节（含 F7）");
}

} // namespace
} // namespace merovin
