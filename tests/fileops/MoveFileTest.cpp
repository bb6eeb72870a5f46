/*
 * Exercises moveFileNoReplace on a real temporary folder through FaultyFileSystem. The tests cover
 * a plain rename and the fallbacks when the no-replace rename is refused with EXDEV or EINVAL. In
 * those fallbacks a copy or the file itself is linked into place, or the destination is created
 * exclusively when links are refused too. Every path must leave an existing destination untouched
 * and leave no stray files behind. Further cases cover running out of space, a source that cannot
 * be removed, a source saved during the copy, moving symlinks, and a real move across devices.
 */
#include "FaultyFileSystem.h"
#include "ListFakes.h"

#include "fileops/MoveFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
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
    // The explicit length of 6 is needed because the literal contains a NUL and would otherwise
    // stop there. That gives 5006 bytes, including a NUL and a high byte that a copy must keep.
    std::string contents = std::string(5000, 'm') + std::string("\0\xFF end", 6);
    // This is written while the fixture is constructed, before SetUp, and it relies on folder
    // being declared above.
    std::string source = folder.write("from/song.mid", contents);
    std::string destination = folder.path() + "to/song.mid";

    void SetUp() override { std::filesystem::create_directories(folder.path() + "to"); }

    void expectMoved(const MoveResult& result) {
        EXPECT_EQ(result.outcome, MoveOutcome::Moved);
        EXPECT_FALSE(std::filesystem::exists(source));
        EXPECT_EQ(contentsOf(destination), contents);
        // Requiring exactly one entry shows that no temporary or placeholder file was left next to
        // the destination.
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
    // No link call means the rename succeeded and no copy was made.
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
        // This is the number of link attempts expected: one in every case, whether the link works
        // or is refused.
        int links;
    };
    for (const Case& c : {Case{EXDEV, 0, 1}, Case{EINVAL, 0, 1}, Case{EXDEV, EPERM, 1}, Case{EINVAL, EOPNOTSUPP, 1}}) {
        SCOPED_TRACE(std::to_string(c.renameError) + " " + std::to_string(c.linkError));
        // The previous iteration moved the source away, so it is written again.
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
        // The destination is cleared so the next case does not run into DestinationTaken.
        std::filesystem::remove(destination);
    }
}

// One file system that refuses the no-replace rename (renaming a file on such a disk too): a
// hard link, or where links are refused a placeholder, moves the file itself without a copy.
TEST_F(MoveFileTest, WithoutTheNoReplaceRenameALinkOrAPlaceholderMovesTheFileItself) {
    // EINVAL alone means the same file system, so the test expects the file to move without being
    // copied.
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
        // The same inode at both names shows the file itself moved rather than a copy.
        EXPECT_EQ(after.st_ino, before.st_ino);

        folder.write("from/song.mid", "second");
        // The destination now exists, so the second file must stay at its source and the first one
        // at the destination.
        const MoveResult taken = moveFileNoReplace(fs, source, destination);
        EXPECT_EQ(taken.outcome, MoveOutcome::DestinationTaken);
        EXPECT_EQ(contentsOf(source), "second");
        EXPECT_EQ(contentsOf(destination), contents);

        std::filesystem::remove(source);
        std::filesystem::remove(destination);
        // With both files gone, the move must fail with ENOENT and not leave a link or placeholder
        // in the target folder.
        const MoveResult missing = moveFileNoReplace(fs, source, destination);
        EXPECT_EQ(missing.outcome, MoveOutcome::Failed);
        EXPECT_EQ(missing.error, ENOENT);
        EXPECT_TRUE(entriesOf(folder.path() + "to").empty());
    }
}

TEST_F(MoveFileTest, DestinationCreatedDuringTheCopyIsNotReplaced) {
    fs.renameNoReplaceError = EXDEV;
    // The destination is taken before the copy starts, and only that one file may remain in the
    // folder.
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
        // The source is 5006 bytes. With links working, one copy is made, and a budget of 1000
        // stops it. With links refused, 6000 lets the first copy through whole and leaves 994
        // bytes, which stops the second copy.
        fs.spaceLeft = linkError == 0 ? 1000 : 5000 + 1000; // the exclusive copy is the second one
        const MoveResult result = moveFileNoReplace(fs, source, destination);
        expectUntouched(result, MoveOutcome::Failed);
        EXPECT_EQ(result.error, ENOSPC);
        EXPECT_TRUE(entriesOf(folder.path() + "to").empty());
    }
}

