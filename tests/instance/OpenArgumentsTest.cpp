/*
 * Checks that absolutePaths turns command-line arguments into absolute paths against a given
 * working folder. It resolves . and .., removes repeated and trailing slashes, and keeps the
 * arguments in order.
 */
#include "platform/instance/OpenArguments.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

TEST(OpenArguments, EveryArgumentBecomesOneAbsolutePathInOrder) {
    const struct {
        std::string argument;
        std::string expected;
    } cases[] = {
        {"song.mid", "/home/u/music/song.mid"},
        {"./sub/../song.mid", "/home/u/music/song.mid"},
        {"../other//a.rmi", "/home/u/other/a.rmi"},
        {"/abs/x.mid", "/abs/x.mid"},
        {"/abs/folder/", "/abs/folder"},
        {"folder///", "/home/u/music/folder"},
        {".", "/home/u/music"},
        {"/", "/"},
        {"/../..", "/"},
        {"-not-an-option.mid", "/home/u/music/-not-an-option.mid"},
        {"\xb8\xe8 \xff.mid", "/home/u/music/\xb8\xe8 \xff.mid"},
    };
    // Each argument is run alone so that a failure names it; one starting with a dash stays a file
    // name, and /.. at the root stays /.
    for (const auto& c : cases)
        EXPECT_EQ(absolutePaths({c.argument}, "/home/u/music"), std::vector<std::string>{c.expected}) << c.argument;
    // An empty argument gives no path, and the others keep their order.
    EXPECT_EQ(absolutePaths({"b.mid", "", "a.mid"}, "/m"), (std::vector<std::string>{"/m/b.mid", "/m/a.mid"}));
}

} // namespace
} // namespace merovin
