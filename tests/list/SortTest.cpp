/*
 * Tests column sorting by header clicks. A repeated click on one column flips its caption between
 * the △ and ▽ arrows, and a click on another column clears the old arrow. Rows are ordered by each
 * column's value, not its text: sizes and times sort numerically, with empty first and ties kept
 * in order both ways. Chinese titles sort in pinyin order before case-blind Latin, and keys that
 * are not UTF-8 sort by their decoded text. After a sort, CurrentRow and the highlighted row keep
 * their numbers while the rows move under them, and a click while busy does nothing.
 */
#include "ListFakes.h"

#include "list/CellValue.h"
#include "list/ListCommands.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

using testing::ListFixture;

class SortTest : public ::testing::Test, public ListFixture {
protected:
    ListCommands commands{context, "/program"};

    // A row whose title (GBK bytes), file size or time is text; the name and folder come from the key.
    void addRow(const std::string& key, std::string_view columnKey, const std::string& text) {
        // Only the title, size and time cells are written. An empty size writes nothing, so that
        // cell stays empty.
        const int index = model.addRow(key);
        if (columnKey == "title") {
            writeScanned(index, text);
        } else if (columnKey == "filesize" && !text.empty()) {
            writeScanned(index, "", std::stoll(text));
        } else if (columnKey == "time") {
            model.setTime(index, text);
        }
    }
    // Collects one column's cell texts for rows 1 to count, in displayed order.
    std::vector<std::string> column(std::string_view columnKey) const {
        std::vector<std::string> texts;
        for (int i = 1; i <= model.count(); ++i) {
            texts.push_back(cell(i, columnKey));
        }
        return texts;
    }
    std::string caption(std::string_view columnKey) const { return model.column(columnIndexOf(columnKey)).caption; }
    void click(std::string_view columnKey) { commands.sort.MusicTable_ColumnClick(columnIndexOf(columnKey)); }
};

TEST_F(SortTest, CaptionMarkersFollowTheClicks) {
    click("title");
    EXPECT_EQ(caption("title"), "标题 △");
    click("title");
    EXPECT_EQ(caption("title"), "标题 ▽");
    click("gm");
    EXPECT_EQ(caption("title"), "标题");
    EXPECT_EQ(caption("gm"), "GM △");
    // The gm column's first click gives order 0, matching its ascending arrow.
    EXPECT_EQ(commands.sort.sortOrder(), 0);
    EXPECT_FALSE(work.Busy);
}

// Unlike the other columns shown here, the file column sorts descending on its first click.
TEST_F(SortTest, FirstClickOnTheFileColumnSortsDescending) {
    addRow("/b.mid", "file", "");
    addRow("/a.mid", "file", "");
    addRow("/c.mid", "file", "");
    click("file");
    EXPECT_EQ(caption("file"), "文件 ▽");
    EXPECT_EQ(column("file"), (std::vector<std::string>{"c.mid", "b.mid", "a.mid"}));
}

// "/5" stays before "/6" in both directions. So descending is not the reverse of ascending, which
// would put "/6" first.
TEST_F(SortTest, SizesSortByValueEmptyFirstAndEqualValuesKeepTheirOrderBothWays) {
    for (const auto& [key, size] : {std::pair{"/1", "3"},
                                    {"/2", "105"},
                                    {"/3", ""},
                                    {"/4", "1022"},
                                    {"/5", "20"},
                                    {"/6", "20"},
                                    {"/7", "10471"}}) {
        addRow(key, "filesize", size);
    }
    click("filesize");
    EXPECT_EQ(column("filesize"), (std::vector<std::string>{"", "3", "20", "20", "105", "1022", "10471"}));
    EXPECT_EQ(keys(), (std::vector<std::string>{"/3", "/1", "/5", "/6", "/2", "/4", "/7"}));
    click("filesize");
    EXPECT_EQ(keys(), (std::vector<std::string>{"/7", "/4", "/2", "/5", "/6", "/1", "/3"}));
}

