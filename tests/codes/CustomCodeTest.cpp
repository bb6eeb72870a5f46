/*
 * Checks checkCustomCode, which trims a name, refuses it when it is empty, already taken, holds
 * '|' or a control character, or runs too long, and then checks the hex pattern. Also checks the
 * "name|pattern" setting text that formatCodeSetting writes and parseCodeSetting reads back.
 */
#include "codes/CustomCode.h"
#include "codes/CodePatternParser.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

// The canonical form of the pattern: uppercase, two digits a byte, single spaces. The first test
// feeds lowercase, unevenly grouped hex and expects exactly this back.
const char* kGs7F = "F0 0A 41 7F 42 12 40 00 7F 00 41 F7";

TEST(CustomCode, AcceptsAGoodNameAndPattern) {
    // Outer spaces are trimmed but the inner one stays, and hex digits may be grouped freely.
    CheckedCustomCode checked = checkCustomCode("  GS 7F  ", "f00a417f4212 4000 7f0041f7", {"GM", "GS"});
    ASSERT_TRUE(checked.code) << checked.error;
    EXPECT_EQ(checked.code->name, "GS 7F");
    EXPECT_EQ(formatCodePattern(checked.code->signature), kGs7F);
}

TEST(CustomCode, ExplainsABadName) {
    // Clashes ignore case: "gm" hits "GM". The error quotes the taken name as it is spelled in
    // this list.
    const std::vector<std::string> taken = {"GM", "SC-88sng", "老码"};
    struct Case {
        const char* name;
        const char* error;
    } cases[] = {
        {"", "请输入系统码的名称"},
        {"   ", "请输入系统码的名称"},
        {"gm", "已有名为“GM”的一列，请换一个名称"},
        {"sc-88SNG", "已有名为“SC-88sng”的一列，请换一个名称"},
        {"老码", "已有名为“老码”的一列，请换一个名称"},
        {"a|b", "名称里不能有“|”或控制字符"},
        {"a\nb", "名称里不能有“|”或控制字符"},
        {"一二三四五六七八九十一二三四五六七", "名称太长：最多 16 个字"},
    };
    for (const auto& c : cases) {
        CheckedCustomCode checked = checkCustomCode(c.name, kGs7F, taken);
        EXPECT_FALSE(checked.code) << c.name;
        EXPECT_EQ(checked.error, c.error) << c.name;
    }
    // Sixteen of these characters pass where seventeen fail, so the limit sits between the two
    // counts.
    EXPECT_TRUE(checkCustomCode("一二三四五六七八九十一二三四五六", kGs7F, taken).code);
}

TEST(CustomCode, PassesOnThePatternsMistake) {
    // The name is valid, so the error shown comes from the pattern check.
    CheckedCustomCode checked = checkCustomCode("GS 7F", "F0 0A 41 7F", {});
    EXPECT_FALSE(checked.code);
    EXPECT_EQ(checked.error, "系统码必须以 F7 结尾");
}

TEST(CustomCode, SettingValueRoundTrips) {
    CustomCode code = *checkCustomCode("XG 任意", "F0 08 43 ?? 4C 00 00 7E 00 F7", {}).code;
    std::string value = formatCodeSetting(code);
    EXPECT_EQ(value, "XG 任意|F0 08 43 ?? 4C 00 00 7E 00 F7");
    EXPECT_EQ(parseCodeSetting(value), code);
}

// The values are refused for having no separator, an empty name, a pattern without F7 at its end,
// or a third field.
TEST(CustomCode, DamagedSettingValuesAreRefused) {
    for (const char* value : {"", "GS 7F", "|F0 04 01 02 03 F7", "GS|F0 04 01 02 03", "GS|F0 04 01 02 03 F7|x"})
        EXPECT_FALSE(parseCodeSetting(value)) << value;
}

} // namespace
} // namespace merovin
