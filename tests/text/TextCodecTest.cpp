/*
 * Tests the text codec. decodeGbk turns GBK bytes into UTF-8, and isValidUtf8 checks bytes as
 * UTF-8. displayText keeps valid UTF-8 and otherwise reads GBK or a chosen encoding. decodeText
 * returns the text together with a count of replaced bytes. Each case pairs raw bytes with the
 * UTF-8 expected.
 */
#include "text/TextCodec.h"

#include <clocale>
#include <gtest/gtest.h>

namespace merovin {
namespace {

using namespace std::string_literals;

TEST(TextCodec, DecodesGbkReplacingEachBadByte) {
    // Fixes the C locale, so the decoding cannot depend on the locale the tests start in.
    std::setlocale(LC_ALL, "C");
    const struct {
        std::string bytes, utf8;
    } cases[] = {
        {"Plain", "Plain"},
        {"\xD6\xD0\xCE\xC4", "中文"},
        {"\x80", "€"},
        {"\xFF", "\uFFFD"},
        {"a\xFF"
         "b",
         "a\uFFFDb"},
        {"\x81\x20", "\uFFFD "}, // a lead byte without its trail byte
        {"\xD6", "\uFFFD"},      // cut off at the end
        {"\xD6\xD0\xFF\xCE\xC4", "中\uFFFD文"},
        {"\x82\xB1\x82\xF1", "\u5059\u50AB"}, // Shift_JIS text reads as other characters, not nothing
        // user-defined characters are private-use ones, and the text after them stays in step
        {"\xAA\xA1\xD6\xD0", "\uE000中"},
        {"\xF8\xA1\xA1\x40\xA2\xAB\xCE\xC4", "\uE234\uE4C6\uE766文"},
        {"a\0b"s, "a\0b"s},
        {std::string(1000, '\xFF'),
         [] {
             // The expected text for the 1000 FF bytes is one U+FFFD per byte, 3000 bytes of
             // UTF-8, so a run of bad bytes is not merged into one replacement.
             std::string s;
             for (int i = 0; i < 1000; ++i) {
                 s += "\uFFFD";
             }
             return s;
         }()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decodeGbk(c.bytes), c.utf8) << ::testing::PrintToString(c.bytes);
    }
}

// Valid UTF-8 comes before GBK. When bytes are neither, the valid UTF-8 is kept and only the bad
// byte is replaced.
TEST(TextCodec, DisplayTextPrefersUtf8ThenGbk) {
    const struct {
        std::string bytes, shown;
    } cases[] = {
        {"歌曲.mid", "歌曲.mid"},
        {"\xB8\xE8\xC7\xFA.mid", "歌曲.mid"},
        {"\xB8\xE8\xAA\xA1.mid", "歌\uE000.mid"},
        {"\xFF\xFE.mid", "\uFFFD\uFFFD.mid"},
        {"\xC3\xA9\xFF", "é\uFFFD"}, // neither: the valid UTF-8 stays, the bad byte is replaced
    };
    for (const auto& c : cases) {
        EXPECT_EQ(displayText(c.bytes), c.shown) << ::testing::PrintToString(c.bytes);
    }
}

// Overlong forms, encoded surrogates, code points past U+10FFFF, truncated sequences, a lone
// continuation byte and five-byte forms must all fail. U+10FFFF itself passes, and so does the
// empty string.
TEST(TextCodec, ValidUtf8RejectsOverlongSurrogatesAndTruncation) {
    const struct {
        std::string bytes;
        bool valid;
    } cases[] = {
        {"", true},
        {"abc", true},
        {"é", true},
        {"\U0010FFFF", true},
        {"\xC0\xAF", false},
        {"\xE0\x80\xAF", false},
        {"\xED\xA0\x80", false},
        {"\xF4\x90\x80\x80", false},
        {"\xE4\xB8", false},
        {"\x80", false},
        {"\xF8\x88\x80\x80\x80", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isValidUtf8(c.bytes), c.valid) << ::testing::PrintToString(c.bytes);
    }
}

// The chosen encoding matters only when the name is not valid UTF-8. Choosing Utf8 for a Latin-1
// byte replaces that byte. In Big5, 80 has no character, so each high byte of the name is
// replaced, even the pair that would read 中.
TEST(TextCodec, DisplayTextReadsNamesInTheChosenEncoding) {
    const struct {
        std::string bytes;
        TextEncoding encoding;
        std::string shown;
    } cases[] = {
        {"歌曲.mid", TextEncoding::ShiftJis, "歌曲.mid"}, // UTF-8 names stay as they are
        {"\x82\xB3\x82\xAD\x82\xE7.mid", TextEncoding::ShiftJis, "さくら.mid"},
        {"\x82\xB3\x82\xAD\x82\xE7.mid", TextEncoding::Auto, "さくら.mid"},
        {"\xBA\x71\xA6\xB1.mid", TextEncoding::Big5, "歌曲.mid"},
        {"Caf\xE9.mid", TextEncoding::Windows1252, "Café.mid"},
        {"Caf\xE9.mid", TextEncoding::Utf8, "Caf\uFFFD.mid"},
        {"\x80\xA4\xA4.mid", TextEncoding::Big5, "\uFFFD\uFFFD\uFFFD.mid"}, // not clean in Big5: bytes replaced
        {"\xB8\xE8\xC7\xFA.mid", TextEncoding::Gbk, "歌曲.mid"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(displayText(c.bytes, c.encoding), c.shown) << ::testing::PrintToString(c.bytes);
    }
}

// A named encoding never falls back. GBK bytes read as Big5, and UTF-8 read as GBK, give clean but
// wrong text with zero replaced. Only Auto picks the right reading.
TEST(TextCodec, DecodeTextReadsTitlesInEveryEncoding) {
    const struct {
        std::string bytes;
        TextEncoding encoding;
        std::string text;
        std::size_t replaced;
    } cases[] = {
        {"\xB8\xE8\xC7\xFA", TextEncoding::Gbk, "歌曲", 0},
        {"\xB8\xE8\xC7\xFA", TextEncoding::Big5, "貉\uF7A7", 0}, // the wrong reading, but a clean one
        {"\xB8\xE8\xC7\xFA", TextEncoding::Auto, "歌曲", 0},
        {"\xE6\xAD\x8C\xE6\x9B\xB2", TextEncoding::Utf8, "歌曲", 0},
        {"\xE6\xAD\x8C\xE6\x9B\xB2", TextEncoding::Auto, "歌曲", 0},
        {"\xE6\xAD\x8C\xE6\x9B\xB2", TextEncoding::Gbk, "姝屾洸", 0}, // GBK reads UTF-8 as today
        {"\xFF\xFE", TextEncoding::Utf8, "\uFFFD\uFFFD", 2},
        {"\x82\xB3\x82\xAD\x82\xE7", TextEncoding::ShiftJis, "さくら", 0},
        {"Men\xFC", TextEncoding::Windows1252, "Menü", 0},
    };
    for (const auto& c : cases) {
        const DecodedText decoded = decodeText(c.bytes, c.encoding);
        EXPECT_EQ(decoded.text, c.text) << ::testing::PrintToString(c.bytes) << " as " << keyOf(c.encoding);
        EXPECT_EQ(decoded.replaced, c.replaced) << ::testing::PrintToString(c.bytes) << " as " << keyOf(c.encoding);
    }
}

} // namespace
} // namespace merovin
