/*
 * Checks that a valid pattern expands its fields into a file stem, and that a bad pattern parses
 * to no pattern with a message saying what is wrong.
 */
#include "rename/RenamePattern.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

TEST(RenamePattern, ExpandsFields) {
    // Fields are title, name and index in that order. An empty title falls back to the name, and
    // {index:N} pads with zeros to N digits without cutting, so 123 stays 123 at width 2.
    struct Case {
        const char* pattern;
        RenameFields fields;
        const char* expected;
    } cases[] = {
        {"{title}", {"夜曲", "track01", 4}, "夜曲"},
        {"{title}", {"", "track01", 4}, "track01"},
        {"{index:3} {title}", {"Song", "x", 7}, "007 Song"},
        {"{index:3} {title}", {"", "x", 7}, "007 x"},
        {"{index:2}", {"", "", 123}, "123"},
        {"{index}", {"", "", 12}, "12"},
        {"{name} - {title}", {"T", "n", 1}, "n - T"},
        {"固定名", {"T", "n", 1}, "固定名"},
        {"{title}{title}", {"ab", "n", 1}, "abab"},
    };
    for (const Case& c : cases) {
        RenamePattern::Parsed parsed = RenamePattern::parse(c.pattern);
        ASSERT_TRUE(parsed.pattern) << c.pattern << ": " << parsed.error;
        EXPECT_EQ(parsed.pattern->expand(c.fields), c.expected) << c.pattern;
    }
}

TEST(RenamePattern, DefaultPatternParses) {
    EXPECT_TRUE(RenamePattern::parse(kDefaultRenamePattern).pattern);
}

TEST(RenamePattern, ExplainsABadPattern) {
    // Field names match case exactly and doubled braces are no escape. Only index takes a width,
    // one digit from 1 to 9, so 0, 10, an empty width and x all fail.
    struct Case {
        const char* pattern;
        const char* error;
    } cases[] = {
        {"", "命名格式不能为空"},
        {"{titel}", "不认识的字段“{titel}”：可用的字段是 {title}、{name} 和 {index}"},
        {"{}", "不认识的字段“{}”：可用的字段是 {title}、{name} 和 {index}"},
        {"{Title}", "不认识的字段“{Title}”：可用的字段是 {title}、{name} 和 {index}"},
        {"{title", "“{”后面缺少配对的“}”"},
        {"{{title}}", "“{”后面缺少配对的“}”"},
        {"title}", "“}”前面缺少配对的“{”"},
        {"{title:3}", "只有 {index} 可以指定位数，如 {index:3}"},
        {"{index:0}", "“{index:0}”的位数应是 1 到 9 之间的一个数字，如 {index:3}"},
        {"{index:10}", "“{index:10}”的位数应是 1 到 9 之间的一个数字，如 {index:3}"},
        {"{index:}", "“{index:}”的位数应是 1 到 9 之间的一个数字，如 {index:3}"},
        {"{index:x}", "“{index:x}”的位数应是 1 到 9 之间的一个数字，如 {index:3}"},
    };
    for (const Case& c : cases) {
        RenamePattern::Parsed parsed = RenamePattern::parse(c.pattern);
        EXPECT_FALSE(parsed.pattern) << c.pattern;
        EXPECT_EQ(parsed.error, c.error) << c.pattern;
    }
}

} // namespace
} // namespace merovin
