#include "cli/TextEscapes.h"
#include "cli/DisplayWidth.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

using namespace std::string_literals;

TEST(TextEscapes, JsonKeepsEveryByteOfAPath) {
    const struct {
        std::string bytes, json;
    } cases[] = {
        {"plain", R"("plain")"},
        {"中文/歌.mid", R"("中文/歌.mid")"},
        {"q\"b\\s", R"("q\"b\\s")"},
        {"\n\t\x01\x7F"s, R"("\n\t\u0001)"
                          "\x7F\""},
        {"a\0b"s, R"("a\u0000b")"},
        {"\xD6\xD0.mid", R"("\udcd6\udcd0.mid")"},
        {"\xC3", R"("\udcc3")"},
        {"\xED\xA0\x80", R"("\udced\udca0\udc80")"},
        {"\xF0\x9F\x8E\xB5\"\xE4\xB8", R"("🎵\"\udce4\udcb8")"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(jsonString(c.bytes), c.json) << ::testing::PrintToString(c.bytes);
    }
}

// Plain bytes are taken eight at a time: each byte that needs a look must be seen wherever it falls.
TEST(TextEscapes, JsonSeesAnEscapeAtEveryPlaceOfALongString) {
    const struct {
        char byte;
        std::string escaped;
    } bytes[] = {{'"', R"(\")"},   {'\\', R"(\\)"}, {'\n', R"(\n)"}, {'\x01', R"(\u0001)"}, {'\x1F', R"(\u001f)"},
                 {'\x7F', "\x7F"}, {' ', " "},      {'~', "~"},      {'\xFF', R"(\udcff)"}, {'\x80', R"(\udc80)"}};
    for (const auto& b : bytes) {
        // 17 positions cover two full groups of eight and one leftover byte; at 16 the tested byte
        // lands in the tail after both groups.
        for (std::size_t at = 0; at < 17; ++at) {
            std::string text(17, 'a');
            text[at] = b.byte;
            const std::string expected = "\"" + std::string(at, 'a') + b.escaped + std::string(16 - at, 'a') + "\"";
            EXPECT_EQ(jsonString(text), expected) << ::testing::PrintToString(text);
        }
    }
}

TEST(TextEscapes, TerminalTextShowsControlsVisibly) {
    const struct {
        std::string text, shown;
    } cases[] = {
        {"歌曲 ★", "歌曲 ★"},          {"a\nb\tc\r", R"(a\nb\tc\r)"},   {"\x1B[31mred", R"(\x1b[31mred)"},
        {"\x7F\u0085", R"(\x7f\x85)"}, {"\u202Eevil", R"(\u202eevil)"}, {"\xFF", R"(\xff)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(terminalText(c.text), c.shown) << ::testing::PrintToString(c.text);
    }
}

TEST(TextEscapes, CsvQuotesOnlyWhenNeeded) {
    EXPECT_EQ(csvField("plain 文本"), "plain 文本");
    EXPECT_EQ(csvField("a,b"), "\"a,b\"");
    EXPECT_EQ(csvField("say \"hi\""), "\"say \"\"hi\"\"\"");
    // A newline forces quotes but is kept as-is inside them.
    EXPECT_EQ(csvField("two\nlines"), "\"two\nlines\"");
    EXPECT_EQ(csvField(""), "");
}

TEST(DisplayWidth, CountsWideCharactersTwice) {
    EXPECT_EQ(displayWidth("abc"), 3u);
    EXPECT_EQ(displayWidth("文件体积"), 8u);
    EXPECT_EQ(displayWidth("★"), 1u);
    // The combining accent adds no width, and an invalid byte counts as one column.
    EXPECT_EQ(displayWidth("e\u0301"), 1u);
    EXPECT_EQ(displayWidth("\xFF"), 1u);
}

} // namespace
} // namespace merovin
