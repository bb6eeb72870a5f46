/*
 * Tests the small path and text helpers: splitting a path at its last slash, appending a slash
 * only when one is missing, trimming spaces, and the star mark. The cases show that backslash is
 * never a separator.
 */
#include "text/PathText.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

TEST(PathText, SplitsAtTheLastSeparator) {
    const struct {
        const char* path;
        const char* name;
        const char* folder;
    } cases[] = {
        {"/a/b.mid", "b.mid", "/a/"}, {"b.mid", "b.mid", ""}, {"/a/", "", "/a/"}, {"/", "", "/"}, {"", "", ""},
        {"a\\b.mid", "a\\b.mid", ""},
    };
    // The folder keeps its trailing slash, so folder plus name gives back the path: "/a/" and
    // "b.mid".
    for (const auto& c : cases) {
        EXPECT_EQ(FileNameOf(c.path), c.name) << c.path;
        EXPECT_EQ(FolderOf(c.path), c.folder) << c.path;
    }
}

TEST(PathText, EnsureTrailingSeparatorAppendsOnlyWhenMissing) {
    // "a\\" still gets a slash, because a backslash does not count as one.
    const struct { std::string in, out; } cases[] = {{"/a/", "/a/"}, {"/a", "/a/"}, {"", "/"}, {"a\\", "a\\/"}};
    for (auto c : cases) {
        EnsureTrailingSeparator(c.in);
        EXPECT_EQ(c.in, c.out);
    }
}

TEST(PathText, TrimSpacesTakesOnlySpacesFromTheEnds) {
    // Only space characters are trimmed; the tabs of "\ta\t" stay.
    const struct { std::string in, out; } cases[] = {{"  a b  ", "a b"}, {"   ", ""}, {"", ""}, {"\ta\t", "\ta\t"}};
    for (const auto& c : cases) {
        EXPECT_EQ(trimSpaces(c.in), c.out) << c.in;
    }
}

TEST(PathText, MarkOfIsTheStarForTrue) {
    EXPECT_EQ(MarkOf(true), "\u2605");
    EXPECT_EQ(MarkOf(false), "");
}

} // namespace
} // namespace merovin
