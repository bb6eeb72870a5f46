#include "list/ListModel.h"
#include "scan/ScanRecord.h"

#include <gtest/gtest.h>

#include <string>

namespace merovin {
namespace {

std::string cell(const ListModel& model, std::string_view key) {
    return model.row(1).cell(slotOf(key));
}

ScanRecord scanned(const std::string& path) {
    ScanRecord record;
    record.Path = path;
    record.TitleBytes = "  \xB8\xE8\xC7\xFA  "; // 歌曲 in GBK, with spaces
    record.MusicSize = 900;
    record.FileSize = 1000;
    record.Attributes = "只读";
    record.CodeCount = 1;
    record.Found[2] = true;
    return record;
}

// The row keeps the facts; the texts shown are made from them, and follow a new key.
TEST(RowCells, NameFolderAndTooltipFollowTheKey) {
    ListModel model;
    model.addRow("/music/old/a b.mid");
    EXPECT_EQ(model.row(1).text(), "a b.mid");
    EXPECT_EQ(cell(model, "path"), "/music/old/");
    ASSERT_TRUE(model.setKey(1, "/other/\xB8\xE8.mid"));
    EXPECT_EQ(model.row(1).text(), "\xB8\xE8.mid");
    EXPECT_EQ(model.row(1).tooltip(), "/other/\xB8\xE8.mid");
    EXPECT_EQ(cell(model, "path"), "/other/");
}

TEST(RowCells, TheTitleIsKeptAsBytesAndDecodedWhenShown) {
    ListModel model;
    model.writeScan(model.addRow("/m/a.mid"), scanned("/m/a.mid"));
    EXPECT_EQ(model.row(1).titleBytes(), "  \xB8\xE8\xC7\xFA  ");
    EXPECT_EQ(cell(model, "title"), "歌曲");
    EXPECT_EQ(model.foldedTitle(1), "歌曲");
}

// A later scan that finds no MIDI size, no attributes or no title leaves the earlier MIDI size
// and attributes but not the title; the file size is always the latest (a zero-byte file shows
// 0); an unscanned refresh keeps the marks under "未测".
TEST(RowCells, ARefreshKeepsWhatAnEarlierScanWroteWhereItHasNothing) {
    ListModel model;
    model.writeScan(model.addRow("/m/a.mid"), scanned("/m/a.mid"));
    model.setTime(1, "0:03:20");
    ScanRecord empty;
    empty.Path = "/m/a.mid";
    empty.NotMidi = true;
    model.writeScan(1, empty);
    EXPECT_EQ(cell(model, "title"), "");
    EXPECT_EQ(cell(model, "notdefined"), "★");
    EXPECT_EQ(cell(model, "gs"), "");
    EXPECT_EQ(cell(model, "musicsize"), "900");
    EXPECT_EQ(cell(model, "filesize"), "0");
    EXPECT_EQ(cell(model, "attr"), "只读");
    EXPECT_EQ(cell(model, "time"), "0:03:20");
    EXPECT_TRUE(model.row(1).notMidi());

    model.writeScan(1, scanned("/m/a.mid"));
    ScanRecord unscanned;
    unscanned.Path = "/m/a.mid";
    unscanned.CodeCount = -1;
    model.writeScan(1, unscanned);
    EXPECT_EQ(cell(model, "notdefined"), "未测");
    EXPECT_EQ(model.row(1).cellColour(slotOf("notdefined")), NotDefinedColour);
    EXPECT_EQ(cell(model, "gs"), "★");
    EXPECT_FALSE(model.row(1).notMidi()) << "unscanned rows are never marked";
}

TEST(RowCells, CellsNoScanWroteAreEmptyAndUncoloured) {
    ListModel model;
    model.addRow("/m/a.mid");
    for (int slot = 2; slot <= CellSlotCount; ++slot) {
        EXPECT_EQ(model.row(1).cell(slot), "") << slot;
        EXPECT_FALSE(model.row(1).cellColour(slot).set) << slot;
    }
    EXPECT_EQ(model.row(1).cell(customCodeSlot(3)), "");
    EXPECT_FALSE(model.row(1).notMidi());
}

} // namespace
} // namespace merovin
