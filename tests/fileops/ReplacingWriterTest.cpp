/*
 * Tests replaceFile, which writes new bytes to a path after following any chain of symlinks to the
 * file at the end. It returns an error code together with the resolved target. The default
 * ReplaceRules and DocumentRules differ in one case: when the folder refuses a temporary file,
 * only DocumentRules falls back to writing the existing file in place. Other cases check that
 * links are kept, that a dangling link gets its file, that targets which must not be replaced are
 * refused, and that a normal replacement is a single rename that keeps the mode.
 */
#include "FaultyFileSystem.h"
#include "ListFakes.h"

#include "fileops/ErrorText.h"
#include "fileops/ReplacingWriter.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

namespace merovin {
namespace {

using testing::contentsOf;
using testing::entriesOf;
using testing::FaultyFileSystem;
using testing::TempFolder;

class ReplacingWriterTest : public ::testing::Test {
protected:
    TempFolder folder;
    FaultyFileSystem fs;

    // Comparing inodes tells an in-place write (same inode) from a replacement by rename (new
    // inode). A failed stat gives 0, because the struct starts zeroed.
    static ino_t inodeOf(const std::string& path) {
        struct stat info {};
        ::stat(path.c_str(), &info);
        return info.st_ino;
    }
};

TEST_F(ReplacingWriterTest, AChainOfLinksIsFollowedAndEveryLinkStays) {
    const std::string real = folder.write("real/list.m3u", "old\r\n");
    // The middle link holds a relative target, resolved against the link's own folder, so it
    // reaches real/list.m3u.
    std::filesystem::create_symlink("real/list.m3u", folder.path() + "middle.m3u");
    std::filesystem::create_symlink(folder.path() + "middle.m3u", folder.path() + "outer.m3u");
    const ReplaceResult result = replaceFile(fs, folder.path() + "outer.m3u", "new\r\n", DocumentRules);
    EXPECT_EQ(result.error, 0);
    // The resolved file, not the path that was passed in, is reported as the target.
    EXPECT_EQ(result.target, folder.path() + "real/list.m3u");
    EXPECT_EQ(contentsOf(real), "new\r\n");
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() + "middle.m3u"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() + "outer.m3u"));
    EXPECT_EQ(entriesOf(folder.path() + "real"), (std::vector<std::string>{"list.m3u"}));
}

TEST_F(ReplacingWriterTest, ALinkToNothingGetsItsFileWhereItPoints) {
    std::filesystem::create_directories(folder.path() + "real");
    std::filesystem::create_symlink("real/made.ini", folder.path() + "Quillet.ini");
    // The link points to a file that does not exist yet. That file is expected to be created where
    // the link points, and the link kept.
    const ReplaceResult result = replaceFile(fs, folder.path() + "Quillet.ini", "[Settings]\n");
    EXPECT_EQ(result.error, 0);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() + "Quillet.ini"));
    EXPECT_EQ(contentsOf(folder.path() + "real/made.ini"), "[Settings]\n");
}