TEST_F(MoveFileTest, SourceThatCannotBeRemovedKeepsTheFileInOnePlace) {
    fs.renameNoReplaceError = EXDEV;
    // The copy succeeds but removing the source fails, so the test expects the copy to be
    // withdrawn and the EACCES to be reported.
    fs.removeErrors[source] = EACCES;
    const MoveResult result = moveFileNoReplace(fs, source, destination);
    expectUntouched(result, MoveOutcome::Failed);
    EXPECT_EQ(result.error, EACCES);
    EXPECT_TRUE(entriesOf(folder.path() + "to").empty());
}

// While the file is copied to another file system, an editor saves a new version: by writing a
// temporary file and renaming it over the original, or by writing into it. Removing the source
// by its name would lose that version: both stay and the move fails.
TEST_F(MoveFileTest, AVersionSavedDuringTheCopyIsNeverRemoved) {
    fs.renameNoReplaceError = EXDEV;
    const std::string saved = "the version saved meanwhile";
    // This is what writing the 27-byte saved text over the start of the file, without truncating
    // it, leaves: those 27 bytes followed by the rest of the original 5006.
    const std::string writtenInto = saved + contents.substr(saved.size());
    const struct {
        std::function<void()> save;
        std::string copied; // the copy's bytes: a write into the file may reach the copy too
    } cases[] = {
        {[&] {
             const std::string swap = folder.write("from/.song.mid.swp", saved);
             // Renaming a new file over the source gives that name a different file while the old
             // one is still being copied.
             std::filesystem::rename(swap, source);
         },
         contents},
        {[&] { std::ofstream(source, std::ios::binary | std::ios::in | std::ios::out) << saved; }, writtenInto},
    };
    for (const auto& c : cases) {
        source = folder.write("from/song.mid", contents);
        // Setting the time an hour back means the save during the copy gives the source a clearly
        // different modification time.
        std::filesystem::last_write_time(source, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
        // The hook runs at the first read of the copy, after the copy has started and before it
        // finishes.
        fs.duringFirstRead = c.save;
        const MoveResult result = moveFileNoReplace(fs, source, destination);
        // In both cases the source keeps the new version and the destination keeps what was
        // copied. The swap file no longer shows up because it was renamed onto the source.
        EXPECT_EQ(result.outcome, MoveOutcome::SourceChanged);
        EXPECT_EQ(contentsOf(source).substr(0, saved.size()), saved);
        EXPECT_EQ(contentsOf(destination), c.copied);
        EXPECT_EQ(entriesOf(folder.path() + "from"), (std::vector<std::string>{"song.mid"}));
        // The destination is removed so the next case starts with a free name.
        std::filesystem::remove(destination);
    }
}

// Where links are refused the copy is made again under the destination name itself: the version
// saved during the first copy is the one that moves, whole.
TEST_F(MoveFileTest, WithoutLinksTheSavedVersionIsTheOneThatMoves) {
    fs.renameNoReplaceError = EXDEV;
    // With links refused, the test expects the copy to be made a second time, and that second copy
    // picks up the version saved during the first.
    fs.linkError = EPERM;
    fs.duringFirstRead = [&] {
        const std::string swap = folder.write("from/.song.mid.swp", "saved");
        std::filesystem::rename(swap, source);
    };
    EXPECT_EQ(moveFileNoReplace(fs, source, destination).outcome, MoveOutcome::Moved);
    EXPECT_EQ(contentsOf(destination), "saved");
    // An empty source folder shows the saved version was moved, not just copied.
    EXPECT_TRUE(entriesOf(folder.path() + "from").empty());
}

class MoveLinkTest : public MoveFileTest {
protected:
    // The real file lives in songs, and the link in from reaches it with the relative target
    // ../songs/real.mid.
    std::string real = folder.write("songs/real.mid", contents);
    std::string link = folder.path() + "from/link.mid";

    // The link text must match exactly, and reading through the link must still give the original
    // bytes.
    void expectLinkTo(const std::string& path, const std::string& target) {
        ASSERT_TRUE(std::filesystem::is_symlink(path));
        EXPECT_EQ(std::filesystem::read_symlink(path).string(), target);
        EXPECT_EQ(contentsOf(path), contents);
    }
};

// As mv does, the link moves and the file it names stays; a relative target that would name
// nothing from the new folder becomes the absolute name of the same file. On one file system,
// across two, or where the no-replace rename is refused.
TEST_F(MoveLinkTest, ALinkMovesAsALinkStillNamingTheSameFile) {
    for (const int renameError : {0, EXDEV, EINVAL}) {
        SCOPED_TRACE(renameError);
        fs.renameNoReplaceError = renameError;
        // From to/deeper, the target ../songs/real.mid would point to to/songs/real.mid, which
        // does not exist. So the moved link is expected to hold the absolute path of
        // songs/real.mid instead.
        std::filesystem::create_symlink("../songs/real.mid", link);
        const std::string moved = folder.path() + "to/deeper/link.mid";
        std::filesystem::create_directories(folder.path() + "to/deeper");
        EXPECT_EQ(moveFileNoReplace(fs, link, moved).outcome, MoveOutcome::Moved);
        expectLinkTo(moved, folder.path() + "songs/real.mid");
        // symlink_status looks at the link itself, so this also catches a dangling link left
        // behind.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(link)));
        EXPECT_EQ(entriesOf(folder.path() + "songs"), (std::vector<std::string>{"real.mid"}));
        std::filesystem::remove(moved);
    }
}

TEST_F(MoveLinkTest, ATargetThatStillResolvesIsKeptAsItIs) {
    std::filesystem::create_symlink("../songs/real.mid", link);
    std::filesystem::create_symlink(real, folder.path() + "from/absolute.mid");
    // The renamed link stays in the same folder, where the relative target still resolves, so it
    // is kept as written. The absolute link is kept as is.
    EXPECT_EQ(moveFileNoReplace(fs, link, folder.path() + "from/renamed.mid").outcome, MoveOutcome::Moved);
    expectLinkTo(folder.path() + "from/renamed.mid", "../songs/real.mid");
    EXPECT_EQ(moveFileNoReplace(fs, folder.path() + "from/absolute.mid", destination).outcome, MoveOutcome::Moved);
    expectLinkTo(destination, real);
}

TEST_F(MoveLinkTest, ATakenNameLeavesTheLinkWhereItWas) {
    std::filesystem::create_symlink("../songs/real.mid", link);
    folder.write("to/link.mid", "theirs");
    // The name is taken by a regular file, so the link must stay in place and the other file must
    // stay unchanged.
    EXPECT_EQ(moveFileNoReplace(fs, link, folder.path() + "to/link.mid").outcome, MoveOutcome::DestinationTaken);
    expectLinkTo(link, "../songs/real.mid");
    EXPECT_EQ(contentsOf(folder.path() + "to/link.mid"), "theirs");
}

TEST(MoveFileAcrossFileSystems, MovesFromTheBuildFolderToSharedMemory) {
    struct stat here {};
    struct stat shm {};
    // The test only means something when the current folder and /dev/shm are on different devices,
    // so it is skipped otherwise.
    if (::stat(".", &here) != 0 || ::stat("/dev/shm", &shm) != 0 || here.st_dev == shm.st_dev) {
        GTEST_SKIP() << "the build folder and /dev/shm are not two file systems here";
    }
    const std::string source = std::filesystem::absolute("merovin-move-source.mid").string();
    const std::string contents(300000, 'x');
    std::ofstream(source, std::ios::binary) << contents;
    // mkdtemp replaces the XXXXXX with a unique suffix in the buffer itself, so the buffer then
    // holds the created folder's name.
    char pattern[] = "/dev/shm/merovin-move-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string destination = std::string(pattern) + "/moved.mid";
    // The plain PosixFileSystem is used here, with no faults, so the move across devices is a real
    // one.
    PosixFileSystem fs;
    const MoveResult result = moveFileNoReplace(fs, source, destination);
    EXPECT_EQ(result.outcome, MoveOutcome::Moved);
    EXPECT_FALSE(std::filesystem::exists(source));
    EXPECT_EQ(testing::contentsOf(destination), contents);
    EXPECT_EQ(testing::entriesOf(pattern), (std::vector<std::string>{"moved.mid"}));
    std::filesystem::remove_all(pattern);
    // The source is removed as well, in case a failed move left it behind.
    std::filesystem::remove(source);
}

} // namespace
} // namespace merovin
