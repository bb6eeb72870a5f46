#include "platform/fs/NameOrder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace merovin {
namespace {

TEST(NameOrder, FoldsAsciiCaseAndBreaksTiesByRawBytes) {
    const struct {
        std::string_view a, b;
        bool less;
    } cases[] = {
        {"a.mid", "B.mid", true},  {"B.mid", "a.mid", false}, {"A.mid", "a.mid", true},       {"a.mid", "A.mid", false},
        {"a.mid", "a.mid", false}, {"ab", "abc", true},       {"ABC", "ab", false},           {"_", "Z", true},
        {"_", "a", true},          {"z", "\xC3\xA9", true},   {"\xC3\x89", "\xC3\xA9", true}, {"a1", "A2", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nameOrderLess(c.a, c.b), c.less) << c.a << " < " << c.b;
    }
}

TEST(NameOrder, KeysFoldAsciiCapitalsOnly) {
    EXPECT_EQ(nameOrderKey("AZaz@[`{"), nameOrderKey("azaz@[`{"));
    EXPECT_EQ(nameOrderRestKey("12345678MIDI.MID"), nameOrderRestKey("12345678midi.mid"));
    for (const char* other : {"@", "[", "`", "{", "\xC1", "\xDA", "\xE1", "\x81"}) {
        EXPECT_NE(nameOrderKey(other), nameOrderKey("a")) << ::testing::PrintToString(other);
    }
    EXPECT_LT(nameOrderKey("\xC1"), nameOrderKey("\xE1")); // bytes above 0x7F are not letters here
}

// The keys sort a folder's files cheaply only if they never contradict the order: names that share
// long prefixes, differ in case only, end inside either key's bytes or run past them, and bytes
// above 0x7F are all drawn.
TEST(NameOrder, DifferentKeysAgreeWithTheOrder) {
    std::mt19937 random(20261213);
    const std::string alphabet = "aAbBzZ_.0 \x7F\x80\xC3\xE9\xFF";
    std::vector<std::string> names;
    for (int i = 0; i < 400; ++i) {
        std::string name = i % 3 == 0 ? "song_00" : i % 3 == 1 ? "Artist - Song_" : "";
        for (auto length = random() % 12 + 1; length > 0; --length) {
            name += alphabet[random() % alphabet.size()];
        }
        names.push_back(name);
    }
    int decided = 0;
    int decidedByRest = 0;
    for (const auto& a : names) {
        for (const auto& b : names) {
            const auto keyA = std::pair(nameOrderKey(a), nameOrderRestKey(a));
            const auto keyB = std::pair(nameOrderKey(b), nameOrderRestKey(b));
            if (keyA != keyB) {
                ASSERT_EQ(keyA < keyB, nameOrderLess(a, b))
                    << ::testing::PrintToString(a) << " " << ::testing::PrintToString(b);
                ++decided;
                decidedByRest += keyA.first == keyB.first ? 1 : 0;
            }
        }
    }
    EXPECT_GT(decided, 100'000);
    EXPECT_GT(decidedByRest, 10'000);
}

} // namespace
} // namespace merovin
