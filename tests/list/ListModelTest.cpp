/*
 * Checks the list model's column table and its key-to-row lookup through adding, renaming,
 * reordering and removal, plus what observers are told. Rows are 1-based and keys are compared as
 * raw bytes. A recording observer turns each notification into a short string, so whole event
 * sequences can be compared. The removal tests compare bulk removal with removing selected rows
 * one at a time from the end. They also fix the point where scattered runs stop being reported one
 * by one and the view is reset instead.
 */
#include "ListFakes.h"

#include "list/ListModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace merovin {
namespace {

// Inserts and removals are logged as a sign and a range: "+?7..7" before row 7 is inserted,
// "-2..3" after rows 2 to 3 are removed.
class RecordingObserver : public ListObserver {
public:
    void rowsAboutToBeInserted(int first, int last) override { log("+?", first, last); }
    void rowsInserted(int first, int last) override { log("+", first, last); }
    void rowsAboutToBeRemoved(int first, int last) override { log("-?", first, last); }
    void rowsRemoved(int first, int last) override { log("-", first, last); }
    void aboutToReset() override { events.push_back("reset?"); }
    void reset() override { events.push_back("reset"); }
    void reordered() override { events.push_back("reordered"); }
    void columnChanged(int column) override { events.push_back("column " + std::to_string(column)); }

