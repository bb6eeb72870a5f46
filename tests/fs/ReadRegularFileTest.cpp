#include "platform/fs/ReadRegularFile.h"

#include "fs/TempTree.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace merovin {
namespace {

using testing::TempTree;

// A FIFO with no writer, /dev/zero and a folder would hang, grow without end or make no sense:
// each is refused at once with its reason.
TEST(ReadRegularFile, ReadsOnlyRegularFilesWithinTheCap) {
    TempTree tree;
    tree.write("small.ini", "[Codes]\nCount=0\n");
    tree.write("large.ini", std::string(101, 'x'));
    tree.write("exact.ini", std::string(100, 'x'));
    tree.folder("dir.ini");
    ASSERT_EQ(::mkfifo(tree.path("fifo.ini").c_str(), 0644), 0);
    ::symlink("small.ini", tree.path("link.ini").c_str());
    const struct {
        std::string path;
        int error;
        std::size_t size;
    } cases[] = {
        {tree.path("small.ini"), 0, 16},   {tree.path("link.ini"), 0, 16},
        {tree.path("exact.ini"), 0, 100},  {tree.path("large.ini"), EFBIG, 0},
        {tree.path("dir.ini"), EISDIR, 0}, {tree.path("fifo.ini"), NotARegularFile, 0},
        {"/dev/zero", NotARegularFile, 0}, {tree.path("none.ini"), ENOENT, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::string bytes = "stale";
        EXPECT_EQ(readRegularFile(c.path, 100, bytes), c.error);
        if (c.error == 0) {
            EXPECT_EQ(bytes.size(), c.size);
        }
    }
}

} // namespace
} // namespace merovin
