/*
 * Tests the detection of text encodings. decodeText with TextEncoding::Auto is run over whole sets
 * of sample titles, guessEncoding over short byte strings whose cases each state a rule, and
 * characterCost over characters in each script. The title sets are UTF-8 files in the source tree,
 * re-encoded by encodeText through iconv into the bytes the guesser sees.
 */
#include "text/EncodingGuess.h"

#include "text/EncodeText.h"
#include "text/TextCodec.h"

#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace merovin {
namespace {

// One title per line, with empty lines skipped. A missing file yields no titles, which the size
// assertion then rejects.
std::vector<std::string> titlesOf(const std::string& file) {
    std::ifstream in(std::string(MEROVIN_SOURCE_DIR) + "/tests/data/titles/" + file);
    std::vector<std::string> titles;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) {
            titles.push_back(line);
        }
    }
    return titles;
}

// Counts one step per sequence length that utf8SequenceLength gives at each position, so
// multi-byte characters count once.
std::size_t characterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < utf8.size(); i += utf8SequenceLength(utf8, i)) {
        ++count;
    }
    return count;
}

// Each set holds titles written in one encoding, stored here as UTF-8. A title counts as right when
// auto-detection reads its bytes back to the same text.
TEST(EncodingGuess, ReadsAtLeast95PercentOfEachTitleSetRight) {
    const struct {
        const char* file;
        const char* encoding; // nullptr: the set's own UTF-8
    } sets[] = {
        {"gbk.txt", "GBK"},     {"big5.txt", "BIG5"},           {"shift-jis.txt", "CP932"},
        {"utf-8.txt", nullptr}, {"windows-1252.txt", "CP1252"},
    };
    for (const auto& set : sets) {
        const auto titles = titlesOf(set.file);
        // Each set needs at least 100 titles of at least five characters, so the rate is not drawn
        // from a few short samples.
        ASSERT_GE(titles.size(), 100U) << set.file;
        std::size_t right = 0;
        for (const std::string& title : titles) {
            ASSERT_GE(characterCount(title), 5U) << set.file << ": " << title;
            // The UTF-8 set is used as its own bytes, and the others go through iconv. A title
            // with no code in its encoding fails the test rather than being skipped.
            const auto bytes = set.encoding ? encodeText(title, set.encoding) : std::optional(title);
            ASSERT_TRUE(bytes) << set.file << ": " << title << " has no code in " << set.encoding;
            const DecodedText read = decodeText(*bytes, TextEncoding::Auto);
            if (read.text == title) {
                ++right;
            } else {
                std::cout << set.file << " miss: " << title << " read as " << read.text << '\n';
            }
        }
        std::cout << set.file << ": " << right << " of " << titles.size() << " right\n";
        // An integer check for at least 95 percent. With 120 titles, right must reach 114, since
        // 114 × 100 = 11400 = 120 × 95.
        EXPECT_GE(right * 100, titles.size() * 95) << set.file;
    }
}

// Guesses are compared by their keys. ASCII-only and empty input fall to GBK. A lone high byte, or
// an odd byte after a double-byte code, rules out the double-byte encodings.
TEST(EncodingGuess, FollowsItsRulesOnShortTexts) {
    const struct {
        std::string bytes;
        TextEncoding guess;
        const char* why;
    } cases[] = {
        {"Yesterday", TextEncoding::Gbk, "ASCII reads the same everywhere: the default"},
        {"", TextEncoding::Gbk, "nothing to read"},
        {"Caf\xC3\xA9", TextEncoding::Utf8, "valid UTF-8 with a multi-byte character"},
        {"\xB8\xE8\xC7\xFA", TextEncoding::Gbk, "歌曲 in GBK"},
        {"\xBA\x71\xA6\xB1", TextEncoding::Big5, "歌曲 in Big5, which GBK reads as two rare characters"},
        {"\x82\xB3\x82\xAD\x82\xE7", TextEncoding::ShiftJis, "さくら: kana mean Japanese"},
        {"Caf\xE9 cr\xE8me", TextEncoding::Windows1252, "accented Latin letters between ASCII ones"},
        {"Men\xFC", TextEncoding::Windows1252, "a lone high byte at the end is no double-byte code"},
        {"\x82\xB3\xB1", TextEncoding::ShiftJis, "さｱ: the odd byte rules GBK and Big5 out, kana beat ‚³±"},
        {"\xA1Hola!", TextEncoding::Windows1252, "Big5 reads a full-width sign, but no title is only signs"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keyOf(guessEncoding(c.bytes)), keyOf(c.guess)) << c.why;
    }
}

// The cases fix how costs rank. Common 的 costs less than rare 鬱 in Simplified Chinese. Traditional
// 們 costs less than simplified 们 in Traditional Chinese. Kana cost less as Japanese. A private-use
// character in Japanese costs more than even a rare Han character does in Simplified Chinese.
TEST(EncodingGuess, CostsFollowTheLanguage) {
    EXPECT_LT(characterCost(U'的', Script::SimplifiedChinese), characterCost(U'鬱', Script::SimplifiedChinese));
    EXPECT_LT(characterCost(U'們', Script::TraditionalChinese), characterCost(U'们', Script::TraditionalChinese));
    EXPECT_LT(characterCost(U'の', Script::Japanese), characterCost(U'の', Script::SimplifiedChinese));
    EXPECT_LT(characterCost(U'é', Script::Western), characterCost(U'Þ', Script::Western));
    EXPECT_GT(characterCost(U'\uE000', Script::Japanese), characterCost(U'鬱', Script::SimplifiedChinese));
}

} // namespace
} // namespace merovin
