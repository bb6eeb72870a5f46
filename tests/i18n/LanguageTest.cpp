/*
 * Checks that languageFromEnvironment picks the interface language from locale variables it reads
 * through a supplied lookup, and that translationName gives each language's compiled file name.
 * Each case fakes the environment with a map, so the real process environment plays no part.
 */
#include "i18n/Language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace merovin::i18n;

namespace {

// One scenario: the variables the fake environment holds and the language they must yield; any
// name left out of the map reads as unset.
struct EnvCase {
    std::map<std::string, std::string> variables;
    Language expected;
};

class LanguageFromEnvironment : public testing::TestWithParam<EnvCase> {};

TEST_P(LanguageFromEnvironment, FirstSetVariableDecides) {
    const EnvCase& c = GetParam();
    // A name missing from the map gives nullopt, just as an unset variable would, so each case
    // lists only the variables it needs.
    const auto env = [&c](const std::string& name) -> std::optional<std::string> {
        const auto found = c.variables.find(name);
        return found == c.variables.end() ? std::nullopt : std::optional(found->second);
    };
    EXPECT_EQ(languageFromEnvironment(env), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Variables, LanguageFromEnvironment,
    testing::Values(EnvCase{{}, Language::English}, EnvCase{{{"LANG", "zh_CN.UTF-8"}}, Language::Chinese},
                    EnvCase{{{"LANG", "zh_TW.UTF-8"}}, Language::Chinese}, EnvCase{{{"LANG", "C"}}, Language::English},
                    EnvCase{{{"LANG", "de_DE.UTF-8"}}, Language::English},
                    // LC_ALL before LC_MESSAGES before LANG.
                    EnvCase{{{"LC_ALL", "en_US.UTF-8"}, {"LC_MESSAGES", "zh_CN"}, {"LANG", "zh_CN"}},
                            Language::English},
                    EnvCase{{{"LC_ALL", "zh_CN.UTF-8"}, {"LANG", "en_US"}}, Language::Chinese},
                    EnvCase{{{"LC_MESSAGES", "zh_CN"}, {"LANG", "en_US"}}, Language::Chinese},
                    EnvCase{{{"LC_MESSAGES", "C.UTF-8"}, {"LANG", "zh_CN"}}, Language::English},
                    // An empty variable counts as unset.
                    EnvCase{{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "zh_SG"}}, Language::Chinese},
                    // Only a name that starts with zh is Chinese.
                    EnvCase{{{"LANG", "en_ZH"}}, Language::English}));

// Chinese gets an empty name, so there is no file to load for it; English gets merovin_en.
TEST(TranslationName, OnlyEnglishHasACompiledTranslation) {
    EXPECT_EQ(translationName(Language::English), "merovin_en");
    EXPECT_EQ(translationName(Language::Chinese), "");
}

} // namespace
