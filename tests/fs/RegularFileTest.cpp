#include "platform/fs/RegularFile.h"

#include "fs/TempTree.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace merovin {
namespace {

TEST(RegularFile, ReadsTheWholeFileIntoAReusedBuffer) {
    testing::TempTree tree;
    std::vector<unsigned char> buffer(100, 0xAA);
    std::size_t length = 0;
    RegularFile file;
    ASSERT_EQ(file.open(tree.write("a.mid", "hello")), 0);
    EXPECT_EQ(file.size(), 5);
    ASSERT_EQ(file.readAll(buffer, length), 0);
    EXPECT_EQ(length, 5u);
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + 5), "hello");
    EXPECT_EQ(buffer.size(), 100u);
}

TEST(RegularFile, RefusesWhatIsNotARegularFileWithoutBlocking) {
    testing::TempTree tree;
    RegularFile fifo;
    EXPECT_EQ(fifo.open(tree.fifo("pipe.mid")), EINVAL);
    RegularFile folder;
    EXPECT_EQ(folder.open(tree.folder("dir.mid")), EINVAL);
    RegularFile missing;
    EXPECT_EQ(missing.open(tree.path("missing.mid")), ENOENT);
}

} // namespace
} // namespace merovin
