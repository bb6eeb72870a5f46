#include "SongWindowFixture.h"

#include "ui/window/DuplicatesDialog.h"

#include <QTimer>

namespace merovin {
namespace {

using test::SongWindowTest;

// Three copies of one song: one group, every file in the same identical set; the button leaves the
// first row alone and selects the others in the list and its view.
TEST_F(SongWindowTest, DuplicatesDialogShowsTheGroupAndSelectsTheCopies) {
    // One note, so that the files hold music.
    const std::string song("MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\0\x0C\0\x90\x3C\x40\x60\x80\x3C\0\0\xff\x2f\0", 34);
    for (const std::string& path : addSongs(3)) {
        test::writeBytes(path, song);
    }
    int groups = -1;
    QStringList names, marks;
    QString summary;
    // The search lets the event loop run between files: the check waits for the dialog.
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (window->duplicatesDialog() == nullptr) {
            return;
        }
        poll.stop();
        DuplicatesDialog& dialog = *window->duplicatesDialog();
        EXPECT_TRUE(dialog.isVisible());
        groups = dialog.groups().topLevelItemCount();
        const QTreeWidgetItem* group = dialog.groups().topLevelItem(0);
        for (int i = 0; group != nullptr && i < group->childCount(); ++i) {
            names << group->child(i)->text(0);
            marks << group->child(i)->text(1);
        }
        summary = dialog.summary().text();
        dialog.selectButton().click();
    });
    poll.start();
    window->action("FindDuplicates")->trigger();
    EXPECT_EQ(window->duplicatesDialog(), nullptr);
    EXPECT_EQ(groups, 1);
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("song0.mid"), QStringLiteral("song1.mid"), QStringLiteral("song2.mid")}));
    const QString identical = QString::fromUtf8("完全相同 A");
    EXPECT_EQ(marks, (QStringList{identical, identical, identical}));
    EXPECT_TRUE(summary.startsWith(QString::fromUtf8("比较了 3 个文件，找到 1 组相同乐曲的文件")))
        << summary.toStdString();
    const ListModel& list = window->form().model;
    EXPECT_FALSE(list.row(1).selected());
    EXPECT_TRUE(list.row(2).selected());
    EXPECT_TRUE(list.row(3).selected());
    EXPECT_EQ(window->table().selectionModel()->selectedRows().size(), 2);
    EXPECT_FALSE(window->form().work.Busy);
}

} // namespace
} // namespace merovin
