/*
 * Tests how the sort arrow in a column caption responds to later row changes. Files written to a
 * temporary folder are added through the adder, then sorted with sortBy, and the caption is
 * checked. Appending a new row drops the arrow but keeps the chosen sort. Refreshing an existing
 * file or removing a row keeps the arrow.
 */
#include "ListFakes.h"

#include "list/ListCommands.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

using testing::ListFixture;
using testing::midiBytes;
using testing::TempFolder;

class SortMarkerTest : public ::testing::Test, public ListFixture {
protected:
    TempFolder folder;
    ListCommands commands{context, "/program"};

    // Writes a MIDI file and adds it with false as the second argument, unlike the refresh with
    // true below. The path is returned so it can be added again.
    std::string add(const std::string& name) {
        const std::string path = folder.write(name, midiBytes(name));
        commands.adder.AddFileToList(path, false);
        return path;
    }
    std::string caption(std::string_view key) const { return model.column(columnIndexOf(key)).caption; }
};

TEST_F(SortMarkerTest, ARowAppendedAfterASortIsAddedAtTheEndAndTheMarkerGoes) {
    add("b.mid");
    add("c.mid");
    commands.sort.sortBy(columnIndexOf("file"), false);
    ASSERT_EQ(caption("file"), "文件 △");
    add("a.mid");
    EXPECT_EQ(caption("file"), "文件") << "the arrow never claims an order the list lost";
    EXPECT_EQ(model.row(3).text(), "a.mid") << "appended, not sorted in";
    EXPECT_TRUE(commands.sort.sorted()) << "the chosen sort is still the user's";
}

TEST_F(SortMarkerTest, RefreshingRowsThatAreThereKeepsTheMarker) {
    const std::string b = add("b.mid");
    add("c.mid");
    commands.sort.sortBy(columnIndexOf("file"), true);
    commands.adder.AddFileToList(b, true);
    EXPECT_EQ(caption("file"), "文件 ▽");
    model.removeRow(1);
    EXPECT_EQ(caption("file"), "文件 ▽") << "removing rows keeps the order";
}

TEST_F(SortMarkerTest, SortByGivesTheOrderAskedAndClicksToggleFromThere) {
    add("b.mid");
    add("a.mid");
    add("c.mid");
    EXPECT_FALSE(commands.sort.sorted());
    commands.sort.sortBy(columnIndexOf("path"), true);
    // sortColumn is one less than the column index the captions use.
    EXPECT_EQ(commands.sort.sortColumn(), columnIndexOf("path") - 1);
    EXPECT_EQ(commands.sort.sortOrder(), 1);
    EXPECT_EQ(caption("path"), "路径 ▽");
    commands.sort.sortBy(columnIndexOf("file"), true);
    EXPECT_EQ(caption("path"), "路径");
    EXPECT_EQ(model.row(1).text(), "c.mid");
    // A click on the column sorted descending toggles it to ascending, which puts "a.mid" first.
    commands.sort.MusicTable_ColumnClick(columnIndexOf("file"));
    EXPECT_EQ(caption("file"), "文件 △");
    EXPECT_EQ(model.row(1).text(), "a.mid");
    // While busy, sortBy changes neither the caption nor the order.
    work.Busy = true;
    commands.sort.sortBy(columnIndexOf("file"), true);
    EXPECT_EQ(caption("file"), "文件 △") << "refused while busy";
}

} // namespace
} // namespace merovin
