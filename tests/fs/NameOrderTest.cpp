#include "platform/fs/NameOrder.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace merovin
