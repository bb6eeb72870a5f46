/*
 * Exercises the message helpers. fillArguments replaces numbered arguments in a single pass. text,
 * countedText, translated and format send a source through a global translator hook that
 * setTranslator installs. With no hook, or with an empty answer, the Chinese source is used.
 * Otherwise the hook's answer is filled with the arguments and, for a counted text, with the count
 * in place of %n.
 */
#include "i18n/Translate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace merovin::i18n;

namespace {

struct FillCase {
    const char* pattern;
    std::vector<std::string> arguments;
    const char* expected;
};

class FillArguments : public testing::TestWithParam<FillCase> {};

TEST_P(FillArguments, ReplacesEachNumberOnceByItsArgument) {
    const FillCase& c = GetParam();
    EXPECT_EQ(fillArguments(c.pattern, c.arguments), c.expected);
}

// For %12 with one argument the result is a2: only the single digit after % is read, so %1 is
// replaced and the 2 stays as text.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FillArguments,
    testing::Values(FillCase{"无法移动“%1”：%2", {"a.mid", "磁盘已满"}, "无法移动“a.mid”：磁盘已满"},
                    // English may put the arguments in another order.
                    FillCase{"%2 of %1", {"一", "二"}, "二 of 一"}, FillCase{"%1 和 %1", {"x"}, "x 和 x"},
                    // An argument is never read as a pattern, whatever it holds.
                    FillCase{"%1%2", {"%2", "b"}, "%2b"}, FillCase{"%1", {"100%"}, "100%"},
                    // Numbers without an argument, a lone % and %0 stay as written.
                    FillCase{"%1 %2 %3", {"a"}, "a %2 %3"}, FillCase{"50% %0 %", {"a"}, "50% %0 %"},
                    FillCase{"%12", {"a"}, "a2"}, FillCase{"", {"a"}, ""}));

// Joins its inputs so a test can see exactly what context, source and count the hook received; a
// plain text arrives with count -1.
std::string shout(const char* context, const char* source, int count) {
    return std::string(context) + ":" + source + "#" + std::to_string(count);
}
// Answers empty for every text, like a translator that has no entry for it.
std::string nothing(const char*, const char*, int) {
    return {};
}
// Acts as an English translation with two forms chosen by the count; format then fills in the %1
// and %n that it returns.
std::string pluralEnglish(const char*, const char*, int count) {
    return count == 1 ? "one file of %1" : "%n files of %1";
}

// Every test leaves the hook as it found it: unset.
class Hook : public testing::Test {
protected:
    // The hook is global state shared by all tests, so it is cleared after each one; otherwise a
    // translator would carry over into the next test.
    void TearDown() override { setTranslator(nullptr); }
};

TEST_F(Hook, UnsetLeavesTheChineseSource) {
    EXPECT_EQ(translated(text("list", "扫描全部")), "扫描全部");
    EXPECT_EQ(format(text("list", "已跳过 %1 个，共 %2 个"), 3, std::string("十")), "已跳过 3 个，共 十 个");
    // The first value, 12, is the count and fills %n; the argument after it fills %1.
    EXPECT_EQ(format(countedText("list", "已添加 %n 个文件到 %1"), 12, "列表"), "已添加 12 个文件到 列表");
}

TEST_F(Hook, PassesContextSourceAndCountToTheTranslator) {
    setTranslator(shout);
    EXPECT_EQ(translated(text("fileops", "移动")), "fileops:移动#-1");
    EXPECT_EQ(translated(countedText("list", "个"), 0), "list:个#0");
    EXPECT_EQ(translated(countedText("list", "个"), 7), "list:个#7");
}

TEST_F(Hook, MissingTranslationFallsBackToTheSource) {
    setTranslator(nothing);
    EXPECT_EQ(format(text("list", "共 %1 个"), 5), "共 5 个");
}

TEST_F(Hook, CountChoosesTheFormAndFillsPercentN) {
    setTranslator(pluralEnglish);
    const CountedText added = countedText("list", "%1 中的 %n 个文件");
    // Count 1 picks the form without %n; count 2 picks the other form and puts 2 in place of %n.
    EXPECT_EQ(format(added, 1, "A"), "one file of A");
    EXPECT_EQ(format(added, 2, "A"), "2 files of A");
    // An argument that holds %n is not taken for the count.
    EXPECT_EQ(format(added, 3, "%n"), "3 files of %n");
}

TEST_F(Hook, SettingNullRestoresTheSource) {
    setTranslator(shout);
    setTranslator(nullptr);
    EXPECT_EQ(translated(text("list", "停止")), "停止");
}

} // namespace
