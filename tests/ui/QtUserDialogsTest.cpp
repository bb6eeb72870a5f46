/*
 * Drives QtUserDialogs through real QFileDialog and QMessageBox windows. A zero-delay timer set up
 * before each call acts on the modal window that the call opens, typing a name and accepting it as
 * a user would. The tests check that typed paths come back as the bytes of the files and that each
 * dialog kind opens in its own last folder or else the home folder. They also check that the last
 * folders are updated after a choice, and that a path whose bytes name nothing is reported in a
 * message box instead of being returned.
 */
#include "platform/qt/QtUserDialogs.h"
#include "../settings/TempFolder.h"
#include "WindowFixture.h"
#include "platform/qt/DialogPaths.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <filesystem>
#include <functional>

namespace merovin {
namespace {

using test::TempFolder;
using test::writeBytes;

// Turns raw path bytes into the QString a dialog would show, using the file system's name
// decoding. As the last test checks, a Latin-1 byte becomes a replacement character here.
QString qs(const std::string& bytes) {
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

// Acts on the next modal window Qt's own dialog code opens, as a user would.
void whenModalOpens(std::function<void(QWidget&)> act) {
    // The timer fires only once an event loop runs, which is inside the dialog's own modal loop,
    // so by then the dialog is the active modal widget.
    QTimer::singleShot(0, [act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        act(*modal);
    });
}

// Types into the file dialog's name box and presses its default button.
void typeAndAccept(QWidget& modal, const QString& typed) {
    auto& dialog = dynamic_cast<QFileDialog&>(modal);
    // Finds the name box by its object name, fileNameEdit, inside Qt's own dialog.
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(typed);
    // Runs the dialog's accept slot, which takes the typed text as the user's choice.
    QMetaObject::invokeMethod(&dialog, "accept");
}

class QtDialogs : public ::testing::Test {
protected:
    void SetUp() override { test::application(); }

    // Both helpers create their entry under the temporary home and return its full path; file
    // writes only a four-byte header.
    std::string folder(const std::string& name) {
        std::filesystem::create_directories(home.file(name));
        return home.file(name);
    }
    std::string file(const std::string& name) {
        writeBytes(home.file(name), "MThd");
        return home.file(name);
    }
    // Index of a kind in DialogFolders, which keeps one last folder for each DialogKind.
    std::size_t at(DialogKind kind) { return static_cast<std::size_t>(kind); }

    TempFolder home;
    QtUserDialogs dialogs;
};

TEST_F(QtDialogs, FilesTypedFromSeveralFoldersComeBackWholeAndTheDialogOpensWhereItWasLeft) {
    const std::string a = folder("A");
    folder("B/C");
    const std::string first = file("A/first.mid");
    const std::string second = file("B/C/second.mid");
    DialogFolders kept;
    kept[at(DialogKind::OpenFiles)] = a;
    dialogs.setLastFolders(kept);
    QString openedIn;
    whenModalOpens([&](QWidget& modal) {
        openedIn = dynamic_cast<QFileDialog&>(modal).directory().absolutePath();
        // One name is relative to the folder the dialog opened in and the other is absolute in
        // another folder; each is quoted, so the dialog reads them as several names.
        typeAndAccept(modal, QStringLiteral("\"first.mid\" \"%1\"").arg(qs(second)));
    });
    const auto chosen = dialogs.openFiles("请选择MIDI文件", "MIDI文件(*.mid;*.rmi)|*.mid;*.rmi", "mid");
    EXPECT_EQ(openedIn, qs(a));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->paths, (std::vector<std::string>{first, second}));
    // The remembered folder is A, where the first file lies, and not B/C.
    EXPECT_EQ(dialogs.lastFolders()[at(DialogKind::OpenFiles)], a);
}

TEST_F(QtDialogs, EachKindOpensInItsOwnLastFolderOrTheHomeFolder) {
    const std::string songs = folder("songs");
    const std::string lists = folder("lists");
    DialogFolders kept;
    kept[at(DialogKind::ChooseFolder)] = songs;
    // This folder was never created, so the save dialog must fall back to the home folder.
    kept[at(DialogKind::SaveFile)] = home.file("gone");
    dialogs.setLastFolders(kept);

    QString folderOpenedIn;
    whenModalOpens([&](QWidget& modal) {
        folderOpenedIn = dynamic_cast<QFileDialog&>(modal).directory().absolutePath();
        typeAndAccept(modal, qs(lists));
    });
    EXPECT_EQ(dialogs.chooseFolder("请选择要添加MIDI文件的目录"), lists);
    EXPECT_EQ(folderOpenedIn, qs(songs));

    QString saveOpenedIn;
    whenModalOpens([&](QWidget& modal) {
        saveOpenedIn = dynamic_cast<QFileDialog&>(modal).directory().absolutePath();
        // No extension is typed; saveFile adds m3u, which gives lists/mine.m3u.
        typeAndAccept(modal, qs(lists + "/mine"));
    });
    EXPECT_EQ(dialogs.saveFile("请指定播放列表文件", "播放列表(*.m3u)|*.m3u", "Merovin.m3u", "m3u"),
              lists + "/mine.m3u");
    EXPECT_EQ(saveOpenedIn, QDir::homePath()) << "a folder that no longer exists is not offered";
    // Both kinds that were used now remember lists, and the unused kind stays empty.
    EXPECT_EQ(dialogs.lastFolders(), (DialogFolders{"", lists, lists}));
}

TEST_F(QtDialogs, APathWhoseBytesNameNothingIsReportedNotReturned) {
    const std::string lists = folder("lists");
    QString said;
    whenModalOpens([&](QWidget& modal) {
        // The second timer is set up from inside the first, so it fires in the message box's modal
        // loop after the file dialog has been accepted.
        whenModalOpens([&](QWidget& box) {
            said = dynamic_cast<QMessageBox&>(box).text();
            dynamic_cast<QMessageBox&>(box).accept();
        });
        // U+FFFD stands for bytes that could not be decoded, so this text has no exact byte form
        // on disk.
        typeAndAccept(modal, qs(lists) + QStringLiteral("/a\uFFFDb.m3u"));
    });
    EXPECT_FALSE(dialogs.saveFile("请指定播放列表文件", "播放列表(*.m3u)|*.m3u", "Merovin.m3u", "m3u"));
    EXPECT_TRUE(said.startsWith(QStringLiteral("对话框给出的路径在磁盘上找不到：\n"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("a\uFFFDb.m3u")));
    // A rejected path leaves the remembered save folder as it was, which is empty here.
    EXPECT_TRUE(dialogs.lastFolders()[at(DialogKind::SaveFile)].empty());
}

// Qt shows a name that is not UTF-8 with replacement characters; such a path must not pass for the file.
TEST_F(QtDialogs, OnlyBytesThatNameAFileCountAsFound) {
    // The same name stored once as Latin-1 bytes and once as UTF-8; only the UTF-8 one decodes
    // back to its file's bytes.
    const std::string latin = file("caf\xE9.mid");
    const std::string utf8 = file("café.mid");
    const std::string lists = folder("lists");
    const struct {
        QString path;
        bool found;
        bool savable;
    } cases[] = {
        {qs(utf8), true, true},
        {qs(latin), false, false},
        {qs(lists), true, true},
        {qs(lists + "/new.m3u"), false, true},
        {qs(lists + "/gone/new.m3u"), false, false},
        {qs(lists) + QStringLiteral("/n\uFFFDw.m3u"), false, false},
    };
    // found needs the bytes to name an existing entry. savable also accepts a missing file in an
    // existing folder, but never accepts a path containing a replacement character.
    for (const auto& c : cases) {
        EXPECT_EQ(namesSomethingOnDisk(c.path), c.found) << c.path.toStdString();
        EXPECT_EQ(canBeSavedAs(c.path), c.savable) << c.path.toStdString();
    }
    EXPECT_TRUE(qs(latin).contains(QChar::ReplacementCharacter)) << "the lossy decoding this guards against";
}

} // namespace
} // namespace merovin
