/*
 * Checks drag and drop on the song list in both directions. Dropped local files and folders must
 * be added the way the add commands add them, with one message for names that could not be added.
 * Remote URLs, plain text and move-only drops are refused. Rows dragged out become a text/uri-list
 * of their files, offered as a copy.
 */
#include "WindowFixture.h"

#include "platform/qt/FileUrls.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>

#include <filesystem>

namespace merovin {
namespace {

using test::WindowTest;
using test::writeBytes;

// The fixture adds two helpers: one that plays a drop as a file manager would, and one that builds
// URL data from paths.
class WindowDragDropTest : public WindowTest {
protected:
    // Drops data on the list as a file manager would, offering what it offers; true if taken.
    bool drop(MainWindow& window, const QMimeData& data, Qt::DropActions offered) {
        // Events go to the viewport, not the table, because the viewport is the widget that takes
        // drag and drop events in an item view.
        QWidget* target = window.table().viewport();
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        QDragEnterEvent enter(at.toPoint(), offered, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        // A refused enter ends the drop at once, as a real drag would; no drop event follows.
        if (!enter.isAccepted())
            return false;
        EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
        QDropEvent dropped(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &dropped);
        // Whatever actions the source offers, the list must answer with a copy, so a move never
        // deletes the original files.
        EXPECT_EQ(dropped.dropAction(), Qt::CopyAction) << "the files stay where they are";
        QCoreApplication::processEvents();
        return dropped.isAccepted();
    }
    // Each path becomes a file URL through fileUrl, so names whose bytes are not UTF-8 still make
    // a usable URL.
    static std::unique_ptr<QMimeData> urls(const std::vector<std::string>& paths) {
        QList<QUrl> list;
        for (const std::string& path : paths)
            list.append(fileUrl(path));
        auto data = std::make_unique<QMimeData>();
        data->setUrls(list);
        return data;
    }
};

TEST_F(WindowDragDropTest, DroppedFilesAndFoldersAreAddedAsTheAddCommandsAddThem) {
    const std::string single = song("one/single.mid");
    // The bytes of this name are not UTF-8, which checks that such a name survives the trip
    // through a URL and back.
    const std::string gbk = song("one/\xc4\xe3\xba\xc3.mid"); // not UTF-8
    const std::string a = song("songs/a.mid");
    song("songs/sub/deeper.mid");
    writeBytes(home.file("notes.txt"), "not a song");
    auto window = makeWindow();
    window->load();
    const auto data = urls({single, home.file("songs"), home.file("notes.txt"), gbk});
    EXPECT_TRUE(drop(*window, *data, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction));
    // Rows keep the order of the drop: the single file, then the folder's song in the folder's
    // place, then the last file. The text file adds no row.
    EXPECT_EQ(rowKeys(*window), (std::vector<std::string>{single, a, gbk}))
        << "the folder walked without its sub-folder, as the option stands";
    EXPECT_FALSE(window->form().work.Busy);
    // The text file is the one name counted in the single summary message.
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"有 1 个名字不是MIDI文件或文件夹，或已不存在，未添加"});
    EXPECT_EQ(window->bottom().TipTotal->text(), QStringLiteral("3"));
}

TEST_F(WindowDragDropTest, DropsWithoutLocalFilesOrWithoutCopyAreRefused) {
    const std::string single = song("single.mid");
    auto window = makeWindow();
    window->load();
    QMimeData remote;
    // A non-local URL gives no local file, so even a copy offer is refused.
    remote.setUrls({QUrl(QStringLiteral("http://example.org/a.mid"))});
    QMimeData text;
    text.setText(QString::fromStdString(single));
    EXPECT_FALSE(drop(*window, remote, Qt::CopyAction));
    EXPECT_FALSE(drop(*window, text, Qt::CopyAction));
    // Offering only Move is refused although the file is a real song, and no row is added.
    EXPECT_FALSE(drop(*window, *urls({single}), Qt::MoveAction)) << "only a copy is taken";
    EXPECT_EQ(window->form().model.count(), 0);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(WindowDragDropTest, RowsAreDraggedOutAsCopiesOfTheirFiles) {
    const std::string first = song("a/first.mid");
    const std::string gbk = song("a/\xc4\xe3\xba\xc3.mid");
    const std::string third = song("a/third.mid");
    auto window = makeWindow();
    window->load();
    window->openPaths({first, gbk, third});
    ASSERT_EQ(window->form().model.count(), 3);
    ListModel& list = window->form().model;
    list.setSelected(3, true);
    list.setSelected(1, true);
    MusicTableView& table = window->table();
    QAbstractItemModel& model = *table.model();
    EXPECT_EQ(model.supportedDragActions(), Qt::CopyAction);
    EXPECT_EQ(model.mimeTypes(), QStringList{QStringLiteral("text/uri-list")});
    EXPECT_TRUE(model.flags(model.index(0, 0)) & Qt::ItemIsDragEnabled);
    // selectedIndexes holds one index per selected cell, so each selected row appears once for
    // every column it spans.
    const std::unique_ptr<QMimeData> data(model.mimeData(table.selectionModel()->selectedIndexes()));
    ASSERT_TRUE(data);
    // Rows 3 and 1 were selected in that order, yet the data lists each file once, in list order.
    EXPECT_EQ(localPaths(data->urls()), (std::vector<std::string>{first, third})) << "each row once, in list order";
    list.setSelected(2, true);
    const std::unique_ptr<QMimeData> all(model.mimeData(table.selectionModel()->selectedIndexes()));
    EXPECT_EQ(localPaths(all->urls()), (std::vector<std::string>{first, gbk, third}));
    // The first URL converts back to exactly the original path.
    EXPECT_EQ(all->urls()[0].toLocalFile(), QString::fromStdString(first));
}

} // namespace
} // namespace merovin
