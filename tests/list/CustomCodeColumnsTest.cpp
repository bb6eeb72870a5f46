/*
 * Checks custom codes as extra list columns. model.addCustomCode appends a centred column after
 * attr, named and captioned by the code, and sends observers an aboutToReset/reset pair.
 * removeCustomCode drops the column and its cells and moves later codes left. A scan through
 * FileAdder marks each code column for a file that holds that code's bytes. A profile file carries
 * the codes and their widths into a new fixture that acts as the next run.
 */
#include "ListFakes.h"

#include "codes/CodeProfile.h"
#include "codes/CustomCode.h"
#include "list/AddOptions.h"
#include "list/FileAdder.h"
#include "list/SortCommand.h"
#include "platform/settings/PrivateProfile.h"
#include "platform/settings/StoredSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace merovin {
namespace {

using testing::ListFixture;
using testing::midiBytes;
using testing::TempFolder;

using namespace std::string_literals;

// The s suffix keeps the embedded 0x00 bytes; GmOn has none, so plain construction is enough.
const std::string GsReset7F = "\xF0\x0A\x41\x7F\x42\x12\x40\x00\x7F\x00\x41\xF7"s;
const std::string GmOn = "\xF0\x05\x7E\x7F\x09\x01\xF7";
constexpr CellColour CodeColour = CellColour::rgb(188, 88, 8);

// Runs the pattern through checkCustomCode and fails the current test on a rejection, returning a
// default CustomCode so the caller still gets a value.
CustomCode code(const std::string& name, const std::string& pattern) {
    auto checked = checkCustomCode(name, pattern, {});
    EXPECT_TRUE(checked.code) << name << ": " << checked.error;
    return checked.code.value_or(CustomCode{});
}

const CustomCode Gs7F = code("GS 7F", "F0 0A 41 7F 42 12 40 00 7F 00 41 F7");
const CustomCode Gm = code("GM 开", "F0 05 7E 7F 09 01 F7");

// Records the reset notifications, so a test can see that a column change sends aboutToReset then
// reset and a refused change sends neither.
class ResetObserver : public ListObserver {
public:
    void aboutToReset() override { events.push_back("reset?"); }
    void reset() override { events.push_back("reset"); }
    std::vector<std::string> events;
};

class CustomCodeColumns : public ::testing::Test, public ListFixture {
protected:
    // Reads the cell of the code at index code (0-based, in the order added) from the given
    // 1-based row.
    std::string mark(int row, std::size_t code) const { return model.row(row).cell(customCodeSlot(code)); }

