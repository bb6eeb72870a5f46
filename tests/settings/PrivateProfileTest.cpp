/*
 * Checks PrivateProfile, which reads values from one INI file by section and key and writes keys
 * back by replacing the whole file. Reads give defaults when the file is missing. snapshot()
 * answers every read from one reading taken when it is called. Writes go through a temporary file
 * that is never left behind and never replaces a file that could not first be read.
 */
#include "platform/settings/PrivateProfile.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace merovin {
namespace {

using test::readBytes;
using test::TempFolder;
using test::writeBytes;

TEST(PrivateProfileRead, TextIsCutToRoomMinusOneOrTheDefaultWhenAbsent) {
    TempFolder dir;
    writeBytes(dir.file("a.ini"), "[Settings]\nAutoLoad=TrueXYZ and more\n");
    const PrivateProfile profile(dir.file("a.ini"));
    // Room counts a terminator: 8 keeps 7 characters, and 1 and 0 keep none.
    EXPECT_EQ(profile.readText("Settings", "AutoLoad", "False", 8), "TrueXYZ");
    EXPECT_EQ(profile.readText("Settings", "AutoLoad", "False", 1), "");
    EXPECT_EQ(profile.readText("Settings", "AutoLoad", "False", 0), "");
    EXPECT_EQ(profile.readText("Settings", "Missing", "False", 8), "False");
    // The default is cut the same way: room 5 keeps its first 4 characters.
    EXPECT_EQ(profile.readText("Settings", "Missing", "a long default", 5), "a lo");
}

TEST(PrivateProfileRead, MissingFileGivesDefaults) {
    TempFolder dir;
    const PrivateProfile profile(dir.file("none.ini"));
    EXPECT_EQ(profile.readText("Settings", "DefaultFolder", "/prog", 1024), "/prog");
    EXPECT_EQ(profile.readInt("Cols", "col1", 45), 45);
}

TEST(PrivateProfileRead, IntegersComeFromLeadingDigits) {
    // A present value without leading digits reads as 0, not as the default 45; a minus sign is
    // not a digit, and a value past the int32 range gives its maximum.
    const struct {
        const char* value;
        std::int32_t expected;
    } cases[] = {
        {"120", 120}, {"0", 0}, {"abc", 0}, {"", 0}, {"60px", 60}, {"-5", 0}, {"99999999999999", 2147483647},
    };
    TempFolder dir;
    const PrivateProfile profile(dir.file("n.ini"));
    for (const auto& c : cases) {
        // Each case overwrites the same key, and the first write creates the file.
        ASSERT_TRUE(profile.writeText("Cols", "col2", c.value));
        EXPECT_EQ(profile.readInt("Cols", "col2", 45), c.expected) << c.value;
    }
}

// A snapshot reads the file once: what the file says later, or that it went, is not seen through
// it, while a profile that is no snapshot sees it at once.
TEST(PrivateProfileSnapshot, AnswersEveryReadFromOneReadingOfTheFile) {
    TempFolder dir;
    const std::string path = dir.file("s.ini");
    writeBytes(path, "[Settings]\nAutoLoad=True\n[Cols]\ncol1=80\n");
    const PrivateProfile live(path);
    const PrivateProfile snapshot = live.snapshot();
    // Rewrites the file after the snapshot was taken, with col1 no longer in it.
    writeBytes(path, "[Settings]\nAutoLoad=False\n");
    EXPECT_EQ(snapshot.readText("Settings", "AutoLoad", "", 64), "True");
    EXPECT_EQ(snapshot.readInt("Cols", "col1", 45), 80);
    EXPECT_EQ(live.readText("Settings", "AutoLoad", "", 64), "False");
    // col1 is gone from the new text, so the live profile falls back to the default.
    EXPECT_EQ(live.readInt("Cols", "col1", 45), 45);
    // A folder in the file's place makes the live reading fail with EISDIR, while the snapshot
    // keeps the result of its own reading.
    std::filesystem::remove(path);
    std::filesystem::create_directories(path);
    EXPECT_EQ(snapshot.readError(), 0);
    EXPECT_EQ(live.readError(), EISDIR);
}

// The snapshot of a file that cannot be read keeps why, and reads as the file would: defaults only.
TEST(PrivateProfileSnapshot, KeepsWhyTheFileCouldNotBeRead) {
    TempFolder dir;
    const std::string missing = dir.file("none.ini");
    const std::string folder = dir.file("folder.ini");
    std::filesystem::create_directories(folder);
    const PrivateProfile absent = PrivateProfile(missing).snapshot();
    const PrivateProfile unreadable = PrivateProfile(folder).snapshot();
    // A missing file is no read error: its snapshot reports 0 and does not see the file created
    // afterwards.
    writeBytes(missing, "[Cols]\ncol1=80\n");
    EXPECT_EQ(absent.readError(), 0);
    EXPECT_EQ(absent.readInt("Cols", "col1", 45), 45);
    EXPECT_EQ(unreadable.readError(), EISDIR);
    EXPECT_EQ(unreadable.readText("Settings", "AutoLoad", "False", 64), "False");
}

// Writing through a snapshot changes the file as any write does; the snapshot stays as it was read.
TEST(PrivateProfileSnapshot, WritesGoToTheFileAsTheyAre) {
    TempFolder dir;
    const std::string path = dir.file("w.ini");
    writeBytes(path, "[Settings]\nAutoLoad=True\n");
    const PrivateProfile snapshot = PrivateProfile(path).snapshot();
    writeBytes(path, "[Settings]\nAutoLoad=True\n[Other]\nkept=1\n");
    // The write works on the file as it is now, so the Other section added after the snapshot is
    // kept.
    ASSERT_TRUE(snapshot.writeText("Settings", "AutoLoad", "False"));
    EXPECT_EQ(readBytes(path), "[Settings]\nAutoLoad=False\n[Other]\nkept=1\n");
    // The snapshot still answers from its own reading.
    EXPECT_EQ(snapshot.readText("Settings", "AutoLoad", "", 64), "True");
}

TEST(PrivateProfileWrite, CreatesTheFileAndItsFolderAndKeepsOtherLines) {
    TempFolder dir;
    const std::string path = dir.file("sub/q.ini");
    const PrivateProfile profile(path);
    ASSERT_TRUE(profile.writeText("Settings", "AutoLoad", "True"));
    // A key that differs only in case replaces the existing line, written in the caller's
    // spelling.
    ASSERT_TRUE(profile.writeText("Settings", "autoload", "False"));
    EXPECT_EQ(readBytes(path), "[Settings]\nautoload=False\n");
    // One entry in the new folder shows that the temporary was renamed into place.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.file("sub")), {}), 1) << "no temporary left";
}

TEST(PrivateProfileWrite, RefusesAValueThatWouldBreakTheLineStructure) {
    TempFolder dir;
    const PrivateProfile profile(dir.file("q.ini"));
    ASSERT_TRUE(profile.writeText("Settings", "DefaultFolder", "/a"));
    // A line break would smuggle in a section and a key of its own, so the write is refused and
    // the file stays unchanged.
    EXPECT_FALSE(profile.writeText("Settings", "DefaultFolder", "/a\n[Cols]\ncol1=0"));
    EXPECT_EQ(readBytes(profile.path()), "[Settings]\nDefaultFolder=/a\n");
}

TEST(PrivateProfileWrite, AFolderThatCannotBeWrittenLeavesTheOldFileWhole) {
    // Permission bits do not stop the superuser, so the expected refusal would not happen.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    TempFolder dir;
    const std::string path = dir.file("q.ini");
    writeBytes(path, "[Settings]\nAutoLoad=True\n");
    // Read and execute without write: the folder can be listed but takes no new file, so no
    // temporary can be made.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const PrivateProfile profile(path);
    EXPECT_FALSE(profile.writeText("Settings", "AutoLoad", "False"));
    EXPECT_EQ(readBytes(path), "[Settings]\nAutoLoad=True\n");
}

TEST(PrivateProfileWrite, AFailedRenameLeavesNoTemporaryBehind) {
    TempFolder dir;
    const std::string path = dir.file("q.ini");
    // A non-empty folder at the file's path makes the final rename fail; afterwards that folder
    // must be the only entry.
    std::filesystem::create_directories(path + "/inside");
    EXPECT_FALSE(PrivateProfile(path).writeText("Settings", "AutoLoad", "False"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(PrivateProfileWrite, AnUnreadableFileIsNotReplaced) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    TempFolder dir;
    const std::string path = dir.file("q.ini");
    writeBytes(path, "[Settings]\nAutoLoad=True\n[Cols]\ncol1=80\n");
    // With no permission the current text cannot be read, and replacing the file would lose its
    // Cols key, so the write must fail instead.
    std::filesystem::permissions(path, std::filesystem::perms::none);
    EXPECT_FALSE(PrivateProfile(path).writeText("Settings", "AutoLoad", "False"));
    // Read permission comes back only so that the test can check the bytes.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    EXPECT_EQ(readBytes(path), "[Settings]\nAutoLoad=True\n[Cols]\ncol1=80\n");
}

} // namespace
} // namespace merovin
