/*
 * Checks which paths count as existing. FileExists accepts only regular files, reached directly or
 * through a link, whose own name does not start with a dot; a hidden parent folder does not
 * matter. inspectFile's found flag agrees case by case. FolderExists follows links and accepts
 * hidden folder names.
 */
#include "platform/fs/FileExists.h"
#include "platform/fs/FileAttributes.h"

#include "fs/TempTree.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

TEST(FileExists, FindsOnlyVisibleRegularFiles) {
    testing::TempTree tree;
    tree.write("song.mid", "x");
    tree.write(".hidden.mid", "x");
    tree.write(".dir/inside.mid", "x");
    tree.folder("folder.mid");
    tree.fifo("pipe.mid");
    tree.link("song.mid", "link.mid");
    tree.link("missing.mid", "dangling.mid");
    tree.link("song.mid", ".hiddenlink.mid");
    // Visibility goes by the link's own name: this one is found although its target is hidden,
    // while .hiddenlink.mid is not although its target is visible.
    tree.link(".hidden.mid", "visible-to-hidden.mid");
    const struct {
        const char* name;
        bool found;
    } cases[] = {
        {"song.mid", true},        {"link.mid", true},     {"visible-to-hidden.mid", true},
        {".dir/inside.mid", true}, {".hidden.mid", false}, {".hiddenlink.mid", false},
        {"folder.mid", false},     {"pipe.mid", false},    {"dangling.mid", false},
        {"missing.mid", false},    {"song.mid/", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileExists(tree.path(c.name)), c.found) << c.name;
        EXPECT_EQ(inspectFile(tree.path(c.name)).found, c.found) << c.name;
    }
    // An empty path counts as not found.
    EXPECT_FALSE(FileExists(""));
}

TEST(FolderExists, FindsFoldersThroughLinksHiddenOnesToo) {
    testing::TempTree tree;
    tree.write("song.mid", "x");
    tree.folder(".hidden");
    tree.link(".hidden", "link");
    const struct {
        const char* name;
        bool found;
    } cases[] = {{".hidden", true}, {"link", true}, {"song.mid", false}, {"missing", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(FolderExists(tree.path(c.name)), c.found) << c.name;
    }
    EXPECT_FALSE(FolderExists(""));
}

} // namespace
} // namespace merovin
