#include "FaultyFileSystem.h"
#include "ListFakes.h"

#include "fileops/MoveFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace merovin {
namespace {

using testing::contentsOf;
using testing::entriesOf;
using testing::FaultyFileSystem;
using testing::TempFolder;

class MoveFileTest : public ::testing::Test {
protected:
    TempFolder folder;
    FaultyFileSystem fs;
    std::string contents = std::string(5000, 'm') + std::string("\0\xFF end", 6);
    std::string source = folder.write("from/song.mid", contents);
    std::string destination = folder.path() + "to/song.mid";

    void SetUp() override { std::filesystem::create_directories(folder.path() + "to"); }

    void expectMoved(const MoveResult& result) {
        EXPECT_EQ(result.outcome, MoveOutcome::Moved);
        EXPECT_FALSE(std::filesystem::exists(source));
        EXPECT_EQ(contentsOf(destination), contents);
        EXPECT_EQ(entriesOf(folder.path() + "to"), (std::vector<std::string>{"song.mid"}));
    }
    void expectUntouched(const MoveResult& result, MoveOutcome outcome) {
        EXPECT_EQ(result.outcome, outcome);
        EXPECT_EQ(contentsOf(source), contents);
        EXPECT_EQ(entriesOf(folder.path() + "from"), (std::vector<std::string>{"song.mid"}));
    }
};

TEST_F(MoveFileTest, RenamesWithinOneFileSystem) {
    expectMoved(moveFileNoReplace(fs, source, destination));
    EXPECT_EQ(fs.linkCalls, 0);
}

TEST_F(MoveFileTest, NeverReplacesAnExistingDestination) {
    folder.write("to/song.mid", "theirs");
    expectUntouched(moveFileNoReplace(fs, source, destination), MoveOutcome::DestinationTaken);
    EXPECT_EQ(contentsOf(destination), "theirs");
}

TEST_F(MoveFileTest, MissingSourceFails) {
    std::filesystem::remove(source);
    const MoveResult result = moveFileNoReplace(fs, source, destination);
    EXPECT_EQ(result.outcome, MoveOutcome::Failed);
    EXPECT_EQ(result.error, ENOENT);
    EXPECT_TRUE(entriesOf(folder.path() + "to").empty());
}

// Another file system, or one that refuses the no-replace rename: a flushed copy is linked
// into place, and where links are refused too the destination is created exclusively.
TEST_F(MoveFileTest, CopiesWhenRenameCannotBeUsed) {
    struct Case {
        int renameError;
        int linkError;
        int links;
    };
    for (const Case& c : {Case{EXDEV, 0, 1}, Case{EINVAL, 0, 1}, Case{EXDEV, EPERM, 1}, Case{EINVAL, EOPNOTSUPP, 1}}) {
        SCOPED_TRACE(std::to_string(c.renameError) + " " + std::to_string(c.linkError));
        source = folder.write("from/song.mid", contents);
        ::chmod(source.c_str(), 0640);
        fs.renameNoReplaceError = c.renameError;
        fs.linkError = c.linkError;
        fs.linkCalls = 0;
        expectMoved(moveFileNoReplace(fs, source, destination));
        EXPECT_EQ(fs.linkCalls, c.links);
        EXPECT_EQ(std::filesystem::status(destination).permissions(), std::filesystem::perms::owner_read |
                                                                          std::filesystem::perms::owner_write |
                                                                          std::filesystem::perms::group_read);
        std::filesystem::remove(destination);
    }
}

// One file system that refuses the no-replace rename (renaming a file on such a disk too): a
// hard link, or where links are refused a placeholder, moves the file itself without a copy.
TEST_F(MoveFileTest, WithoutTheNoReplaceRenameALinkOrAPlaceholderMovesTheFileItself) {
    fs.renameNoReplaceError = EINVAL;
    for (const int linkError : {0, EPERM, EOPNOTSUPP}) {
        SCOPED_TRACE(linkError);
        fs.linkError = linkError;
        source = folder.write("from/song.mid", contents);
        struct stat before {};
        struct stat after {};
        ::stat(source.c_str(), &before);
        expectMoved(moveFileNoReplace(fs, source, destination));
        ::stat(destination.c_str(), &after);
        EXPECT_EQ(after.st_ino, before.st_ino);

        folder.write("from/song.mid", "second");
        const MoveResult taken = moveFileNoReplace(fs, source, destination);
        EXPECT_EQ(taken.outcome, MoveOutcome::DestinationTaken);
        EXPECT_EQ(contentsOf(source), "second");
        EXPECT_EQ(contentsOf(destination), contents);

        std::filesystem::remove(source);
        std::filesystem::remove(destination);
        const MoveResult missing = moveFileNoReplace(fs, source, destination);
        EXPECT_EQ(missing.outcome, MoveOutcome::Failed);
        EXPECT_EQ(missing.error, ENOENT);
        EXPECT_TRUE(entriesOf(folder.path() + "to").empty());
    }
}

TEST_F(MoveFileTest, DestinationCreatedDuringTheCopyIsNotReplaced) {
    fs.renameNoReplaceError = EXDEV;
    folder.write("to/song.mid", "arrived meanwhile");
    expectUntouched(moveFileNoReplace(fs, source, destination), MoveOutcome::DestinationTaken);
    EXPECT_EQ(entriesOf(folder.path() + "to"), (std::vector<std::string>{"song.mid"}));
    EXPECT_EQ(contentsOf(destination), "arrived meanwhile");
}

TEST_F(MoveFileTest, FullDiskInTheMiddleOfACopyLeavesNothingBehind) {
    fs.renameNoReplaceError = EXDEV;
    for (const int linkError : {0, EPERM}) {
        SCOPED_TRACE(linkError);
        fs.linkError = linkError;
        fs.spaceLeft = linkError == 0 ? 1000 : 5000 + 1000; // the exclusive copy is the second one
        const MoveResult result = moveFileNoReplace(fs, source, destination);
        expectUntouched(result, MoveOutcome::Failed);
        EXPECT_EQ(result.error, ENOSPC);
        EXPECT_TRUE(entriesOf(folder.path() + "to").empty());
    }
}

TEST_F(MoveFileTest, SourceThatCannotBeRemovedKeepsTheFileInOnePlace) {
    fs.renameNoReplaceError = EXDEV;
    fs.removeErrors[source] = EACCES;
    const MoveResult result = moveFileNoReplace(fs, source, destination);
    expectUntouched(result, MoveOutcome::Failed);
    EXPECT_EQ(result.error, EACCES);
    EXPECT_TRUE(entriesOf(folder.path() + "to").empty());
}

TEST(MoveFileAcrossFileSystems, MovesFromTheBuildFolderToSharedMemory) {
    struct stat here {};
    struct stat shm {};
    if (::stat(".", &here) != 0 || ::stat("/dev/shm", &shm) != 0 || here.st_dev == shm.st_dev) {
        GTEST_SKIP() << "the build folder and /dev/shm are not two file systems here";
    }
    const std::string source = std::filesystem::absolute("merovin-move-source.mid").string();
    const std::string contents(300000, 'x');
    std::ofstream(source, std::ios::binary) << contents;
    char pattern[] = "/dev/shm/merovin-move-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string destination = std::string(pattern) + "/moved.mid";
    PosixFileSystem fs;
    const MoveResult result = moveFileNoReplace(fs, source, destination);
    EXPECT_EQ(result.outcome, MoveOutcome::Moved);
    EXPECT_FALSE(std::filesystem::exists(source));
    EXPECT_EQ(testing::contentsOf(destination), contents);
    EXPECT_EQ(testing::entriesOf(pattern), (std::vector<std::string>{"moved.mid"}));
    std::filesystem::remove_all(pattern);
    std::filesystem::remove(source);
}

} // namespace
} // namespace merovin
