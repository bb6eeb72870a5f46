/*
 * Checks that DirectXVersionName turns version text into a release name. Listed builds map to
 * their names, and some unlisted builds get a name ending in a plus. Other builds and text that
 * does not fully parse as a version, including trailing spaces or letters, come back unchanged.
 */
#include "start/DirectXVersionName.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

TEST(DirectXVersionName, NamesKnownNewerAndUnknownVersions) {
    const struct {
        const char* text;
        const char* name;
    } cases[] = {
        {"4.02.0095", "1.0"},
        {"4.04.0069", "3.0"},
        {"4.06.02.0436", "6.0"},
        {"4.07.00.0700", "7.0"},
        {"4.07.00.0716", "7.0a"},
        {"4.08.01.0810", "8.1"},
        {"4.09.00.0904", "9.0c"},
        {"4.09.0000.0902", "9.0b"},
        {"4.10.0000.3311", "10.0"},
        {"4.10.0000.18000", "10.0"},
        {"6.00.6001.18000", "10.1"},
        {"4.09.00.0905", "9.0+"},
        {"4.10.0000.9999", "10+"},
        {"6.01.7000.0", "9.0+"},
        {"4.08.02.0134", "4.08.02.0134"},
        {"4.0", "4.0"},
        {"4.09", "9.0+"},
        {"4.090", "9.0+"},
        {"4.1", "9.0+"},
        {"4.1x.1", "4.1x.1"}, // neither "1x" nor "4.1x" reads as a number
        {".5", ".5"},
        {"10", "9.0+"},
        {"x.99", "10+"},
        {"4.0a.9", "4.0a.9"},
        {"4.07.00.0700 ", "4.07.00.0700 "},
        {"4.07.00.0700x", "4.07.00.0700x"},
        {"", ""},
        {"abc", "abc"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DirectXVersionName(c.text), c.name) << c.text;
    }
}

} // namespace
} // namespace merovin
