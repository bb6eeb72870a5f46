/*
 * Checks how the [View] section of a profile is written and read. It covers a full round trip of
 * window placement, output port, sort column and order, and language. It also checks which stored
 * words select English, when the four stored numbers make a placement, and what a profile that was
 * never written yields.
 */
#include "platform/settings/ViewSettings.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

using test::readBytes;
using test::TempFolder;
using test::writeBytes;

TEST(ViewSettings, RoundTripKeepsNegativePlacesAndNames) {
    TempFolder dir;
    const PrivateProfile profile(dir.file("q.ini"));
    StoredView view;
    // Negative left and top must survive both the written text and the parse back.
    view.placement = WindowPlacement{-1280, -4, 800, 600, true};
    // A value with spaces and colons shows that values are written without quoting or escaping.
    view.outputPort = "Midi Through:Midi Through Port-0 14:0";
    view.sortColumn = "GS 7F";
    view.sortDescending = true;
    view.language = i18n::Language::English;
    ProfileChanges changes;
    addViewChanges(changes, view);
    ASSERT_EQ(profile.write(changes).error, 0);
    // Keys come out in a fixed order, booleans are spelled True, and the language is written as
    // its short code.
    EXPECT_EQ(readBytes(profile.path()), "[View]\nLeft=-1280\nTop=-4\nWidth=800\nHeight=600\nMaximised=True\n"
                                         "OutputPort=Midi Through:Midi Through Port-0 14:0\nSortColumn=GS 7F\n"
                                         "SortDescending=True\nLanguage=en\n");
    const StoredView read = readView(profile);
    ASSERT_TRUE(read.placement);
    EXPECT_EQ(read.placement->left, -1280);
    EXPECT_EQ(read.placement->top, -4);
    EXPECT_EQ(read.placement->width, 800);
    EXPECT_EQ(read.placement->height, 600);
    EXPECT_TRUE(read.placement->maximised);
    EXPECT_EQ(read.outputPort, view.outputPort);
    EXPECT_EQ(read.sortColumn, "GS 7F");
    EXPECT_TRUE(read.sortDescending);
    EXPECT_EQ(read.language, i18n::Language::English);
}

TEST(ViewSettings, OnlyEnTurnsTheInterfaceEnglish) {
    const struct {
        const char* value;
        i18n::Language language;
    } cases[] = {{"en", i18n::Language::English},
                 {"zh", i18n::Language::Chinese},
                 {"EN", i18n::Language::Chinese},
                 {"english", i18n::Language::Chinese},
                 {"", i18n::Language::Chinese}};
    // Only the exact lowercase en selects English; upper case, the full word and an empty value
    // all fall back to Chinese.
    for (const auto& c : cases) {
        TempFolder dir;
        writeBytes(dir.file("q.ini"), std::string("[View]\nLanguage=") + c.value + "\n");
        EXPECT_EQ(readView(PrivateProfile(dir.file("q.ini"))).language, c.language) << c.value;
    }
}

// A placement is all or nothing. A missing key, a non-numeric or empty value, a number beyond the
// int range, or a width of zero or less drops the whole placement.
TEST(ViewSettings, APlacementNeedsFourWholeNumbersAndASize) {
    const struct {
        const char* lines;
        bool placed;
    } cases[] = {
        {"Left=1\nTop=2\nWidth=3\nHeight=4\n", true},
        {"Left=1\nTop=2\nWidth=3\n", false},
        {"Left=1\nTop=2\nWidth=0\nHeight=4\n", false},
        {"Left=1\nTop=2\nWidth=-3\nHeight=4\n", false},
        {"Left=1x\nTop=2\nWidth=3\nHeight=4\n", false},
        {"Left=\nTop=2\nWidth=3\nHeight=4\n", false},
        {"Left=99999999999\nTop=2\nWidth=3\nHeight=4\n", false},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        writeBytes(dir.file("q.ini"), std::string("[View]\n") + c.lines);
        EXPECT_EQ(readView(PrivateProfile(dir.file("q.ini"))).placement.has_value(), c.placed) << c.lines;
    }
}

TEST(ViewSettings, NothingStoredMeansNoPlaceTheDefaultPortAndNoSort) {
    TempFolder dir;
    // A file that was never created reads as defaults without error.
    const StoredView view = readView(PrivateProfile(dir.file("none.ini")));
    EXPECT_FALSE(view.placement);
    EXPECT_EQ(view.outputPort, "");
    EXPECT_EQ(view.sortColumn, "");
    EXPECT_FALSE(view.sortDescending);
    EXPECT_EQ(view.language, i18n::Language::Chinese);
}

} // namespace
} // namespace merovin