// "0:09:59" comes before "0:10:00", and "10:00:00" after "1:00:00". This holds only if the times
// are compared as seconds, not as text.
TEST_F(SortTest, TimesSortByTheirSeconds) {
    for (const auto& [key, time] :
         {std::pair{"/a", "0:10:00"}, {"/b", "0:09:59"}, {"/c", ""}, {"/d", "10:00:00"}, {"/e", "1:00:00"}}) {
        addRow(key, "time", time);
    }
    click("time");
    EXPECT_EQ(column("time"), (std::vector<std::string>{"", "0:09:59", "0:10:00", "1:00:00", "10:00:00"}));
}

// Only hours, two-digit minutes below 60 and seconds parse. For example, "1:02:03" gives 3600 +
// 120 + 3 = 3723. A sign, a fraction, a missing field or a one-digit minute give no value.
TEST(TimeText, OnlyHoursMinutesAndSecondsHaveAValue) {
    const struct {
        const char* text;
        std::optional<std::int64_t> seconds;
    } cases[] = {
        {"0:00:00", 0},
        {"1:02:03", 3723},
        {"12:00:00", 43200},
        {"", std::nullopt},
        {"1:2:03", std::nullopt},
        {"0:60:00", std::nullopt},
        {"a:00:00", std::nullopt},
        {"-1:00:00", std::nullopt},
        {"0:00:00.000", std::nullopt},
        {":00:00", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(secondsOfTimeText(c.text), c.seconds) << c.text;
    }
}

// The empty title sorts first, then the pinyin-ordered titles, then "Alpha" before "beta" despite
// the case.
TEST_F(SortTest, ChineseTitlesSortInPinyinOrderBeforeLatinWhoseCaseIsIgnored) {
    const char* const titles[] = {"\xD5\xC5\xC8\xFD",
                                  "\xB3\xC9\xB6\xBC",
                                  "\xB0\xA2\xC0\xEF",
                                  "\xB2\xA8\xC0\xCB",
                                  "beta",
                                  "Alpha",
                                  ""}; // 张三 成都 阿里 波浪 in GBK
    for (const char* title : titles) {
        addRow(std::string("/") + title + ".mid", "title", title);
    }
    click("title");
    EXPECT_EQ(column("title"), (std::vector<std::string>{"", "阿里", "波浪", "成都", "张三", "Alpha", "beta"}));
}

// The key added second comes first, because its decoded folder name sorts first.
TEST_F(SortTest, PathsThatAreNotUtf8SortByTheirDecodedText) {
    addRow("/m/\xD5\xC5/a.mid", "path", ""); // 张 in GBK
    addRow("/m/\xB0\xA2/a.mid", "path", ""); // 阿 in GBK
    click("path");
    EXPECT_EQ(keys(), (std::vector<std::string>{"/m/\xB0\xA2/a.mid", "/m/\xD5\xC5/a.mid"}));
}

// The rows swap, so "/a" moves to row 1, yet CurrentRow and the highlight stay at row 1.
TEST_F(SortTest, AfterSortingRowsMoveButKeysCurrentRowAndHighlightStay) {
    addRow("/b", "title", "b");
    addRow("/a", "title", "a");
    work.CurrentRow = 1;
    model.HighlightRow(1);
    click("title");
    EXPECT_EQ(model.findRow("/a"), 1);
    EXPECT_EQ(model.row(2).key(), "/b");
    EXPECT_EQ(work.CurrentRow, 1);
    EXPECT_EQ(model.highlightedRow(), 1);
}

// While busy, the click changes neither the caption nor the row order.
TEST_F(SortTest, ClickWhileBusyDoesNothing) {
    addRow("/b", "title", "b");
    addRow("/a", "title", "a");
    work.Busy = true;
    click("title");
    EXPECT_EQ(caption("title"), "标题");
    EXPECT_EQ(keys(), (std::vector<std::string>{"/b", "/a"}));
}

} // namespace
} // namespace merovin
