/*
 * Checks RegularFile. open returns 0 or an errno value and refuses anything that is not a regular
 * file. size reports the file's length. readAll fills a buffer the caller owns, giving the count
 * of bytes used through length. Its optional third argument tells whether the bytes had to come
 * from the disk, using dropFromPageCache to force that case.
 */
#include "platform/fs/RegularFile.h"

#include "fs/PageCache.h"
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
    // A buffer already larger than the file keeps its size; only length says how much of it was
    // filled.
    EXPECT_EQ(buffer.size(), 100u);
}

// Whether a read had to wait for the disk decides whether a scan asks for reads ahead: a file in
// memory must say no, one that is not must say yes, and either way every byte arrives.
TEST(RegularFile, ReadingTellsWhetherTheBytesHadToComeFromTheDisk) {
    testing::TempTree tree;
    const std::string big(300'000, 'x');
    struct Case {
        const char* name;
        std::string bytes;
        bool fromDisk;
    };
    for (const auto& [name, bytes, fromDisk] :
         {Case{"empty", "", false}, Case{"small in memory", "hello", false}, Case{"large in memory", big, false},
          Case{"small on disk", "hello", true}, Case{"large on disk", big, true}}) {
        SCOPED_TRACE(name);
        const auto path = tree.write(std::string(name) + ".mid", bytes);
        // Where the file system keeps files only in memory, the on-disk cases cannot happen, so
        // the test stops there.
        if (fromDisk && !testing::dropFromPageCache(path)) {
            GTEST_SKIP() << "the temporary folder keeps its files in memory";
        }
        RegularFile file;
        ASSERT_EQ(file.open(path), 0);
        // Two bytes is smaller than every non-empty case, so readAll must grow the buffer, up to
        // 300000 bytes here.
        std::vector<unsigned char> buffer(2, 0xAA);
        std::size_t length = 0;
        // Starts opposite to the expected answer, so the check fails unless readAll writes the
        // flag.
        bool waited = !fromDisk;
        ASSERT_EQ(file.readAll(buffer, length, waited), 0);
        EXPECT_EQ(waited, fromDisk);
        ASSERT_EQ(length, bytes.size());
        EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(length)), bytes);
    }
}

TEST(RegularFile, RefusesWhatIsNotARegularFileWithoutBlocking) {
    testing::TempTree tree;
    RegularFile fifo;
    // A FIFO and a folder both give EINVAL, and opening the FIFO must not wait for a writer.
    EXPECT_EQ(fifo.open(tree.fifo("pipe.mid")), EINVAL);
    RegularFile folder;
    EXPECT_EQ(folder.open(tree.folder("dir.mid")), EINVAL);
    RegularFile missing;
    EXPECT_EQ(missing.open(tree.path("missing.mid")), ENOENT);
}

} // namespace
} // namespace merovin
