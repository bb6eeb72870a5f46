/*
 * Checks that ListTableModel, a Qt item model over a ListModel, follows the list through
 * additions, scan results, reordering, removals and clearing. Per column it shows names, folders,
 * decoded titles, found marks and colours. QAbstractItemModelTester in fatal mode aborts the test
 * on any signal or index that breaks Qt's model rules during these changes.
 */
#include "WindowFixture.h"

#include "ui/window/ListTableModel.h"

#include <QAbstractItemModelTester>

namespace merovin {
namespace {

TEST(ListTableModel, FollowsTheListThroughEveryKindOfChange) {
    test::application();
    ListModel list;
    ListTableModel model(list);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    for (const char* key : {"/m/b.mid", "/m/a.mid", "/m/c.mid"})
        list.addRow(key);
    EXPECT_EQ(model.rowCount(), 3);
    ScanRecord record;
    record.Path = "/m/b.mid";
    record.TitleBytes = "\xB1\xEA\xCC\xE2\xD2\xBB"; // 标题一 in GBK
    record.CodeCount = 1;
    record.Found[0] = true;
    // ListModel counts rows from 1 while the model counts them from 0, so list row 1 is model row
    // 0. Found[0] appears as the star in column 4.
    list.writeScan(1, record);
    EXPECT_EQ(model.index(0, 0).data().toString(), QStringLiteral("b.mid"));
    EXPECT_EQ(model.index(0, 1).data().toString(), QStringLiteral("/m/"));
    EXPECT_EQ(model.index(0, 2).data().toString(), QString::fromUtf8("标题一"));
    EXPECT_EQ(model.index(0, 4).data().toString(), QString::fromUtf8("★"));
    EXPECT_EQ(model.index(0, 4).data(Qt::ForegroundRole).value<QColor>(), QColor(188, 88, 8));
    EXPECT_EQ(model.index(0, 3).data(Qt::ForegroundRole).value<QColor>(), QColor(8, 88, 188));
    // Only some columns carry a foreground colour; the folder column returns an invalid variant.
    EXPECT_FALSE(model.index(0, 1).data(Qt::ForegroundRole).isValid());
    EXPECT_EQ(model.index(0, 7).data().toString(), QString());
    EXPECT_EQ(model.index(0, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("/m/b.mid"));
    EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
    // reorder takes the old row numbers in their new order, so {2, 1, 3} brings a.mid to the top.
    list.reorder({2, 1, 3});
    EXPECT_EQ(model.index(0, 0).data().toString(), QStringLiteral("a.mid"));
    list.setSelected(1, true);
    list.setSelected(3, true);
    // With rows 1 and 3 selected, removeSelected(1, 3) leaves a single row.
    list.removeSelected(1, 3);
    EXPECT_EQ(model.rowCount(), 1);
    list.clear();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(ListTableModel, PathsThatAreNotUtf8AreShownDecoded) {
    test::application();
    ListModel list;
    ListTableModel model(list);
    const std::string gbk = "/m/\xc4\xe3\xba\xc3.mid"; // 你好 in GBK
    list.addRow(gbk);
    // The file name column shows the GBK bytes decoded instead of showing replacement characters.
    EXPECT_EQ(model.index(0, 0).data().toString(), QString::fromUtf8("你好.mid"));
}

} // namespace
} // namespace merovin
