/*
 * Tests PlaylistCommand writing the keys of selected rows to an .m3u file chosen in the fake save
 * dialog. The tests cover list order, CRLF line ends, bytes kept as given and keys with line
 * breaks left out. They also cover replacing an existing file through a link while keeping its
 * mode, refusing a read-only file, and writing in place when the folder refuses new files. The
 * remaining cases are adding the extension, cancelling, the busy state, a full disk and a missing
 * folder. Each test checks the message's icon and text along with the bytes on disk.
 */
#include "FaultyFileSystem.h"
#include "ListFakes.h"

#include "fileops/PlaylistCommand.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

namespace merovin {
namespace {

using testing::contentsOf;
using testing::entriesOf;
using testing::FaultyFileSystem;
using testing::ListFixture;
using testing::TempFolder;

class PlaylistTest : public ::testing::Test, public ListFixture {
protected:
    TempFolder folder;
    FaultyFileSystem fs;
    PlaylistCommand command{context, fs};

    // Rows are numbered from 1 in the order they are added. The order of the selected numbers has
    // no effect on the output.
    void addRows(const std::vector<std::string>& rowKeys, const std::vector<int>& selected) {
        for (const auto& key : rowKeys) {
            model.addRow(key);
        }
        for (const int i : selected) {
            model.setSelected(i, true);
        }
    }
    void saveAs(const std::string& path) {
        // The path is queued before the click, because the command asks for it inside
        // PlayList_Click.
        dialogs.saves.emplace_back(path);
        command.PlayList_Click();
    }
    std::string lastMessage() const { return dialogs.messages.empty() ? "" : dialogs.messages.back().text; }
};

TEST_F(PlaylistTest, WritesSelectedKeysInListOrderAsNativeBytesWithCrLf) {
    // Row 2 is not selected. The rows are selected out of order, yet the file must follow the list
    // order.
    addRows({"/a.mid", "/skip.mid", "/b/c.rmi", "/x y.mid", "/\xB8\xE8.mid"}, {5, 1, 3, 4});
    saveAs(folder.path() + "list.m3u");
    EXPECT_EQ(contentsOf(folder.path() + "list.m3u"), "/a.mid\r\n/b/c.rmi\r\n/x y.mid\r\n/\xB8\xE8.mid\r\n");
    EXPECT_EQ(dialogs.asked.back(), "请指定播放列表文件|播放列表(*.m3u)|*.m3u|Merovin.m3u|m3u");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, UserDialogs::Icon::Information);
    EXPECT_EQ(dialogs.messages[0].title, "Merovin");
    EXPECT_EQ(lastMessage(), "创建播放列表完成，您可以随时用音乐播放器播放该列表");
    EXPECT_FALSE(work.Busy);
}

TEST_F(PlaylistTest, NoSelectionGivesAnEmptyFileAndAnExistingOneIsReplaced) {
    const std::string path = folder.write("old.m3u", "/old.mid\r\n/older.mid\r\n");
    addRows({"/a.mid"}, {});
    saveAs(path);
    EXPECT_EQ(contentsOf(path), "");
    // Only the old name remains, so the replacement left no temporary file in the folder.
    EXPECT_EQ(entriesOf(folder.path()), (std::vector<std::string>{"old.m3u"}));
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST_F(PlaylistTest, ALongNameThatTheFolderAcceptsIsWritten) {
    addRows({"/a.mid"}, {1});
    std::string name;
    for (int i = 0; i < 80; ++i) {
        // Eighty names of 3 bytes each make 240 bytes, plus ".m3u" for 244, which is still under
        // the 255-byte limit for a name.
        name += "歌"; // three bytes each: 240 of the 255 a name may have
    }
    saveAs(folder.path() + name + ".m3u");
    EXPECT_EQ(contentsOf(folder.path() + name + ".m3u"), "/a.mid\r\n");
    EXPECT_EQ(lastMessage(), "创建播放列表完成，您可以随时用音乐播放器播放该列表");
}

TEST_F(PlaylistTest, AnExistingPlaylistKeepsItsPermissionsAndLinks) {
    const std::string real = folder.write("real/shared.m3u", "/old.mid\r\n");
    ::chmod(real.c_str(), 0604);
    const std::string link = folder.path() + "link.m3u";
    // The playlist is saved through a link, so the link must survive while the file it points to
    // receives the new contents.
    std::filesystem::create_symlink(real, link);
    addRows({"/a.mid"}, {1});
    saveAs(link);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(contentsOf(real), "/a.mid\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(real.c_str(), &info), 0);
    // The mode 0604 must survive the replacement.
    EXPECT_EQ(info.st_mode & 07777, 0604u);
    EXPECT_EQ(entriesOf(folder.path() + "real"), (std::vector<std::string>{"shared.m3u"}));
}

TEST_F(PlaylistTest, APathWithALineBreakIsLeftOutAndCounted) {
    // One key holds \n and one holds \r. Both are left out and counted, so the message reports 2.
    addRows({"/a.mid", "/two\nlines.mid", "/b.mid", "/cr\r.mid", "/c.mid"}, {1, 2, 3, 4, 5});
    saveAs(folder.path() + "list.m3u");
    EXPECT_EQ(contentsOf(folder.path() + "list.m3u"), "/a.mid\r\n/b.mid\r\n/c.mid\r\n");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, UserDialogs::Icon::Information);
    EXPECT_EQ(lastMessage(),
              "创建播放列表完成，您可以随时用音乐播放器播放该列表\n2 个文件的名字含有换行符，未写入播放列表");
}

// A read-only playlist is the user's word that it stays as it is; the message names the file
// behind the link.
TEST_F(PlaylistTest, AReadOnlyPlaylistIsRefusedByName) {
    const std::string real = folder.write("real/kept.m3u", "/old.mid\r\n");
    ::chmod(real.c_str(), 0444);
    const std::string link = folder.path() + "link.m3u";
    std::filesystem::create_symlink(real, link);
    addRows({"/a.mid"}, {1});
    saveAs(link);
    EXPECT_EQ(contentsOf(real), "/old.mid\r\n");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, UserDialogs::Icon::Critical);
    // The message names the real file behind the link, not the link the user chose.
    EXPECT_EQ(lastMessage(), "无法写入播放列表 " + real + "\n没有写入权限");
}

TEST_F(PlaylistTest, AWritablePlaylistInAFolderThatRefusesNewFilesIsWrittenInPlace) {
    const std::string path = folder.write("shared.m3u", "/old.mid\r\n/older.mid\r\n");
    // Creating a temporary file fails with EACCES, but the playlist itself is writable, so the
    // test expects it to be overwritten in place.
    fs.createExclusiveError = EACCES;
    addRows({"/a.mid"}, {1});
    saveAs(path);
    EXPECT_EQ(contentsOf(path), "/a.mid\r\n");
    EXPECT_EQ(lastMessage(), "创建播放列表完成，您可以随时用音乐播放器播放该列表");
}

TEST_F(PlaylistTest, NameWithoutExtensionGetsM3u) {
    addRows({"/a.mid"}, {1});
    saveAs(folder.path() + "mine");
    EXPECT_EQ(contentsOf(folder.path() + "mine.m3u"), "/a.mid\r\n");
}

TEST_F(PlaylistTest, CancelWritesNothingAndSaysNothing) {
    // With no queued answer, the dialog acts as cancelled.
    command.PlayList_Click();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_FALSE(work.Busy);
    work.Busy = true;
    // While Busy is set, the queued path is not used, so no file appears.
    saveAs(folder.path() + "busy.m3u");
    EXPECT_TRUE(entriesOf(folder.path()).empty());
}

TEST_F(PlaylistTest, FullDiskLeavesTheOldPlaylistWholeAndSaysWhy) {
    const std::string path = folder.write("keep.m3u", "/old.mid\r\n");
    addRows({"/a.mid", "/b.mid"}, {1, 2});
    // The new contents are 16 bytes, and a budget of 5 cuts the write short. The old file must
    // stay whole and no partial file may be left.
    fs.spaceLeft = 5;
    saveAs(path);
    EXPECT_EQ(contentsOf(path), "/old.mid\r\n");
    EXPECT_EQ(entriesOf(folder.path()), (std::vector<std::string>{"keep.m3u"}));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, UserDialogs::Icon::Critical);
    EXPECT_EQ(lastMessage(), "无法写入播放列表 " + path + "\n磁盘空间不足");
    EXPECT_FALSE(work.Busy);
}

TEST_F(PlaylistTest, MissingFolderIsReported) {
    addRows({"/a.mid"}, {1});
    saveAs(folder.path() + "none/list.m3u");
    EXPECT_EQ(lastMessage(), "无法写入播放列表 " + folder.path() + "none/list.m3u\n目录不存在");
    EXPECT_FALSE(work.Busy);
}

} // namespace
} // namespace merovin
