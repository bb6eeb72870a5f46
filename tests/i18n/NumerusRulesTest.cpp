#include "i18n/NumerusRules.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using merovin::i18n::numerusForm;
using merovin::i18n::validNumerusRules;

struct RulesCase {
    const char* name;
    std::vector<std::uint8_t> rules;
    bool valid;
};

class NumerusRulesCheck : public testing::TestWithParam<RulesCase> {};

// Only rules that numerusForm can walk to their end are accepted: an operand, a joiner or the
// second bound of a range missing at the end, an unknown operator or a stray byte is refused.
TEST_P(NumerusRulesCheck, AcceptsOnlyWellFormedRules) {
    EXPECT_EQ(validNumerusRules(GetParam().rules), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, NumerusRulesCheck,
    testing::Values(RulesCase{"none", {}, true}, RulesCase{"equal one", {0x01, 1}, true},
                    RulesCase{"two rules", {0x01, 1, 0xff, 0x04, 2, 4}, true},
                    RulesCase{"and, or", {0x11, 1, 0xfd, 0x29, 11, 0xfe, 0x02, 0}, true},
                    RulesCase{"operand missing", {0x01}, false}, RulesCase{"range end missing", {0x04, 2}, false},
                    RulesCase{"joiner at the end", {0x01, 1, 0xff}, false},
                    RulesCase{"two joiners", {0x01, 1, 0xfd, 0xfe, 0x01, 2}, false},
                    RulesCase{"no operator", {0x00, 1}, false}, RulesCase{"operator 5", {0x05, 1}, false},
                    RulesCase{"high bit", {0x81, 1}, false}, RulesCase{"no joiner", {0x01, 1, 0x01, 2}, false}),
    [](const testing::TestParamInfo<RulesCase>& info) {
        std::string name = info.param.name;
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// The first rule a count passes picks its form, none passing the form after the last rule; the
// modifiers look at the last digit, the last two digits, the leading group of three.
TEST(NumerusRules, PicksTheFirstRuleTheCountPasses) {
    EXPECT_EQ(numerusForm(7, {}), 0u);
    const std::vector<std::uint8_t> english{0x01, 1};
    EXPECT_EQ(numerusForm(1, english), 0u);
    EXPECT_EQ(numerusForm(0, english), 1u);
    EXPECT_EQ(numerusForm(2, english), 1u);
    // Last digit 1 and not last two digits 11; else last digit 2 to 4 and not 12 to 14.
    const std::vector<std::uint8_t> slavic{0x11, 1, 0xfd, 0x29, 11, 0xff, 0x14, 2, 4, 0xfd, 0x2c, 12, 14};
    for (const auto& [count, form] : std::vector<std::pair<int, unsigned>>{
             {1, 0}, {21, 0}, {11, 2}, {2, 1}, {24, 1}, {12, 2}, {112, 2}, {5, 2}, {0, 2}, {101, 0}})
        EXPECT_EQ(numerusForm(count, slavic), form) << count;
    // Ranges of the last two digits: a count outside the first range still reads its upper bound.
    const std::vector<std::uint8_t> ranges{0x24, 1, 10, 0xff, 0x24, 11, 19};
    for (const auto& [count, form] :
         std::vector<std::pair<int, unsigned>>{{0, 2}, {5, 0}, {110, 0}, {15, 1}, {119, 1}, {20, 2}, {100, 2}})
        EXPECT_EQ(numerusForm(count, ranges), form) << count;
    // The leading group of three equal to 1: 1, 1000, 1000000, but not 2000.
    const std::vector<std::uint8_t> leading{0x41, 1};
    for (const auto& [count, form] :
         std::vector<std::pair<int, unsigned>>{{1, 0}, {1000, 0}, {1000000, 0}, {1500, 0}, {2000, 1}, {10, 1}})
        EXPECT_EQ(numerusForm(count, leading), form) << count;
}

} // namespace
