/*
 * Calls FileAdder::AddFileToList directly on files in a temp folder and checks the row it writes:
 * key and tooltip, file and path cells, title, the ten code columns, sizes and cell colours. The
 * scan flag decides whether the contents are read, and an unscanned call keeps the code marks from
 * an earlier scan. A path already listed is updated in place. A file that is gone or hidden leaves
 * no row but is still counted.
 */
#include "ListFakes.h"

#include "list/AddOptions.h"
#include "list/FileAdder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace merovin {
namespace {

using testing::ListFixture;
using testing::midiBytes;
using testing::TempFolder;

// Ten messages run together into one event stream, which a scan is expected to match against every
// key in CodeKeys.
constexpr char AllTenCodesBytes[] = "\xF0\x05\x7E\x7F\x09\x01\xF7"
                                    "\xF0\x05\x7E\x7F\x09\x03\xF7"
                                    "\xF0\x0A\x41\x10\x42\x12\x40\x00\x7F\x00\x41\xF7"
                                    "\xF0\x08\x43\x1A\x4C\x00\x00\x7E\x00\xF7"
                                    "\xF0\x09\x00\x20\x63\x00\x00\x00\x00\x7F\xF7"
                                    "\xF0\x0A\x41\x10\x42\x12\x00\x00\x7F\x00\x01\xF7"
                                    "\xF0\x0A\x41\x10\x42\x12\x00\x00\x7F\x01\x00\xF7"
                                    "\xF0\x0C\x41\x10\x00\x48\x12\x00\x00\x00\x00\x00\x00\xF7"
                                    "\xF0\x08\x43\x10\x55\x00\x00\x0B\x00\xF7"
                                    "\xF0\x06\x43\x71\x7E\x09\x01\xF7";
// Built with an explicit length because the bytes contain 0x00, which would end a C string early;
// the minus one drops the terminator.
const std::string AllTenCodes(AllTenCodesBytes, sizeof AllTenCodesBytes - 1);
const char* const CodeKeys[] = {"gm", "gm2", "gs", "xg", "cme", "sc88s", "sc88d", "native", "tt1", "tg300"};

class AddFileToListTest : public ::testing::Test, public ListFixture {
protected:
    AddOptions options;
    FileAdder adder{context, options};
    TempFolder folder;
};

TEST_F(AddFileToListTest, ScannedMidiFileFillsEveryCellByKey) {
    // The surrounding spaces in the title are trimmed when the cell is filled.
    const std::string path = folder.write("songs/all.mid", midiBytes("  Ten codes ", AllTenCodes));
    adder.AddFileToList(path, true);
    ASSERT_EQ(model.count(), 1);
    EXPECT_EQ(model.row(1).key(), path);
    EXPECT_EQ(model.row(1).tooltip(), path);
    EXPECT_EQ(cell(1, "file"), "all.mid");
    EXPECT_EQ(cell(1, "path"), folder.path() + "songs/");
    EXPECT_EQ(cell(1, "title"), "Ten codes");
    EXPECT_EQ(cell(1, "notdefined"), "");
    // The notdefined cell stays empty when codes are found, yet it is still coloured.
    EXPECT_EQ(model.row(1).cellColour(slotOf("notdefined")), CellColour::rgb(8, 88, 188));
    for (const char* key : CodeKeys) {
        EXPECT_EQ(cell(1, key), "★") << key;
        EXPECT_EQ(model.row(1).cellColour(slotOf(key)), CellColour::rgb(188, 88, 8)) << key;
    }
    // For this file the music size and the file size are both the byte count on disk.
    const std::string size = std::to_string(std::filesystem::file_size(path));
    EXPECT_EQ(cell(1, "musicsize"), size);
    EXPECT_EQ(cell(1, "filesize"), size);
    EXPECT_EQ(cell(1, "time"), "");
}

TEST_F(AddFileToListTest, NotMidiGetsTheNoCodeMarkAndOnlyItsFileSize) {
    // The 30 bytes of text are not MIDI, so only the file size is filled in.
    const std::string path = folder.write("fake.mid", "this is not a MIDI file at all");
    adder.AddFileToList(path, true);
    EXPECT_EQ(cell(1, "notdefined"), "★");
    EXPECT_EQ(cell(1, "gm"), "");
    EXPECT_EQ(cell(1, "musicsize"), "");
    EXPECT_EQ(cell(1, "filesize"), "30");
}

TEST_F(AddFileToListTest, UnscannedRefreshKeepsTheEarlierScanButClearsTheTitle) {
    const std::string path = folder.write("a.mid", midiBytes("Song", AllTenCodes));
    adder.AddFileToList(path, true);
    // The second, unscanned call marks the row 未测 and clears the title, while the gm mark from the
    // first scan stays.
    adder.AddFileToList(path, false);
    ASSERT_EQ(model.count(), 1);
    EXPECT_EQ(cell(1, "notdefined"), "未测");
    EXPECT_EQ(cell(1, "title"), "");
    EXPECT_EQ(cell(1, "gm"), "★");
    EXPECT_FALSE(cell(1, "filesize").empty());
}

TEST_F(AddFileToListTest, SamePathTwiceKeepsOneRowInItsPlaceAndCountsTwice) {
    const std::string a = folder.write("a.mid", midiBytes("First"));
    const std::string b = folder.write("b.mid", midiBytes("B"));
    // After BeginWork, three calls count three in ProcessedCount and TipNow, while TipTotal
    // reports the two rows.
    work.BeginWork();
    adder.AddFileToList(a, false);
    adder.AddFileToList(b, false);
    std::filesystem::remove(a);
    // Rewriting a.mid with a new title shows that the rescan updates row 1 in place rather than
    // appending.
    folder.write("a.mid", midiBytes("Second"));
    adder.AddFileToList(a, true);
    EXPECT_EQ(keys(), (std::vector<std::string>{a, b}));
    EXPECT_EQ(cell(1, "title"), "Second");
    EXPECT_EQ(work.ProcessedCount, 3);
    EXPECT_EQ(adder.TipNow(), "3");
    EXPECT_EQ(adder.TipTotal(), "2");
    EXPECT_EQ(yield.calls, 3);
}

TEST_F(AddFileToListTest, MissingOrHiddenFileLeavesNoRowButStillCounts) {
    const std::string hidden = folder.write(".hidden.mid", midiBytes("H"));
    // Neither the missing path nor the dot-named file gets a row, but both count in TipNow.
    adder.AddFileToList(folder.path() + "missing.mid", true);
    adder.AddFileToList(hidden, true);
    EXPECT_EQ(model.count(), 0);
    EXPECT_EQ(adder.TipNow(), "2");
    EXPECT_EQ(adder.TipTotal(), "0");
}

TEST_F(AddFileToListTest, VanishedFileDropsItsExistingRow) {
    const std::string a = folder.write("a.mid", midiBytes("A"));
    const std::string b = folder.write("b.mid", midiBytes("B"));
    adder.AddFileToList(a, false);
    adder.AddFileToList(b, false);
    std::filesystem::remove(a);
    // The scan finds a.mid gone and drops its row, leaving only b.
    adder.AddFileToList(a, true);
    EXPECT_EQ(keys(), (std::vector<std::string>{b}));
}

TEST_F(AddFileToListTest, NameThatIsNotUtf8KeepsItsExactBytes) {
    // A two-byte name that is not valid UTF-8 must reach the key and the file cell unchanged.
    const std::string path = folder.write("\xB8\xE8.mid", midiBytes("gbk"));
    adder.AddFileToList(path, true);
    ASSERT_EQ(model.count(), 1);
    EXPECT_EQ(model.row(1).key(), path);
    EXPECT_EQ(cell(1, "file"), "\xB8\xE8.mid");
}

} // namespace
} // namespace merovin
