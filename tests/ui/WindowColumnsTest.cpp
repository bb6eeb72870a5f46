/*
 * Checks the list's column widths after load. A column with no stored width is fitted to its
 * caption with either sort marker and to a typical value. A stored width is used unchanged, and a
 * stored 0 hides the column.
 */
#include "WindowFixture.h"

#include <QFontMetrics>

#include <algorithm>

namespace merovin {
namespace {

using test::WindowTest;
using test::writeBytes;

class WindowColumns : public WindowTest {
protected:
    // The narrowest width that shows every one of texts whole in the list's font, with the padding.
    static int widthFor(MainWindow& window, std::initializer_list<const char*> texts) {
        // Measures in the table's own font, so the result matches the width the window gives a
        // column.
        const QFontMetrics metrics = window.table().fontMetrics();
        int widest = 0;
        for (const char* text : texts)
            widest = std::max(widest, metrics.horizontalAdvance(QString::fromUtf8(text)));
        // Adds 12 pixels of padding to the widest text, so a text 60 wide gives 72.
        return widest + 12;
    }
};

TEST_F(WindowColumns, OnTheFirstRunCaptionsWithTheirMarkerAndTypicalValuesShowWhole) {
    auto window = makeWindow();
    window->load();
    const QTreeView& table = window->table();
    const struct {
        int column;
        std::initializer_list<const char*> texts;
    } cases[] = {
        {1, {"文件 △", "文件 ▽", "abcdefghijklmnopqrst"}},
        {3, {"标题 ▽", "abcdefghijklmnopqrst"}},
        {4, {"无定义 △", "无定义 ▽", "★"}},
        {5, {"GM △", "GM ▽", "★"}},
        {10, {"SC-88sng △", "SC-88sng ▽", "★"}},
        {15, {"时长 △", "时长 ▽", "0:00:00"}},
        {16, {"有效体积 △", "有效体积 ▽", "9999999"}},
        {17, {"文件体积 △", "文件体积 ▽", "9999999"}},
        {18, {"属性 △", "属性 ▽", "只读"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(table.columnWidth(c.column - 1), widthFor(*window, c.texts)) << c.column;
    // View column 16 must be wide enough for a five-digit value as well as for 1022.
    EXPECT_GE(table.columnWidth(16), widthFor(*window, {"1022", "10471"})) << "sizes are not cut to 1022…";
}

TEST_F(WindowColumns, AStoredWidthIsUsedAsItStandsAndOnlyMissingOnesAreFitted) {
    // Settings keys count columns from 1, so col2 is view column 1, col5 is column 4 and col16 is
    // column 15.
    writeBytes(settingsPath(), "[Cols]\ncol2=0\ncol5=45\ncol16=7\n");
    auto window = makeWindow();
    window->load();
    const QTreeView& table = window->table();
    EXPECT_TRUE(table.isColumnHidden(1)) << "0 hides the column";
    EXPECT_EQ(table.columnWidth(4), 45);
    EXPECT_EQ(table.columnWidth(15), 7);
    EXPECT_EQ(table.columnWidth(0), widthFor(*window, {"文件 △", "文件 ▽", "abcdefghijklmnopqrst"}));
    // Column 17 has no stored width and is fitted just as on a first run.
    EXPECT_EQ(table.columnWidth(16), widthFor(*window, {"文件体积 △", "文件体积 ▽", "9999999"}));
}

} // namespace
} // namespace merovin
