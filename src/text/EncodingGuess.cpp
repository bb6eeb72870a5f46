#include "text/EncodingGuess.h"

#include "text/CharacterRanks.h"
#include "text/CodePageDecoder.h"
#include "text/Utf8.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace merovin {

namespace {

// Sorted code points with their rank (1 for the first in the string).
class RankTable {
public:
    explicit RankTable(std::string_view utf8) {
        int rank = 0;
        for (std::size_t i = 0; i < utf8.size();) {
            const auto length = utf8SequenceLength(utf8, i);
            m_entries.emplace_back(utf8CodePointAt(utf8, i, length), ++rank);
            i += length;
        }
        std::sort(m_entries.begin(), m_entries.end());
    }

    // 0 when the character is not in the table.
    int rankOf(char32_t c) const {
        const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), std::pair<char32_t, int>(c, 0));
        return it != m_entries.end() && it->first == c ? it->second : 0;
    }

private:
    std::vector<std::pair<char32_t, int>> m_entries;
};

const RankTable& simplifiedRanks() {
    static const RankTable table(SimplifiedChineseByRank);
    return table;
}

const RankTable& traditionalRanks() {
    static const RankTable table(TraditionalChineseByRank);
    return table;
}

const RankTable& japaneseKanji() {
    static const RankTable table(JapaneseCommonKanji);
    return table;
}

bool within(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

bool isHan(char32_t c) {
    return within(c, 0x4E00, 0x9FFF) || within(c, 0x3400, 0x4DBF) || within(c, 0xF900, 0xFAFF);
}

// A frequent character costs little, a rare one of the list up to about 16 bits.
double rankCost(int rank) {
    return std::log2(rank + 10.0) + 4.0;
}

double hanCost(char32_t c, Script script) {
    if (script == Script::Japanese) {
        return japaneseKanji().rankOf(c) != 0 ? 12.0 : 17.0;
    }
    const RankTable& table = script == Script::SimplifiedChinese ? simplifiedRanks() : traditionalRanks();
    const int rank = table.rankOf(c);
    return rank != 0 ? rankCost(rank) : 19.0;
}

// Punctuation and signs that East Asian titles use: full-width forms, CJK brackets and marks,
// dashes and quotes, stars and notes.
double eastAsianSignCost(char32_t c) {
    if (within(c, 0xFF01, 0xFF5E) || within(c, 0x3000, 0x303F)) {
        return 8.0;
    }
    if (within(c, 0x2010, 0x206F) || within(c, 0x2600, 0x26FF) || c == 0x00B7) {
        return 10.0;
    }
    if (within(c, 0x2160, 0x217F) || within(c, 0x2460, 0x24FF)) {
        return 12.0;
    }
    return 16.0;
}

double japaneseKanaCost(char32_t c) {
    if (within(c, 0x3041, 0x309F)) {
        return 5.0;
    }
    if (within(c, 0x30A0, 0x30FF)) {
        return 6.0;
    }
    return within(c, 0xFF61, 0xFF9F) ? 11.0 : -1.0;
}

double westernCost(char32_t c) {
    if (c == U'é') {
        return 6.0;
    }
    if (c == 0xD7 || c == 0xF7) {
        return 13.0;
    }
    if (within(c, 0xE0, 0xFF)) {
        return 7.0;
    }
    if (within(c, 0xC0, 0xDE) || c == U'ß') {
        return 9.0;
    }
    if (c == U'¡' || c == U'¿') {
        return 7.0; // Spanish titles open with them
    }
    static constexpr std::u32string_view Usual = U"’‘“”–—…«»©®°·€™•ºª";
    if (Usual.find(c) != std::u32string_view::npos) {
        return 9.0;
    }
    static constexpr std::u32string_view Letters = U"ŒœŠšŽžŸ";
    if (Letters.find(c) != std::u32string_view::npos) {
        return 11.0;
    }
    return within(c, 0xA0, 0xBF) || c == U'ƒ' || within(c, 0x2020, 0x203A) || c == U'ˆ' || c == U'˜' ? 13.0 : 30.0;
}

// A Chinese or Japanese title has at least one Han character or full-width kana; a reading with
// none (signs and half-width kana between ASCII) is most likely a misreading.
constexpr double NoEastAsianLetterCost = 10.0;

bool isEastAsianLetter(char32_t c) {
    return isHan(c) || within(c, 0x3041, 0x30FF);
}

double readingCost(std::string_view text, Script script) {
    double cost = 0;
    bool letter = false;
    for (std::size_t i = 0; i < text.size();) {
        const auto length = utf8SequenceLength(text, i);
        const char32_t c = utf8CodePointAt(text, i, length);
        cost += characterCost(c, script);
        letter = letter || isEastAsianLetter(c);
        i += length;
    }
    return script == Script::Western || letter ? cost : cost + NoEastAsianLetterCost;
}

} // namespace

double characterCost(char32_t c, Script script) {
    if (c < 0x80) {
        return 5.0;
    }
    if (c < 0xA0 || within(c, 0xE000, 0xF8FF)) {
        return 30.0; // controls and user-defined characters: a misreading
    }
    if (script == Script::Western) {
        return westernCost(c);
    }
    if (isHan(c)) {
        return hanCost(c, script);
    }
    const double kana = japaneseKanaCost(c);
    if (kana >= 0) {
        return script == Script::Japanese ? kana : 15.0;
    }
    return eastAsianSignCost(c);
}

TextEncoding guessEncoding(std::string_view bytes) {
    if (std::all_of(bytes.begin(), bytes.end(), [](char b) { return static_cast<unsigned char>(b) < 0x80; })) {
        return TextEncoding::Gbk;
    }
    if (isValidUtf8(bytes)) {
        return TextEncoding::Utf8;
    }
    struct Candidate {
        TextEncoding encoding;
        CodePage page;
        Script script;
    };
    static constexpr std::array<Candidate, 4> Candidates{{
        {TextEncoding::Gbk, CodePage::Gbk, Script::SimplifiedChinese},
        {TextEncoding::Big5, CodePage::Big5, Script::TraditionalChinese},
        {TextEncoding::ShiftJis, CodePage::ShiftJis, Script::Japanese},
        {TextEncoding::Windows1252, CodePage::Windows1252, Script::Western},
    }};
    TextEncoding best = TextEncoding::Gbk;
    std::size_t bestReplaced = SIZE_MAX;
    double bestCost = 0;
    for (const Candidate& candidate : Candidates) {
        std::string text;
        const std::size_t replaced = decodeCodePage(candidate.page, bytes, text);
        const double cost = readingCost(text, candidate.script);
        // Fewer bad bytes first; among equals the cheaper reading, the earlier candidate on a tie.
        if (replaced < bestReplaced || (replaced == bestReplaced && cost < bestCost)) {
            best = candidate.encoding;
            bestReplaced = replaced;
            bestCost = cost;
        }
    }
    return best;
}

} // namespace merovin
