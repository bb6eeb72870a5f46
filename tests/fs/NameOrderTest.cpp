#include "platform/fs/NameOrder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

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

// The key sorts a folder's files cheaply only if it never contradicts the order: names that share
// long prefixes, differ in case only, end inside the key's bytes or run past them, and bytes above
// 0x7F are all drawn.
TEST(NameOrder, DifferentKeysAgreeWithTheOrder) {
    std::mt19937 random(20261213);
    const std::string alphabet = "aAbBzZ_.0 \x7F\x80\xC3\xE9\xFF";
    std::vector<std::string> names;
    for (int i = 0; i < 400; ++i) {
        std::string name = i % 3 == 0 ? "song_00" : "";
        for (auto length = random() % 12 + 1; length > 0; --length) {
            name += alphabet[random() % alphabet.size()];
        }
        names.push_back(name);
    }
    int decided = 0;
    for (const auto& a : names) {
        for (const auto& b : names) {
            if (nameOrderKey(a) != nameOrderKey(b)) {
                ASSERT_EQ(nameOrderKey(a) < nameOrderKey(b), nameOrderLess(a, b))
                    << ::testing::PrintToString(a) << " " << ::testing::PrintToString(b);
                ++decided;
            }
        }
    }
    EXPECT_GT(decided, 100'000);
}

} // namespace
} // namespace merovin
