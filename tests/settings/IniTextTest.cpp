/*
 * Checks IniText, which holds an INI file's text in memory: find returns a trimmed value by
 * section and key in any case, and set rewrites or inserts one key while keeping every other line
 * as it was.
 */
#include "platform/settings/IniText.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

TEST(IniTextFind, MatchesSectionAndKeyWithoutCaseAndTrimsSpaces) {
    const IniText ini("[Settings]\n  autoload =  True \n[cols]\nCOL1=30\n");
    EXPECT_EQ(ini.find("SETTINGS", "AutoLoad"), "True");
    EXPECT_EQ(ini.find("Cols", "col1"), "30");
    EXPECT_EQ(ini.find("Cols", "col2"), std::nullopt);
    EXPECT_EQ(ini.find("Other", "col1"), std::nullopt);
}

TEST(IniTextFind, KeysBelongToTheirOwnSectionOnly) {
    // The first AutoLoad comes before any section header and the second sits under Cols, so
    // neither answers for Settings.
    const IniText ini("AutoLoad=stray\n[Cols]\nAutoLoad=True\n[Settings]\nx=1\n");
    EXPECT_EQ(ini.find("Settings", "AutoLoad"), std::nullopt);
}

TEST(IniTextFind, ReadsCrLfFilesAndStripsMatchingQuotesAndSkipsComments) {
    // The double quotes around k's value are stripped as a pair; h's lone single quote stays, and
    // the ;-line is not read as key k.
    const IniText ini("[S]\r\n;k=comment\r\nk=\"quoted value\"\r\nh='x\r\n");
    EXPECT_EQ(ini.find("S", "k"), "quoted value");
    EXPECT_EQ(ini.find("S", "h"), "'x");
}

TEST(IniTextSet, CreatesSectionAndKeyAndKeepsEveryOtherLine) {
    const std::string before = "; my notes\n[Settings]\nAutoLoad=True\n\n[Other]\nodd line without equals\n";
    IniText ini(before);
    ini.set("settings", "PlayRoll", "False");
    ini.set("Settings", "AUTOLOAD", "False");
    ini.set("Cols", "col1", "45");
    // A new key goes after the section's last key, before its blank line; a replaced line takes
    // the caller's spelling; a missing section is appended after a blank line.
    EXPECT_EQ(ini.text(), "; my notes\n[Settings]\nAUTOLOAD=False\nPlayRoll=False\n\n[Other]\nodd line without "
                          "equals\n\n[Cols]\ncol1=45\n");
}

TEST(IniTextSet, EmptyTextGetsSectionAndKey) {
    IniText ini;
    ini.set("Settings", "DefaultFolder", "/music/");
    EXPECT_EQ(ini.text(), "[Settings]\nDefaultFolder=/music/\n");
}

TEST(IniTextSet, KeepsCrLfAndAMissingFinalLineEnd) {
    IniText crlf("[S]\r\na=1\r\n");
    crlf.set("S", "b", "2");
    // The new line copies the file's CRLF ending.
    EXPECT_EQ(crlf.text(), "[S]\r\na=1\r\nb=2\r\n");
    IniText open("[S]\na=1\n[T]\nz=0");
    open.set("S", "a", "9");
    EXPECT_EQ(open.text(), "[S]\na=9\n[T]\nz=0");
}

} // namespace
} // namespace merovin
