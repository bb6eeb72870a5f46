/*
 * Checks the settings layer over PrivateProfile. readOptions, readDefaultFolder, readColumnWidths
 * and readLastFolders turn keys of the Settings, Cols and LastFolders sections into typed values,
 * and writeSettings stores a whole SettingsSnapshot in one replacement of the file. A
 * FaultyFileSystem passed to PrivateProfile lets a test count replacements or make file creation
 * or free space fail. settingsNotSavedMessage and settingsNotReadMessage turn a failure code into
 * one line of text.
 */
#include "platform/settings/StoredSettings.h"

#include "FaultyFileSystem.h"
#include "TempFolder.h"
#include "platform/fs/ReadRegularFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

namespace merovin {
namespace {

using test::readBytes;
using test::TempFolder;
using test::writeBytes;

// Turns an option into its index in the StoredOptions array.
std::size_t at(StoredOption o) {
    return static_cast<std::size_t>(o);
}

TEST(StoredSettingsOptions, AbsentFileKeepsTheDesignStates) {
    TempFolder dir;
    // These are the same states that designOptions() writes in the first-close test below.
    const StoredOptions options = readOptions(PrivateProfile(dir.file("none.ini")));
    EXPECT_FALSE(options[at(StoredOption::AutoLoad)]);
    EXPECT_TRUE(options[at(StoredOption::AddScan)]);
    EXPECT_TRUE(options[at(StoredOption::PlayRoll)]);
    EXPECT_TRUE(options[at(StoredOption::PlayRandom)]);
    EXPECT_FALSE(options[at(StoredOption::ScanSubFolder)]);
}

TEST(StoredSettingsOptions, OnlyTheExactLeadingWordMovesAnOption) {
    // Leading spaces are skipped and trailing characters ignored, but the word is case-sensitive:
    // TrueXYZ sets AutoLoad while true, 1 and yes do not. AddScan is stored under AddNonScan and
    // is cleared by False and even by Fals, while FALSE and 0 leave it set. Key names match in any
    // case.
    const struct {
        const char* key;
        const char* value;
        StoredOption option;
        bool expected;
    } cases[] = {
        {"AutoLoad", "True", StoredOption::AutoLoad, true},
        {"AutoLoad", "True ", StoredOption::AutoLoad, true},
        {"AutoLoad", "TrueXYZ", StoredOption::AutoLoad, true},
        {"AutoLoad", "  True", StoredOption::AutoLoad, true},
        {"AutoLoad", "true", StoredOption::AutoLoad, false},
        {"AutoLoad", "1", StoredOption::AutoLoad, false},
        {"AutoLoad", "yes", StoredOption::AutoLoad, false},
        {"AddNonScan", "False", StoredOption::AddScan, false},
        {"AddNonScan", "Fals", StoredOption::AddScan, false},
        {"AddNonScan", "FALSE", StoredOption::AddScan, true},
        {"AddNonScan", "0", StoredOption::AddScan, true},
        {"PlayRoll", "False", StoredOption::PlayRoll, false},
        {"PlayRandom", "False", StoredOption::PlayRandom, false},
        {"ScanSubFolder", "True", StoredOption::ScanSubFolder, true},
        {"scansubfolder", "True", StoredOption::ScanSubFolder, true},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        // Each case gets a fresh folder and a file that holds its one key.
        writeBytes(dir.file("q.ini"), std::string("[Settings]\n") + c.key + "=" + c.value + "\n");
        EXPECT_EQ(readOptions(PrivateProfile(dir.file("q.ini")))[at(c.option)], c.expected) << c.key << c.value;
    }
}

TEST(StoredSettingsFolder, StoredFolderIsUsedOnlyWhenItExists) {
    TempFolder dir;
    // Only these two folders exist for this test; any other stored folder falls back to /prog.
    const auto exists = [](const std::string& f) { return f == "/music" || f == "/a b"; };
    // The quotes around /a b are stripped and the spaces inside them trimmed before the existence
    // check; an empty value, a missing key and a folder that fails the check all give the
    // fallback.
    const struct {
        const char* line;
        const char* expected;
    } cases[] = {
        {"DefaultFolder=/music", "/music"}, {"DefaultFolder=/gone", "/prog"},     {"DefaultFolder=", "/prog"},
        {"DefaultFolder=/", "/prog"},       {"DefaultFolder=\" /a b \"", "/a b"}, {"Other=1", "/prog"},
    };
    for (const auto& c : cases) {
        // The one file is rewritten for every case.
        writeBytes(dir.file("q.ini"), std::string("[Settings]\n") + c.line + "\n");
        EXPECT_EQ(readDefaultFolder(PrivateProfile(dir.file("q.ini")), "/prog", exists), c.expected) << c.line;
    }
}

TEST(StoredSettingsColumns, WidthsFollowTheLeadingDigitRuleAndIgnoreExtraKeys) {
    TempFolder dir;
    // colN fills index N-1: col2=abc reads as 0 by the leading-digit rule, col3=0 stays 0, and
    // col19 lies past the 18 columns asked for and is ignored.
    writeBytes(dir.file("q.ini"), "[Cols]\ncol3=0\ncol2=abc\ncol5=120\ncol19=300\n");
    std::vector<std::optional<std::int32_t>> expected(18); // absent keys are told apart
    expected[1] = 0;
    expected[2] = 0;
    expected[4] = 120;
    EXPECT_EQ(readColumnWidths(PrivateProfile(dir.file("q.ini")), 18), expected);
}

TEST(StoredSettingsWrite, FirstCloseWritesExactlyTheKnownKeys) {
    TempFolder dir;
    const PrivateProfile profile(dir.file("q.ini"));
    // Eighteen widths of 45, the fallback folder and the design options, with column 3 set to 0 to
    // show that a zero width is written too.
    SettingsSnapshot snapshot{std::vector<std::int32_t>(18, 45), "/prog", designOptions()};
    snapshot.columnWidths[2] = 0;
    writeSettings(profile, snapshot);
    // A new file gets Cols first, col1 to col18 in order, then a blank line and Settings: the
    // folder, the five options and a MidiKar key.
    std::string expected = "[Cols]\n";
    for (int n = 1; n <= 18; ++n)
        expected += "col" + std::to_string(n) + "=" + (n == 3 ? "0" : "45") + "\n";
    expected += "\n[Settings]\nDefaultFolder=/prog\nAutoLoad=False\nAddNonScan=True\nPlayRoll=True\n"
                "PlayRandom=True\nScanSubFolder=False\nMidiKar=True\n";
    EXPECT_EQ(readBytes(profile.path()), expected);
}

// The widths a snapshot stores, as reading them back gives them.
std::vector<std::optional<std::int32_t>> storedWidths(const SettingsSnapshot& snapshot) {
    // Wraps each width in an optional, since a written width always reads back as present.
    return {snapshot.columnWidths.begin(), snapshot.columnWidths.end()};
}

TEST(StoredSettingsWrite, RoundTripRestoresEveryValueAndKeepsForeignLines) {
    TempFolder dir;
    writeBytes(dir.file("q.ini"), "; kept\n[Settings]\nAutoLoad=False\nExtra=keep me\n");
    const PrivateProfile profile(dir.file("q.ini"));
    SettingsSnapshot snapshot;
    for (std::int32_t n = 0; n < 18; ++n)
        snapshot.columnWidths.push_back(10 + n);
    // A real folder with a trailing slash, so the round trip shows the slash is kept.
    snapshot.defaultFolder = dir.path() + "/";
    snapshot.options = {true, false, false, false, true};
    writeSettings(profile, snapshot);

    // Every folder counts as existing, so only the stored text is compared.
    const auto exists = [](const std::string&) { return true; };
    EXPECT_EQ(readColumnWidths(profile, 18), storedWidths(snapshot));
    EXPECT_EQ(readDefaultFolder(profile, "/prog", exists), snapshot.defaultFolder);
    EXPECT_EQ(readOptions(profile), snapshot.options);
    // The foreign key Extra and the leading comment line both survive the rewrite.
    EXPECT_EQ(profile.readText("Settings", "Extra", "", 64), "keep me");
    EXPECT_EQ(readBytes(profile.path()).rfind("; kept\n", 0), 0U);
}

// A kill between two keys must not leave a mix of old and new ones: one save is one replacement.
TEST(StoredSettingsWrite, OneSaveReplacesTheFileOnce) {
    TempFolder dir;
    writeBytes(dir.file("Quillet.ini"), "[Settings]\nAutoLoad=False\n");
    // FaultyFileSystem counts how often the file is replaced by rename.
    testing::FaultyFileSystem fs;
    SettingsSnapshot snapshot{std::vector<std::int32_t>(18, 60), "/music", designOptions()};
    EXPECT_EQ(writeSettings(PrivateProfile(dir.file("Quillet.ini"), fs), snapshot).error, 0);
    // All eighteen widths and every Settings key go into that one replacement.
    EXPECT_EQ(fs.renameReplaceCalls, 1);
    EXPECT_EQ(readColumnWidths(PrivateProfile(dir.file("Quillet.ini")), 18), storedWidths(snapshot));
}

TEST(StoredSettingsWrite, AFolderWithALineBreakKeepsTheStoredOneAndTheRestIsSaved) {
    TempFolder dir;
    writeBytes(dir.file("q.ini"), "[Settings]\nDefaultFolder=/music\n");
    // A folder holding a line break cannot be stored as one value; the save still succeeds, and
    // the stored /music is kept.
    SettingsSnapshot snapshot{std::vector<std::int32_t>(18, 70), "/a\n[Cols]", designOptions()};
    EXPECT_EQ(writeSettings(PrivateProfile(dir.file("q.ini")), snapshot).error, 0);
    EXPECT_EQ(readDefaultFolder(PrivateProfile(dir.file("q.ini")), "/prog", [](const std::string&) { return true; }),
              "/music");
    EXPECT_EQ(readColumnWidths(PrivateProfile(dir.file("q.ini")), 18), storedWidths(snapshot));
}

// A folder in the file's place, a folder that refuses new files, a full disk, a read-only file or
// a FIFO: nothing is written, the old file stays whole, and the reason can be told in one line.
TEST(StoredSettingsWrite, SettingsThatCannotBeSavedSayWhyAndAreNeverWrittenInPlace) {
    const std::string old = "[Settings]\nAutoLoad=True\n";
    // Each case sets up one failure: a folder in the file's place, a temporary that cannot be
    // created, room for only 10 bytes, a file with mode 0444, or a FIFO. createError and spaceLeft
    // are set away from 0 and -1 only where the case is about them.
    const struct {
        const char* what;
        int createError;
        long long spaceLeft;
        mode_t mode;
        int error;
        const char* reason;
    } cases[] = {
        {"folder", 0, -1, 0644, EISDIR, "这是一个目录"},
        {"read-only folder", EACCES, -1, 0644, EACCES, "没有写入权限"},
        {"full disk", 0, 10, 0644, ENOSPC, "磁盘空间不足"},
        {"read-only file", 0, -1, 0444, EACCES, "没有写入权限"},
        {"fifo", 0, -1, 0644, NotARegularFile, "这不是普通文件，而是管道或设备"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        const std::string path = dir.file("Quillet.ini");
        if (std::string_view(c.what) == "folder") {
            std::filesystem::create_directories(path);
        } else if (std::string_view(c.what) == "fifo") {
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        } else {
            writeBytes(path, old);
            ::chmod(path.c_str(), c.mode);
        }
        testing::FaultyFileSystem fs;
        fs.createExclusiveError = c.createError;
        fs.spaceLeft = c.spaceLeft;
        const ReplaceResult result =
            writeSettings(PrivateProfile(path, fs), {std::vector<std::int32_t>(18, 60), "/m", designOptions()});
        EXPECT_EQ(result.error, c.error);
        // The message is a fixed prefix, the path, a colon and the reason for the error code.
        EXPECT_EQ(settingsNotSavedMessage(result), "无法保存设置 " + path + ": " + c.reason);
        // Only a regular file has old bytes to compare; the folder and FIFO cases rely on the
        // count below.
        if (std::filesystem::is_regular_file(path)) {
            EXPECT_EQ(readBytes(path), old);
        }
        // The settings path must be the only entry left, so no temporary remains after any
        // failure.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    }
}

TEST(StoredSettingsWrite, ALinkedSettingsFileIsUpdatedWhereItLies) {
    TempFolder dir;
    std::filesystem::create_directories(dir.file("dotfiles"));
    writeBytes(dir.file("dotfiles/merovin.ini"), "; mine\n");
    // The link is relative, so it resolves against the folder that holds the link.
    std::filesystem::create_symlink("dotfiles/merovin.ini", dir.file("Quillet.ini"));
    const ReplaceResult result = writeSettings(PrivateProfile(dir.file("Quillet.ini")),
                                               {std::vector<std::int32_t>(18, 60), "/m", designOptions()});
    EXPECT_EQ(result.error, 0);
    // The link stays a link, and the text goes into its target after the target's own first line
    // and a blank line.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("Quillet.ini")));
    EXPECT_EQ(readBytes(dir.file("dotfiles/merovin.ini")).rfind("; mine\n\n[Cols]\ncol1=60\n", 0), 0U);
}

// A FIFO or device in the file's place reads as absent, at once, and is told.
TEST(StoredSettingsRead, AFifoOrDeviceReadsAsAbsentWithoutBlocking) {
    TempFolder dir;
    const std::string fifo = dir.file("Quillet.ini");
    // Opening a FIFO that has no writer would block, so reading must refuse it without waiting.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    for (const std::string& path : {fifo, std::string("/dev/zero")}) {
        const PrivateProfile profile(path);
        // Both widths come back absent, as they would for a missing file.
        EXPECT_EQ(readColumnWidths(profile, 2), (std::vector<std::optional<std::int32_t>>(2)));
        EXPECT_EQ(profile.readError(), NotARegularFile);
        EXPECT_EQ(settingsNotReadMessage(path, profile.readError()),
                  "无法读取设置 " + path + ": 这不是普通文件，而是管道或设备");
    }
    // A missing file, unlike a FIFO or a device, is no error.
    EXPECT_EQ(PrivateProfile(dir.file("none.ini")).readError(), 0);
}

TEST(StoredSettingsLastFolders, EachDialogKindKeepsItsFolderInASectionOfItsOwn) {
    TempFolder dir;
    const PrivateProfile profile(dir.file("q.ini"));
    SettingsSnapshot snapshot{std::vector<std::int32_t>(18, 45), "/prog", designOptions()};
    // Only two dialog kinds get a folder; the second holds raw high bytes that must pass through
    // unchanged.
    snapshot.lastFolders[static_cast<std::size_t>(DialogKind::OpenFiles)] = "/songs/a b";
    snapshot.lastFolders[static_cast<std::size_t>(DialogKind::SaveFile)] = "/lists/\xE9t\xE9";
    writeSettings(profile, snapshot);
    const std::string text = readBytes(profile.path());
    EXPECT_NE(text.find("\n[LastFolders]\nOpenFiles=/songs/a b\nSaveFile=/lists/\xE9t\xE9\n"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("ChooseFolder"), std::string::npos) << "a kind never used writes no key";
    EXPECT_EQ(readLastFolders(profile), snapshot.lastFolders);
}

TEST(StoredSettingsLastFolders, AbsentKeysAndFilesGiveNoFolderAndSpacesAreTrimmed) {
    TempFolder dir;
    EXPECT_EQ(readLastFolders(PrivateProfile(dir.file("none.ini"))), DialogFolders{});
    // The key matches in any case and its spaces are trimmed; Other is no dialog kind, and
    // OpenFiles under Settings is in the wrong section.
    writeBytes(dir.file("q.ini"), "[LastFolders]\nchoosefolder=  /music  \nOther=/x\n[Settings]\nOpenFiles=/no\n");
    // ChooseFolder fills the second slot of DialogFolders.
    EXPECT_EQ(readLastFolders(PrivateProfile(dir.file("q.ini"))), (DialogFolders{"", "/music", ""}));
}

} // namespace
} // namespace merovin
