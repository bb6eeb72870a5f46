#include "platform/settings/StoredSettings.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

using test::readBytes;
using test::TempFolder;
using test::writeBytes;

std::size_t at(StoredOption o) {
    return static_cast<std::size_t>(o);
}

TEST(StoredSettingsOptions, AbsentFileKeepsTheDesignStates) {
    TempFolder dir;
    const StoredOptions options = readOptions(PrivateProfile(dir.file("none.ini")));
    EXPECT_FALSE(options[at(StoredOption::AutoLoad)]);
    EXPECT_TRUE(options[at(StoredOption::AddScan)]);
    EXPECT_TRUE(options[at(StoredOption::PlayRoll)]);
    EXPECT_TRUE(options[at(StoredOption::PlayRandom)]);
    EXPECT_FALSE(options[at(StoredOption::ScanSubFolder)]);
}

TEST(StoredSettingsOptions, OnlyTheExactLeadingWordMovesAnOption) {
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
        writeBytes(dir.file("q.ini"), std::string("[Settings]\n") + c.key + "=" + c.value + "\n");
        EXPECT_EQ(readOptions(PrivateProfile(dir.file("q.ini")))[at(c.option)], c.expected) << c.key << c.value;
    }
}

TEST(StoredSettingsFolder, StoredFolderIsUsedOnlyWhenItExists) {
    TempFolder dir;
    const auto exists = [](const std::string& f) { return f == "/music" || f == "/a b"; };
    const struct {
        const char* line;
        const char* expected;
    } cases[] = {
        {"DefaultFolder=/music", "/music"}, {"DefaultFolder=/gone", "/prog"},     {"DefaultFolder=", "/prog"},
        {"DefaultFolder=/", "/prog"},       {"DefaultFolder=\" /a b \"", "/a b"}, {"Other=1", "/prog"},
    };
    for (const auto& c : cases) {
        writeBytes(dir.file("q.ini"), std::string("[Settings]\n") + c.line + "\n");
        EXPECT_EQ(readDefaultFolder(PrivateProfile(dir.file("q.ini")), "/prog", exists), c.expected) << c.line;
    }
}

TEST(StoredSettingsColumns, WidthsFollowTheLeadingDigitRuleAndIgnoreExtraKeys) {
    TempFolder dir;
    writeBytes(dir.file("q.ini"), "[Cols]\ncol3=0\ncol2=abc\ncol5=120\ncol19=300\n");
    std::vector<std::int32_t> expected(18, 45);
    expected[1] = 0;
    expected[2] = 0;
    expected[4] = 120;
    EXPECT_EQ(readColumnWidths(PrivateProfile(dir.file("q.ini")), 18), expected);
}

TEST(StoredSettingsWrite, FirstCloseWritesExactlyTheKnownKeys) {
    TempFolder dir;
    const PrivateProfile profile(dir.file("q.ini"));
    SettingsSnapshot snapshot{std::vector<std::int32_t>(18, 45), "/prog", designOptions()};
    snapshot.columnWidths[2] = 0;
    writeSettings(profile, snapshot);
    std::string expected = "[Cols]\n";
    for (int n = 1; n <= 18; ++n)
        expected += "col" + std::to_string(n) + "=" + (n == 3 ? "0" : "45") + "\n";
    expected += "\n[Settings]\nDefaultFolder=/prog\nAutoLoad=False\nAddNonScan=True\nPlayRoll=True\n"
                "PlayRandom=True\nScanSubFolder=False\nMidiKar=True\n";
    EXPECT_EQ(readBytes(profile.path()), expected);
}

TEST(StoredSettingsWrite, RoundTripRestoresEveryValueAndKeepsForeignLines) {
    TempFolder dir;
    writeBytes(dir.file("q.ini"), "; kept\n[Settings]\nAutoLoad=False\nExtra=keep me\n");
    const PrivateProfile profile(dir.file("q.ini"));
    SettingsSnapshot snapshot;
    for (std::int32_t n = 0; n < 18; ++n)
        snapshot.columnWidths.push_back(10 + n);
    snapshot.defaultFolder = dir.path() + "/";
    snapshot.options = {true, false, false, false, true};
    writeSettings(profile, snapshot);

    const auto exists = [](const std::string&) { return true; };
    EXPECT_EQ(readColumnWidths(profile, 18), snapshot.columnWidths);
    EXPECT_EQ(readDefaultFolder(profile, "/prog", exists), snapshot.defaultFolder);
    EXPECT_EQ(readOptions(profile), snapshot.options);
    EXPECT_EQ(profile.readText("Settings", "Extra", "", 64), "keep me");
    EXPECT_EQ(readBytes(profile.path()).rfind("; kept\n", 0), 0U);
}

} // namespace
} // namespace merovin