// A file the user may not write, or one marked read-only (which binds root too), a folder and a
// FIFO are refused by name and stay as they were; the FIFO without blocking.
TEST_F(ReplacingWriterTest, ATargetThatMayNotBeReplacedIsRefusedAndNamed) {
    const std::string readOnly = folder.write("kept.m3u", "mine\r\n");
    ::chmod(readOnly.c_str(), 0444);
    std::filesystem::create_symlink("kept.m3u", folder.path() + "link.m3u");
    std::filesystem::create_directories(folder.path() + "dir.m3u");
    const std::string fifo = folder.path() + "pipe.m3u";
    // Opening a FIFO for writing blocks until a reader appears, so this case would hang rather
    // than fail if the code opened it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const struct {
        std::string path;
        std::string target;
        int error;
    } cases[] = {
        {readOnly, readOnly, EACCES},
        {folder.path() + "link.m3u", readOnly, EACCES},
        {folder.path() + "dir.m3u", folder.path() + "dir.m3u", EISDIR},
        {fifo, fifo, NotARegularFile},
    };
    for (const auto& c : cases) {
        // Both rule sets must refuse the same way. For the link case, the reported target is the
        // file behind the link.
        for (const ReplaceRules& rules : {DocumentRules, ReplaceRules{}}) {
            SCOPED_TRACE(c.path);
            const ReplaceResult result = replaceFile(fs, c.path, "new\r\n", rules);
            EXPECT_EQ(result.error, c.error);
            EXPECT_EQ(result.target, c.target);
        }
    }
    EXPECT_EQ(contentsOf(readOnly), "mine\r\n");
    // Exactly these four entries remain, so no refused attempt left a temporary file.
    EXPECT_EQ(entriesOf(folder.path()), (std::vector<std::string>{"dir.m3u", "kept.m3u", "link.m3u", "pipe.m3u"}));
    EXPECT_TRUE(entriesOf(folder.path() + "dir.m3u").empty());
    EXPECT_EQ(errorText(NotARegularFile), "这不是普通文件，而是管道或设备");
}

// A folder that refuses a temporary file: a playlist or report that may be written is written
// over in place (a longer old file cut to the new length); the settings rules and a new file
// get the folder's refusal.
TEST_F(ReplacingWriterTest, WhereTheFolderRefusesATemporaryOnlyDocumentsAreWrittenInPlace) {
    const std::string path = folder.write("list.m3u", "a much longer old playlist\r\n");
    const ino_t before = inodeOf(path);
    fs.createExclusiveError = EACCES;

    // Under the default rules, the folder's refusal is the result and the file is left as it was.
    ReplaceResult result = replaceFile(fs, path, "new\r\n", ReplaceRules{});
    EXPECT_EQ(result.error, EACCES);
    EXPECT_EQ(contentsOf(path), "a much longer old playlist\r\n");

    result = replaceFile(fs, path, "new\r\n", DocumentRules);
    EXPECT_EQ(result.error, 0);
    EXPECT_EQ(contentsOf(path), "new\r\n");
    // The same inode shows the write went into the existing file. Its 28 bytes were cut down to
    // the 5 new ones.
    EXPECT_EQ(inodeOf(path), before);

    // In-place writing only applies to a file that already exists, so a new name gets EACCES and
    // nothing is created.
    result = replaceFile(fs, folder.path() + "fresh.m3u", "new\r\n", DocumentRules);
    EXPECT_EQ(result.error, EACCES);
    EXPECT_EQ(entriesOf(folder.path()), (std::vector<std::string>{"list.m3u"}));
}

TEST_F(ReplacingWriterTest, AFailedInPlaceWriteSaysWhy) {
    const std::string path = folder.write("list.m3u", "old\r\n");
    fs.createExclusiveError = EPERM;
    // The budget of 2 bytes is far below the 14 new bytes, so the in-place write ends in ENOSPC
    // and names the file.
    fs.spaceLeft = 2;
    const ReplaceResult result = replaceFile(fs, path, "new contents\r\n", DocumentRules);
    EXPECT_EQ(result.error, ENOSPC);
    EXPECT_EQ(result.target, path);
}

TEST_F(ReplacingWriterTest, ReplacingIsOneRenameAndLeavesNoTemporary) {
    const std::string path = folder.write("Quillet.ini", "old");
    ::chmod(path.c_str(), 0600);
    EXPECT_EQ(replaceFile(fs, path, "new").error, 0);
    // A single renameReplace shows the temporary file was moved over the original in one step.
    EXPECT_EQ(fs.renameReplaceCalls, 1);
    EXPECT_EQ(contentsOf(path), "new");
    // The mode 0600 is kept through the replacement.
    EXPECT_EQ(std::filesystem::status(path).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(entriesOf(folder.path()), (std::vector<std::string>{"Quillet.ini"}));
}

} // namespace
} // namespace merovin
