/*
 * These tests exercise replaceFileContents inside a fresh temporary folder for each test. The
 * fixture creates a unique folder with mkdtemp when it is built and removes it, with all its
 * contents, when it is destroyed. Each test writes through replaceFileContents and reads the
 * result back byte for byte. It then uses entries to check that nothing else is left beside the
 * target. The cases cover the mode of new and replaced files, failures that must carry a non-empty
 * reason, a name near the length limit, and writing through a symbolic link.
 */
#include "report/ReplaceFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace merovin {
namespace {

namespace fs = std::filesystem;

class ReplaceFile : public ::testing::Test {
protected:
    // mkdtemp rewrites the trailing XXXXXX in place, so the string's own buffer is passed in and
    // m_folder is taken from it afterwards. A failure is only recorded, and the test body still
    // runs.
    ReplaceFile() {
        std::string pattern = (fs::temp_directory_path() / "merovin-report-XXXXXX").string();
        EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    // Removing the whole folder here clears every file a test made, even when an assertion ended
    // that test early.
    ~ReplaceFile() override { fs::remove_all(m_folder); }

    std::string path(const char* name) const { return (m_folder / name).string(); }
    // The file is opened in binary mode so the bytes compare exactly. A file that cannot be opened
    // reads as an empty string.
    static std::string read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Only the folder's direct entries are counted, not those in subfolders. A count above the
    // expected one means a helper or temporary file was left behind.
    std::size_t entries() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(m_folder), {}));
    }

    fs::path m_folder;
};

TEST_F(ReplaceFile, WritesANewFileWithOrdinaryPermissions) {
    // Under umask 022 the expected mode of a newly created ordinary file is 0644. The previous
    // mask is restored before any ASSERT can return early, so later tests are not run under the
    // changed mask.
    mode_t previous = ::umask(022);
    WriteOutcome outcome = replaceFileContents(path("r.csv"), "abc");
    ::umask(previous);
    ASSERT_TRUE(outcome.ok) << outcome.reason;
    EXPECT_EQ(read(path("r.csv")), "abc");
    EXPECT_EQ(fs::status(path("r.csv")).permissions(), fs::perms(0644));
    EXPECT_EQ(entries(), 1u);
}

TEST_F(ReplaceFile, ReplacesAnExistingFileKeepingItsPermissions) {
    // The old contents are longer than the new ones, so a tail left over from the old file would
    // show in the read-back.
    std::ofstream(path("r.csv")) << "old contents that are longer";
    // Mode 0640 differs from the 0644 a new file would get, so the mode check can tell a kept mode
    // from a fresh one.
    fs::permissions(path("r.csv"), fs::perms(0640));
    ASSERT_TRUE(replaceFileContents(path("r.csv"), "new").ok);
    EXPECT_EQ(read(path("r.csv")), "new");
    EXPECT_EQ(fs::status(path("r.csv")).permissions(), fs::perms(0640));
    EXPECT_EQ(entries(), 1u);
}

// The first failure has no parent folder. The second targets a non-empty directory. Afterwards,
// one entry ("taken") must remain and its inner file must be unchanged.
TEST_F(ReplaceFile, FailureGivesTheReasonAndLeavesNothingBehind) {
    WriteOutcome missingFolder = replaceFileContents(path("no/such/r.csv"), "abc");
    EXPECT_FALSE(missingFolder.ok);
    EXPECT_FALSE(missingFolder.reason.empty());

    fs::create_directory(path("taken"));
    std::ofstream(path("taken/inside")) << "x";
    WriteOutcome overFolder = replaceFileContents(path("taken"), "abc");
    EXPECT_FALSE(overFolder.ok);
    EXPECT_FALSE(overFolder.reason.empty());
    EXPECT_EQ(entries(), 1u);
    EXPECT_EQ(read(path("taken/inside")), "x");
}

TEST_F(ReplaceFile, ALongNameAndALinkedReportAreWrittenWhereTheyLie) {
    // A name of 254 bytes (250 letters plus ".csv") lies just under the common 255-byte limit for
    // one name, and it must still be written under that exact name.
    const std::string longName = path((std::string(250, 'r') + ".csv").c_str());
    WriteOutcome outcome = replaceFileContents(longName, "abc");
    ASSERT_TRUE(outcome.ok) << outcome.reason;
    EXPECT_EQ(read(longName), "abc");

    std::ofstream(path("real.csv")) << "old";
    // The link target is relative, so it resolves to real.csv in the same folder.
    fs::create_symlink("real.csv", path("link.csv"));
    ASSERT_TRUE(replaceFileContents(path("link.csv"), "new").ok);
    // The link must still be a link after the write, and its target must hold the new bytes. The
    // three entries are the long file, real.csv and link.csv.
    EXPECT_TRUE(fs::is_symlink(path("link.csv")));
    EXPECT_EQ(read(path("real.csv")), "new");
    EXPECT_EQ(entries(), 3u);
}

} // namespace
} // namespace merovin
