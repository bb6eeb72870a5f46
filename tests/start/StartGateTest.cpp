/*
 * Tests the start gate, which decides from a version text whether the program may start.
 * gatePasses judges a version name by its leading number. checkDirectXVersion reads raw text from
 * a VersionSource and returns whether it passed, with the name it derived. FixedVersionSource
 * hands over fixed text, or none, so the mapping from raw text to name can be checked case by
 * case. The last test reads from EngineVersionSource.
 */
#include "start/StartGate.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

using namespace std::string_literals;

// A VersionSource that returns the same text, or nullopt, on every read, so the gate sees exactly
// what a case holds.
class FixedVersionSource : public VersionSource {
public:
    explicit FixedVersionSource(std::optional<std::string> text) : m_text(std::move(text)) {}
    std::optional<std::string> readVersion() const override { return m_text; }

private:
    std::optional<std::string> m_text;
};

// Only the leading run of digits decides. "007" passes and "0006" fails, so leading zeros do not
// change the number. A number too long for any integer type still passes. A sign or letter before
// the digits fails.
TEST(StartGate, PassesWhenTheLeadingNumberIsAboveSix) {
    const struct {
        const char* name;
        bool passes;
    } cases[] = {
        {"7.0", true},  {"9.0c", true}, {"10+", true},           {"10.1", true},
        {"9.0+", true}, {"6.0", false}, {"4.08.02.0134", false}, {"", false},
        {"abc", false}, {"007", true},  {"0006", false},         {"99999999999999999999999", true},
        {"+7", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gatePasses(c.name), c.passes) << c.name;
    }
}

// The s suffix keeps the embedded zero in "4.07.00.0700\0garbage", so the source returns the whole
// string; the expected name "7.0" shows the text counts only up to that zero. A lone zero byte, an
// empty text and nullopt all fail with an empty name.
TEST(StartGate, NamesTheVersionTheSourceGives) {
    const struct {
        std::optional<std::string> text;
        bool passed;
        const char* name;
    } cases[] = {
        {"4.09.00.0904", true, "9.0c"},
        {"4.09.00.0905", true, "9.0+"},
        {"4.08.02.0134", false, "4.08.02.0134"},
        {"4.06.02.0436", false, "6.0"},
        {"4.07.00.0700\0garbage"s, true, "7.0"},
        {"\0"s, false, ""},
        {"", false, ""},
        {std::nullopt, false, ""},
    };
    for (const auto& c : cases) {
        const auto gate = checkDirectXVersion(FixedVersionSource(c.text));
        EXPECT_EQ(gate.passed, c.passed) << c.name;
        EXPECT_EQ(gate.versionName, c.name);
    }
}

TEST(StartGate, OurEngineIsDirectMusicSeven) {
    const auto gate = checkDirectXVersion(EngineVersionSource());
    EXPECT_TRUE(gate.passed);
    EXPECT_EQ(gate.versionName, "7.0");
}

} // namespace
} // namespace merovin