    std::vector<std::string> events;

private:
    void log(const std::string& what, int first, int last) {
        events.push_back(what + std::to_string(first) + ".." + std::to_string(last));
    }
};

// Keys run from "/r1" to "/rN", so each key names the row's starting position.
ListModel modelWithRows(int rows) {
    ListModel model;
    for (int i = 1; i <= rows; ++i) {
        model.addRow("/r" + std::to_string(i));
    }
    return model;
}

std::vector<std::string> keysOf(const ListModel& model) {
    std::vector<std::string> keys;
    for (int i = 1; i <= model.count(); ++i) {
        keys.push_back(model.row(i).key());
    }
    return keys;
}

TEST(ListColumns, KeysCaptionsAndSlotsFollowTheTable) {
    ListModel model;
    EXPECT_EQ(model.column(1).caption, "文件");
    EXPECT_EQ(model.column(4).caption, "无定义");
    EXPECT_EQ(model.column(10).caption, "SC-88sng");
    EXPECT_EQ(model.column(18).definition.key, "attr");
    EXPECT_EQ(model.column(15).definition.alignment, Alignment::Right);
    EXPECT_EQ(model.column(5).definition.alignment, Alignment::Centre);
    for (int i = 1; i <= ColumnCount; ++i) {
        EXPECT_EQ(model.column(i).width, 45);
    }
    EXPECT_EQ(slotOf("file"), NoSlot);
    EXPECT_EQ(slotOf("path"), 1);
    EXPECT_EQ(slotOf("gm"), 4);
    EXPECT_EQ(slotOf("attr"), 17);
    EXPECT_EQ(columnIndexOf("tg300"), 14);
}

TEST(ListModel, RefusesASecondRowWithTheSameKeyBytes) {
    ListModel model;
    EXPECT_EQ(model.addRow("/a/B.mid"), 1);
    EXPECT_EQ(model.addRow("/a/B.mid"), 0);
    EXPECT_EQ(model.addRow("/a/b.mid"), 2); // keys differ by case: two files on Linux
    EXPECT_EQ(model.addRow("/a/\xB8\xE8.mid"), 3);
    EXPECT_EQ(model.count(), 3);
    EXPECT_EQ(model.findRow("/a/\xB8\xE8.mid"), 3);
    EXPECT_EQ(model.findRow("/a/x.mid"), 0);
}

TEST(ListModel, KeysFindTheirRowsAfterReorderAndRemoval) {
    ListModel model = modelWithRows(5);
    // reorder lists old positions in their new order: old row 5 comes first, and /r1 moves from
    // position 1 to position 3.
    model.reorder({5, 3, 1, 4, 2});
    EXPECT_EQ(keysOf(model), (std::vector<std::string>{"/r5", "/r3", "/r1", "/r4", "/r2"}));
    EXPECT_EQ(model.findRow("/r1"), 3);
    // Removing position 2 takes out /r3 and shifts /r4 up from 4 to 3, which both the lookup and
    // the row's own index must reflect.
    model.removeRow(2);
    EXPECT_EQ(model.findRow("/r3"), 0);
    EXPECT_EQ(model.findRow("/r4"), 3);
    EXPECT_EQ(model.row(3).index(), 3);
}

TEST(ListModel, SetKeyMovesTheLookupAndRefusesATakenKey) {
    ListModel model = modelWithRows(2);
    // A key already in use is refused, and the row keeps its old key.
    EXPECT_FALSE(model.setKey(1, "/r2"));
    EXPECT_EQ(model.row(1).key(), "/r1");
    EXPECT_TRUE(model.setKey(1, "/new"));
    EXPECT_EQ(model.findRow("/new"), 1);
    EXPECT_EQ(model.findRow("/r1"), 0);
    // After the rename the old key is free again, so it can be added as a new third row.
    EXPECT_EQ(model.addRow("/r1"), 3);
}

// The bulk removal must leave exactly what removing each selected row from the end leaves.
TEST(ListModel, RemoveSelectedMatchesTheWalkFromTheEnd) {
    // The cases cover no selection, each end alone, a contiguous run, every row, and alternating
    // rows.
    const std::vector<std::vector<int>> selections = {{},        {1},      {6}, {2, 3, 5}, {1, 2, 3, 4, 5, 6},
                                                      {1, 3, 5}, {2, 4, 6}};
    for (const auto& selection : selections) {
        ListModel bulk = modelWithRows(6);
        ListModel walked = modelWithRows(6);
        for (const int i : selection) {
            bulk.setSelected(i, true);
            walked.setSelected(i, true);
        }
        bulk.removeSelected(1, bulk.count());
        // Walking down from the last row keeps the indexes of rows not yet visited valid after
        // each removal.
        for (int i = walked.count(); i >= 1; --i) {
            if (walked.row(i).selected()) {
                walked.removeRow(i);
            }
        }
        EXPECT_EQ(keysOf(bulk), keysOf(walked));
        for (int i = 1; i <= bulk.count(); ++i) {
            // Every remaining key must still look up to its new position.
            EXPECT_EQ(bulk.findRow(bulk.row(i).key()), i);
        }
    }
}

TEST(ListModel, ManyScatteredRemovalsResetTheViewOnce) {
    ListModel model = modelWithRows(100);
    // Selecting every odd row makes fifty separate one-row runs, which is past the sixteen-run
    // limit.
    for (int i = 1; i <= 100; i += 2) {
        model.setSelected(i, true);
    }
    RecordingObserver observer;
    model.addObserver(&observer);
    model.removeSelected(1, 100);
    EXPECT_EQ(observer.events, (std::vector<std::string>{"reset?", "reset"}));
    EXPECT_EQ(model.count(), 50);
    // Only the even rows remain, so /r2 is row 1 and /r100 is row 50.
    EXPECT_EQ(model.findRow("/r2"), 1);
    EXPECT_EQ(model.findRow("/r100"), 50);
}

// Up to sixteen runs a view hears of each; from the seventeenth it is reset once.
TEST(ListModel, SixteenRunsAreHeardOneByOneAndSeventeenResetTheView) {
    for (const int runs : {16, 17, 18}) {
        ListModel model = modelWithRows(60);
        for (int run = 0; run < runs; ++run) {
            // Each run takes rows 3r+1 and 3r+2 and leaves row 3r+3 between runs, so runs never
            // merge; 16 runs give 32 events, one pair per run.
            model.setSelected(3 * run + 1, true);
            model.setSelected(3 * run + 2, true);
        }
        RecordingObserver observer;
        model.addObserver(&observer);
        model.removeSelected(1, model.count());
        const std::size_t expectedEvents = runs <= 16 ? 2 * static_cast<std::size_t>(runs) : 2;
        EXPECT_EQ(observer.events.size(), expectedEvents) << runs;
        EXPECT_EQ(model.count(), 60 - 2 * runs) << runs;
        // Rows 1 and 2 are always in the first run, so /r3 becomes row 1.
        EXPECT_EQ(model.findRow("/r3"), 1) << runs;
        EXPECT_EQ(model.findRow("/r60"), model.count()) << runs;
    }
}

TEST(ListModel, ObserverHearsInsertsAndRemovalRunsLastFirst) {
    ListModel model = modelWithRows(6);
    RecordingObserver observer;
    model.addObserver(&observer);
    model.addRow("/r7");
    // Rows 2 and 3 form one run and row 5 another. The later run is reported first, and the
    // two-row run comes as one range.
    for (const int i : {2, 3, 5}) {
        model.setSelected(i, true);
    }
    model.removeSelected(1, model.count());
    // A width change reports the index of the column.
    model.setWidth(3, 0);
    EXPECT_EQ(observer.events,
              (std::vector<std::string>{"+?7..7", "+7..7", "-?5..5", "-5..5", "-?2..3", "-2..3", "column 3"}));
}

TEST(ListModel, HighlightBelongsToThePosition) {
    ListModel model = modelWithRows(10);
    model.HighlightRow(3);
    // Reversing the ten rows leaves the highlight on position 3, not on the row that used to be
    // there.
    model.reorder({10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
    EXPECT_EQ(model.highlightedRow(), 3);
    // A negative row clears the highlight to 0.
    model.HighlightRow(-2);
    EXPECT_EQ(model.highlightedRow(), 0);
}

} // namespace
} // namespace merovin
