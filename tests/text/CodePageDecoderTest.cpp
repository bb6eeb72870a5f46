/*
 * Checks decodeCodePage, which appends the UTF-8 reading of bytes in a chosen code page to an
 * output string and returns how many bytes it replaced. decoded and expectReads wrap it, so each
 * page's test is a table of bytes, expected text and a reason printed on failure. The tests cover
 * the single mappings of Shift_JIS, Big5 and Windows-1252, and the ASCII path shared by every
 * page. They also check that GBK's pair table agrees with the converter across threads, and that
 * the replaced-byte count is right.
 */
#include "text/CodePageDecoder.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace merovin {
namespace {

using namespace std::string_literals;

// Starts from an empty string, so the result is only what decodeCodePage appended; the returned
// count is dropped here.
std::string decoded(CodePage page, const std::string& bytes) {
    std::string out;
    decodeCodePage(page, bytes, out);
    return out;
}

struct Case {
    std::string bytes;
    std::string text;
    const char* why;
};

// PrintToString escapes the input bytes, so a failing case names its input even when the bytes are
// not printable.
void expectReads(CodePage page, std::initializer_list<Case> cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(decoded(page, c.bytes), c.text) << ::testing::PrintToString(c.bytes) << ": " << c.why;
    }
}

// Code page 932 as Windows reads it, where JIS's own Shift_JIS differs.
TEST(CodePageDecoder, ShiftJisIsCodePage932) {
    // Each byte without a character becomes one U+FFFD. A lead byte whose next byte cannot trail
    // is replaced alone, and that next byte is read afresh: "\x82\x20" gives a replacement and
    // then the space. An empty cell is replaced as a pair, so the following "さ" still decodes.
    expectReads(CodePage::ShiftJis,
                {
                    {"\x82\xB3\x82\xAD\x82\xE7", "さくら", "hiragana"},
                    {"\x83\x65\x81\x5B\x83\x5B", "テーゼ", "katakana and the long vowel mark"},
                    {"\x90\xE7\x96\x7B\x8D\xF7", "千本桜", "kanji with trail bytes below 0x80"},
                    {"C:\\Music~", "C:\\Music~", "5C and 7E stay backslash and tilde, not yen and overline"},
                    {"\x81\x60", "\uFF5E", "the wave dash of titles is the full-width tilde"},
                    {"\x81\x5F\x81\x61\x81\x7C", "\uFF3C\u2225\uFF0D", "backslash, parallel, minus: full-width"},
                    {"\x81\x91\x81\x92\x81\xCA", "\uFFE0\uFFE1\uFFE2", "cent, pound and not: full-width"},
                    {"\x87\x40\x87\x54", "①Ⅰ", "NEC special characters"},
                    {"\xEE\xEF\xFA\x40", "ⅰⅰ", "NEC-selected and IBM extensions"},
                    {"\xB1\xB2\xB3", "ｱｲｳ", "half-width katakana are single bytes"},
                    {"\xF0\x40\xF9\xFC", "\uE000\uE757", "user-defined codes are private-use characters"},
                    {"\x80\xA0\xFD\xFE\xFF", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD", "bytes without a character"},
                    {"\x82\x20", "\uFFFD ", "a lead byte followed by no trail byte"},
                    {"\x82\xB3\x82", "さ\uFFFD", "cut off at the end"},
                    {"\x85\x40\x82\xB3", "\uFFFD@さ", "an empty cell: the text after it stays in step"},
                });
}

// Big5 lead bytes need a trail in either of two ranges. A byte below 0x80 after a lead is not a
// trail, so in "\xA4\x80\xA4\xA4" both A4 and 80 are replaced and the next pair still reads 中.
// User-defined rows map to consecutive private-use runs, ending where the next run begins: E310
// then E311, EEB7 then EEB8.
TEST(CodePageDecoder, Big5IsCodePage950) {
    expectReads(CodePage::Big5, {
                                    {"\xBA\x71\xA6\xB1", "歌曲", "trail bytes in both ranges"},
                                    {"\xA3\xE1", "€", "the euro sign of code page 950"},
                                    {"\xF9\xD6\xF9\xFE", "碁▓", "the ETEN additions at the end of the table"},
                                    {"\xA1\x45\xA1\x4E", "\u2027\uFE51", "punctuation as code page 950 maps it"},
                                    {"\xA2\xCC\xA2\xCE", "\u5341\u5345", "the two duplicated numerals"},
                                    {"\xC6\xA1\xC8\xFE", "\uF6B1\uF848", "user-defined codes between the levels"},
                                    {"\xFA\x40\xFE\xFE", "\uE000\uE310", "user-defined rows FA..FE"},
                                    {"\x8E\x40\xA0\xFE", "\uE311\uEEB7", "user-defined rows 8E..A0"},
                                    {"\x81\x40\x8D\xFE", "\uEEB8\uF6B0", "user-defined rows 81..8D"},
                                    {"\x80", "\uFFFD", "0x80 has no character"},
                                    {"\xA4\x80\xA4\xA4", "\uFFFD\uFFFD中", "nor does a lead byte before 0x80"},
                                    {"\xFF\xA4\xA4", "\uFFFD中", "0xFF has no character"},
                                    {"\xA4\x20", "\uFFFD ", "a lead byte followed by no trail byte"},
                                    {"\xA4\xA4\xA4", "中\uFFFD", "cut off at the end"},
                                });
}

// Exactly the five bytes 81, 8D, 8F, 90 and 9D have no character. A zero byte passes through as a
// character, so the output is not cut short at it.
TEST(CodePageDecoder, Windows1252HasTheEuroAndFiveEmptyBytes) {
    expectReads(CodePage::Windows1252,
                {
                    {"Caf\xE9", "Café", "Latin-1 letters"},
                    {"\x80\x85\x91\x92\x93\x94\x96\x97\x99", "€…‘’“”–—™", "the signs of 80..9F"},
                    {"\x8A\x8C\x8E\x9A\x9C\x9E\x9F", "ŠŒŽšœžŸ", "the letters of 80..9F"},
                    {"\xA0\xFF", "\u00A0ÿ", "the ends of the Latin-1 half"},
                    {"\x81\x8D\x8F\x90\x9D", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD", "bytes without a character"},
                    {"a\0b"s, "a\0b"s, "a zero byte is a character too"},
                });
}

// Titles in plain ASCII skip the converters: every page must read those bytes as the converters do
// when a character of the page follows them, and add them after what the text holds already.
TEST(CodePageDecoder, EveryPageReadsTheBytesBelow80AsAscii) {
    // Every byte from 00 to 7F in order, zero and control bytes included.
    std::string ascii;
    for (int byte = 0; byte < 0x80; ++byte) {
        ascii += static_cast<char>(byte);
    }
    const struct {
        CodePage page;
        std::string character;
        std::string text;
    } pages[] = {{CodePage::Gbk, "\xD6\xD0", "中"},
                 {CodePage::ShiftJis, "\x82\xB3", "さ"},
                 {CodePage::Big5, "\xA4\xA4", "中"},
                 {CodePage::Windows1252, "\xE9", "é"}};
    // Each page gets the ASCII bytes alone and the same bytes followed by one character of that
    // page, so both decoding routes see them. out starts with "before " to show that the decoder
    // appends rather than overwrites. No byte may be replaced.
    for (const auto& [page, character, text] : pages) {
        for (const auto& [bytes, expected] : {std::pair{ascii, ascii}, std::pair{ascii + character, ascii + text}}) {
            std::string out = "before ";
            EXPECT_EQ(decodeCodePage(page, bytes, out), 0u) << text;
            EXPECT_EQ(out, "before " + expected) << text;
        }
    }
}

// GBK's double-byte characters are read from a table of pairs filled as they are met; a byte no
// character starts with (FF) makes the converter read the rest of the text itself. Both readings
// must agree for every pair, for a text of all of them, and for damaged and user-defined codes,
// whether the table is still empty (a thread of its own) or already holds them.
TEST(CodePageDecoder, GbkReadsEveryPairAsItsConverterDoes) {
    // Lead bytes 81..FE and trail bytes 40..FE give 126 × 191 = 24066 pairs. Each pair is tested
    // alone and between ASCII and a known character, and one more text holds all of them in a row.
    std::vector<std::string> texts;
    std::string allPairs;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
            texts.push_back(pair);
            texts.push_back("a" + pair + "\xD6\xD0 b");
            allPairs += pair;
        }
    }
    texts.push_back(allPairs);
    // The damaged texts hold a stray FF, a stray 80, a lead byte before a space, user-defined
    // codes and a lead byte cut off at the end.
    for (const std::string damaged : {"\xD6\xD0\xFF\xCE\xC4", "\xD6\xD0\x80\xCE\xC4", "\xD6\xD0\x81\x20\xCE\xC4",
                                      "\xD6\xD0\xAA\xA1\xCE\xC4", "\xF8\xA1\xA1\x40\xA2\xAB\xCE\xC4", "\xD6\xD0\xD6"}) {
        texts.push_back(damaged);
    }
    // The leading FF hands the whole text to the converter. FF itself counts as one replacement,
    // so the converter's output must be U+FFFD followed by the table's output, with a count one
    // higher. For "\xD6\xD0" the table gives 中 with 0 replaced, and the converter gives U+FFFD中
    // with 1. ASSERT stops a pass at its first mismatch.
    const auto check = [&texts] {
        for (const auto& text : texts) {
            std::string byTable;
            std::string byConverter;
            const std::size_t replacedByTable = decodeCodePage(CodePage::Gbk, text, byTable);
            const std::size_t replacedByConverter = decodeCodePage(CodePage::Gbk, "\xFF" + text, byConverter);
            ASSERT_EQ("\uFFFD" + byTable, byConverter) << ::testing::PrintToString(text);
            ASSERT_EQ(replacedByTable + 1, replacedByConverter) << ::testing::PrintToString(text);
        }
    };
    // join waits for each thread before the next starts, so the passes never overlap.
    std::thread(check).join(); // the table filled as the texts go
    std::thread(check).join(); // again on an empty one
    check();
    check(); // and with every pair already known
}

// Counts are per replaced byte. GBK "\xFF\xD6" counts 2: FF has no character and D6 is cut off at
// the end. In Big5 each 80 counts one, while A4A4 reads cleanly.
TEST(CodePageDecoder, ReportsHowManyBytesWereReplaced) {
    const struct {
        CodePage page;
        std::string bytes;
        std::size_t replaced;
    } cases[] = {
        {CodePage::Gbk, "\xD6\xD0\xCE\xC4", 0},  {CodePage::Gbk, "\xFF\xD6", 2},
        {CodePage::ShiftJis, "\x82\xB3", 0},     {CodePage::ShiftJis, "\x80\x82", 2},
        {CodePage::Big5, "\x80\x80\xA4\xA4", 2}, {CodePage::Windows1252, "\x81\xE9\x90", 2},
    };
    for (const auto& c : cases) {
        std::string out;
        EXPECT_EQ(decodeCodePage(c.page, c.bytes, out), c.replaced) << ::testing::PrintToString(c.bytes);
    }
}

} // namespace
} // namespace merovin