    AddOptions options;
    FileAdder adder{context, options};
    TempFolder folder;
};

TEST_F(CustomCodeColumns, EachCodeIsACentredColumnAfterAttr) {
    ResetObserver observer;
    model.addObserver(&observer);
    ASSERT_TRUE(model.addCustomCode(Gs7F));
    EXPECT_EQ(observer.events, (std::vector<std::string>{"reset?", "reset"}));
    for (int n = 1; n <= 20; ++n) {
        // Twenty more codes share one pattern under different names, so only names have to be
        // unique.
        ASSERT_TRUE(model.addCustomCode(code("c" + std::to_string(n), "F0 05 7E 7F 09 01 F7")));
    }
    // The ColumnCount built-in columns end with attr, followed by the 21 code columns.
    ASSERT_EQ(model.columnCount(), ColumnCount + 21);
    EXPECT_EQ(model.column(ColumnCount).definition.key, "attr");
    const auto& first = model.column(ColumnCount + 1);
    EXPECT_EQ(first.definition.key, "GS 7F");
    EXPECT_EQ(first.definition.caption, "GS 7F");
    EXPECT_EQ(first.caption, "GS 7F");
    EXPECT_EQ(first.definition.alignment, Alignment::Centre);
    EXPECT_EQ(first.width, DefaultColumnWidth);
    EXPECT_EQ(model.column(ColumnCount + 21).definition.key, "c20");
    model.removeObserver(&observer);
}

TEST_F(CustomCodeColumns, ANameThatIsTakenAddsNoColumn) {
    ASSERT_TRUE(model.addCustomCode(Gs7F));
    ResetObserver observer;
    model.addObserver(&observer);
    // Refused names include a case variant of an existing code, names that clash with built-in
    // columns (文件 is the file column's caption, as the sort test shows) and the empty name.
    for (const char* name : {"gs 7f", "GS", "sc-88SNG", "attr", "文件", ""}) {
        auto taken = Gm;
        taken.name = name;
        EXPECT_FALSE(model.addCustomCode(taken)) << name;
    }
    EXPECT_EQ(model.columnCount(), ColumnCount + 1);
    EXPECT_TRUE(observer.events.empty());
    model.removeObserver(&observer);
}

TEST_F(CustomCodeColumns, AddingAFileWritesTheMarksInTheCodeColour) {
    model.addCustomCode(Gs7F);
    model.addCustomCode(Gm);
    const std::string gs7f = folder.write("gs7f.mid", midiBytes("A", GsReset7F));
    const std::string gm = folder.write("gm.mid", midiBytes("B", GmOn));
    adder.AddFileToList(gs7f, true);
    adder.AddFileToList(gm, true);
    // Row 1's file holds only the GS 7F bytes, so it is marked under code 0 and not under code 1.
    EXPECT_EQ(mark(1, 0), "★");
    EXPECT_EQ(mark(1, 1), "");
    EXPECT_EQ(cell(1, "notdefined"), "★"); // a custom code is none of the ten
    EXPECT_EQ(mark(2, 0), "");
    EXPECT_EQ(mark(2, 1), "★");
    EXPECT_EQ(cell(2, "gm"), "★");
    for (std::size_t code : {0u, 1u}) {
        EXPECT_EQ(model.row(1).cellColour(customCodeSlot(code)), CodeColour);
    }
}

// Without a scan a new row's marks are blank and the cell has no colour set.
TEST_F(CustomCodeColumns, AddingWithoutAScanKeepsTheMarksOfTheLastScan) {
    model.addCustomCode(Gs7F);
    const std::string path = folder.write("gs7f.mid", midiBytes("A", GsReset7F));
    adder.AddFileToList(path, false);
    EXPECT_EQ(mark(1, 0), "");
    EXPECT_FALSE(model.row(1).cellColour(customCodeSlot(0)).set);
    adder.AddFileToList(path, true);
    // An unscanned refresh after a scan keeps the scan's marks while the row reads 未测 again.
    adder.AddFileToList(path, false);
    EXPECT_EQ(cell(1, "notdefined"), "未测");
    EXPECT_EQ(mark(1, 0), "★");
}

TEST_F(CustomCodeColumns, RemovingACodeTakesItsCellsAndMovesLaterCodesLeft) {
    model.addCustomCode(Gs7F);
    model.addCustomCode(Gm);
    adder.AddFileToList(folder.write("both.mid", midiBytes("A", GsReset7F + GmOn)), true);
    adder.AddFileToList(folder.write("gm.mid", midiBytes("B", GmOn)), true);
    // Gives the GM column a width of 90 so that its move left after the removal can be seen to
    // carry the width with it.
    model.setWidth(ColumnCount + 2, 90);
    ResetObserver observer;
    model.addObserver(&observer);
    // An unknown name returns false and sends no notification.
    EXPECT_FALSE(model.removeCustomCode("nothing"));
    EXPECT_TRUE(observer.events.empty());
    ASSERT_TRUE(model.removeCustomCode("GS 7F"));
    EXPECT_EQ(observer.events, (std::vector<std::string>{"reset?", "reset"}));
    ASSERT_EQ(model.columnCount(), ColumnCount + 1);
    EXPECT_EQ(model.column(ColumnCount + 1).definition.key, "GM 开");
    EXPECT_EQ(model.column(ColumnCount + 1).width, 90);
    ASSERT_EQ(model.customCodes().size(), 1u);
    EXPECT_EQ(model.customCodes()[0].name, "GM 开");
    EXPECT_EQ(mark(1, 0), "★");
    EXPECT_EQ(mark(2, 0), "★");
    EXPECT_EQ(mark(1, 1), ""); // the old second column's cells are gone
    EXPECT_EQ(cell(1, "gm"), "★");
    model.removeObserver(&observer);
}

TEST_F(CustomCodeColumns, ACodeColumnSortsAndItsRemovalLeavesSortingWorking) {
    model.addCustomCode(Gs7F);
    adder.AddFileToList(folder.write("a.mid", midiBytes("A", GmOn)), true);
    adder.AddFileToList(folder.write("b.mid", midiBytes("B", GsReset7F)), true);
    SortCommand sort(context);
    // After the second click, b.mid, the only file marked under GS 7F, is on top and the caption
    // carries ▽.
    sort.MusicTable_ColumnClick(ColumnCount + 1);
    sort.MusicTable_ColumnClick(ColumnCount + 1);
    EXPECT_EQ(cell(1, "file"), "b.mid");
    EXPECT_EQ(model.column(ColumnCount + 1).caption, "GS 7F ▽");
    model.removeCustomCode("GS 7F");
    // Once the sorted column is gone, clicking column 1 still sorts, ascending with △, so no stale
    // sort column is left behind.
    sort.MusicTable_ColumnClick(1);
    EXPECT_EQ(cell(1, "file"), "a.mid");
    EXPECT_EQ(model.column(1).caption, "文件 △");
}

// The settings file carries the codes and their widths (col19 on) from one run to the next.
TEST_F(CustomCodeColumns, ACodeColumnAndItsMarksComeBackAfterARestart) {
    const PrivateProfile profile(folder.path() + "Quillet.ini");
    model.addCustomCode(Gm);
    model.addCustomCode(Gs7F);
    model.setWidth(ColumnCount + 2, 77);
    // Widths go from the model's 1-based columns into a 0-based vector, in the form writeSettings
    // stores them.
    SettingsSnapshot snapshot;
    for (int n = 1; n <= model.columnCount(); ++n) {
        snapshot.columnWidths.push_back(model.column(n).width);
    }
    ASSERT_TRUE(writeProfileCodes(profile, model.customCodes()));
    writeSettings(profile, snapshot);

    // A fresh fixture stands for the next run. Codes are re-added in stored order before widths
    // are read, so readColumnWidths can ask for the full column count.
    ListFixture restarted;
    for (const CustomCode& stored : readProfileCodes(profile)) {
        ASSERT_TRUE(restarted.model.addCustomCode(stored));
    }
    const auto widths = readColumnWidths(profile, static_cast<std::size_t>(restarted.model.columnCount()));
    for (int n = 1; n <= restarted.model.columnCount(); ++n) {
        restarted.model.setWidth(n, widths[static_cast<std::size_t>(n - 1)].value());
    }
    FileAdder restartedAdder(restarted.context, options);
    restartedAdder.AddFileToList(folder.write("gs7f.mid", midiBytes("A", GsReset7F)), true);

    // GS 7F was added second, so it comes back at ColumnCount + 2, in slot 1 and at width 77,
    // while GM keeps the default width.
    ASSERT_EQ(restarted.model.columnCount(), ColumnCount + 2);
    EXPECT_EQ(restarted.model.column(ColumnCount + 2).caption, "GS 7F");
    EXPECT_EQ(restarted.model.column(ColumnCount + 2).width, 77);
    EXPECT_EQ(restarted.model.column(ColumnCount + 1).width, DefaultColumnWidth);
    EXPECT_EQ(restarted.model.row(1).cell(customCodeSlot(1)), "★");
    EXPECT_EQ(restarted.model.row(1).cell(customCodeSlot(0)), "");
    EXPECT_EQ(restarted.model.row(1).cellColour(customCodeSlot(1)), CodeColour);
}

} // namespace
} // namespace merovin
