/*
 * Covers two layers. One is the free functions that write and read the favourite folders in a
 * FavFolders section of a profile file. The other is FavouriteFolders, which offers DefaultFolder
 * first and then the stored folders, saves each change at once, and adds an entry's files through
 * the list's FileAdder. The store tests check byte-exact round trips, full replacement, tolerant
 * reading and a single file replacement per save. The object tests check duplicates, missing
 * folders, unwritable settings, removal limits and Busy handling.
 */
#include "FaultyFileSystem.h"
#include "ListFakes.h"

#include "list/FavouriteFolderStore.h"
#include "list/FavouriteFolders.h"
#include "list/ListCommands.h"
#include "platform/settings/PrivateProfile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace merovin {
namespace {

using testing::ListFixture;
using testing::midiBytes;
using testing::TempFolder;
using Folders = std::vector<std::string>;

// Reads the whole file as raw bytes, so the section header can be found on disk.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class FavouriteStoreTest : public ::testing::Test {
protected:
    TempFolder folder;
    PrivateProfile profile{folder.path() + "Quillet.ini"};
};

TEST_F(FavouriteStoreTest, FoldersComeBackByteForByteBesideTheOtherSections) {
    profile.writeText("Settings", "DefaultFolder", "/music");
    // Spaces, leading and trailing blanks, non-UTF-8 bytes and the characters = ; [ ] must all
    // come back unchanged, and the Settings key written before must survive.
    const Folders folders{"/a b/", " /lead and trail ", "/gbk/\xC3\xFB\xC7\xFA", "/x=y;[z]"};
    ASSERT_TRUE(writeFavouriteFolders(profile, folders));
    EXPECT_EQ(readFavouriteFolders(profile), folders);
    EXPECT_EQ(profile.readText("Settings", "DefaultFolder", "", 100), "/music");
    EXPECT_NE(readFile(profile.path()).find("[FavFolders]"), std::string::npos);
}

TEST_F(FavouriteStoreTest, AShorterListReplacesALongerOneCompletely) {
    ASSERT_TRUE(writeFavouriteFolders(profile, {"/one", "/two", "/three"}));
    ASSERT_TRUE(writeFavouriteFolders(profile, {"/two"}));
    EXPECT_EQ(readFavouriteFolders(profile), Folders{"/two"});
    // Raising Count back to 3 by hand reads nothing more, showing that Folder2 and Folder3 were
    // emptied rather than left behind.
    profile.writeText("FavFolders", "Count", "3");
    EXPECT_EQ(readFavouriteFolders(profile), Folders{"/two"}) << "the keys left over were emptied";
}

TEST_F(FavouriteStoreTest, ReadingPassesOverEmptyValuesRepeatsAndAnAbsurdCount) {
    // A huge Count is tolerated. Quotes around "/a" are stripped, /a/ is a repeat of /a, and the
    // empty Folder3 is passed over.
    profile.writeText("FavFolders", "Count", "99999999");
    profile.writeText("FavFolders", "Folder1", "\"/a\"");
    profile.writeText("FavFolders", "Folder2", "/a/");
    profile.writeText("FavFolders", "Folder3", "");
    profile.writeText("FavFolders", "Folder4", "/unquoted");
    EXPECT_EQ(readFavouriteFolders(profile), (Folders{"/a", "/unquoted"}));
    // A profile file that does not exist reads as an empty list.
    EXPECT_TRUE(readFavouriteFolders(PrivateProfile(folder.path() + "absent.ini")).empty());
}

// A crash between two keys must not leave a count without its folders: one save, one replacement.
TEST_F(FavouriteStoreTest, OneSaveReplacesTheFileOnce) {
    // FaultyFileSystem counts rename-replace calls, and two saves giving exactly two shows that
    // each save replaces the file once.
    testing::FaultyFileSystem fs;
    const PrivateProfile counted(profile.path(), fs);
    ASSERT_TRUE(writeFavouriteFolders(counted, {"/one", "/two", "/three"}));
    ASSERT_TRUE(writeFavouriteFolders(counted, {"/two"}));
    EXPECT_EQ(fs.renameReplaceCalls, 2);
    EXPECT_EQ(readFavouriteFolders(profile), Folders{"/two"});
}

TEST_F(FavouriteStoreTest, AFolderTheFileCannotHoldWritesNothing) {
    ASSERT_TRUE(writeFavouriteFolders(profile, {"/kept"}));
    // A newline cannot be stored, so the whole save fails and the earlier list stays.
    EXPECT_FALSE(writeFavouriteFolders(profile, {"/new", "/line\nbreak"}));
    EXPECT_EQ(readFavouriteFolders(profile), Folders{"/kept"});
}

class FavouriteFoldersTest : public ::testing::Test, public ListFixture {
protected:
    TempFolder folder;
    std::string settings = folder.path() + "Quillet.ini";
    ListCommands commands{context, "/program/folder"};

    FavouriteFolders open(const std::string& path) {
        // Builds a fresh FavouriteFolders over the given profile, as a new run would, so reopening
        // shows what was saved.
        return FavouriteFolders(context, commands.adder, commands.add.DefaultFolder, PrivateProfile(path));
    }
    std::string makeFolder(const std::string& name) {
        // Each folder holds one MIDI file and is returned without a trailing slash.
        folder.write(name + "/a.mid", midiBytes("a"));
        return folder.path() + name;
    }
    void choose(const std::string& path) { dialogs.folders.emplace_back(path); }
};

TEST_F(FavouriteFoldersTest, AnAddedFolderIsSavedAtOnceAndOfferedAfterTheDefaultFolderOnTheNextRun) {
    const std::string songs = makeFolder("songs");
    const std::string more = makeFolder("more");
    FavouriteFolders favourites = open(settings);
    EXPECT_EQ(favourites.entries(), Folders{"/program/folder"});
    choose(songs);
    favourites.add();
    choose(more);
    favourites.add();
    favourites.add(); // cancelled
    EXPECT_EQ(dialogs.asked.front(), "请选择要加入常用目录的目录");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_FALSE(work.Busy);

    // Reopening reads the store again, with the current DefaultFolder in first place.
    commands.add.DefaultFolder = "/elsewhere/";
    EXPECT_EQ(open(settings).entries(), (Folders{"/elsewhere/", songs, more}));
}

TEST_F(FavouriteFoldersTest, AFolderAlreadyOfferedOrNotThereIsNotAddedAndTheUserIsTold) {
    const std::string songs = makeFolder("songs");
    commands.add.DefaultFolder = makeFolder("default") + "/";
    FavouriteFolders favourites = open(settings);
    choose(songs);
    favourites.add();
    dialogs.messages.clear();
    struct Case {
        std::string chosen;
        std::string message;
    };
    // Duplicates are found even with a trailing slash added or removed, including against the
    // default folder, and the message quotes the path as chosen; a missing folder gets its own
    // message.
    const Case cases[] = {
        {songs + "/", "该目录已在常用目录中：\n" + songs + "/"},
        {folder.path() + "default", "该目录已在常用目录中：\n" + folder.path() + "default"},
        {folder.path() + "gone", "所选目录不存在：\n" + folder.path() + "gone"},
    };
    for (const Case& c : cases) {
        choose(c.chosen);
        favourites.add();
        ASSERT_EQ(dialogs.messages.size(), 1U) << c.chosen;
        EXPECT_EQ(dialogs.messages.back().text, c.message);
        dialogs.messages.clear();
    }
    // Nothing from the refused cases was saved, so only the default folder and songs remain.
    EXPECT_EQ(open(settings).entries().size(), 2U);
}

TEST_F(FavouriteFoldersTest, RemovingKeepsTheDefaultFolderAndSavesTheRest) {
    const std::string a = makeFolder("a");
    const std::string b = makeFolder("b");
    FavouriteFolders favourites = open(settings);
    for (const auto& path : {a, b}) {
        choose(path);
        favourites.add();
    }
    // Index 0, the default folder, cannot be removed. Index 3 is past the end and is ignored, and
    // removing index 1 drops a.
    EXPECT_FALSE(favourites.canRemove(0));
    favourites.remove(0);
    favourites.remove(3);
    favourites.remove(1);
    EXPECT_EQ(favourites.entries(), (Folders{"/program/folder", b}));
    EXPECT_EQ(open(settings).entries(), favourites.entries());
}

TEST_F(FavouriteFoldersTest, ASettingsFileThatCannotBeWrittenKeepsTheChangeForThisRunAndSaysSo) {
    const std::string songs = makeFolder("songs");
    // The profile path lies under a plain file, so the save must fail. The folder still joins this
    // run's list, and the message names the path.
    const std::string blocked = folder.write("file", "x") + "/Quillet.ini";
    FavouriteFolders favourites = open(blocked);
    choose(songs);
    favourites.add();
    EXPECT_EQ(favourites.entries().back(), songs);
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_NE(dialogs.messages[0].text.find("无法保存"), std::string::npos);
    EXPECT_NE(dialogs.messages[0].text.find(blocked), std::string::npos);
}

TEST_F(FavouriteFoldersTest, AddingAnEntrysFilesWalksItLikeTheFolderCommandAndStopEndsIt) {
    const std::string songs = makeFolder("songs");
    folder.write("songs/b.mid", midiBytes("b"));
    folder.write("songs/sub/c.mid", midiBytes("c"));
    commands.options.FolderSub = true;
    FavouriteFolders favourites = open(settings);
    choose(songs);
    favourites.add();
    model.HighlightRow(3);

    // Entry 1 is walked as the folder command would, honouring FolderSub, and the highlight is
    // cleared.
    favourites.addFilesOf(1);
    EXPECT_EQ(keys(), (Folders{songs + "/a.mid", songs + "/b.mid", songs + "/sub/c.mid"}));
    EXPECT_EQ(model.highlightedRow(), 0);
    EXPECT_FALSE(work.Busy);

    commands.edit.OutAll_Click();
    yield.hook = [this] {
        if (yield.calls == 1) {
            player.PlayStop_Click();
        }
    };
    // yield.calls is reset so that the hook's Stop lands after the first file of the second walk.
    yield.calls = 0;
    favourites.addFilesOf(1);
    EXPECT_EQ(keys(), Folders{songs + "/a.mid"});
}

TEST_F(FavouriteFoldersTest, AddingIsRefusedWhileBusyAndAVanishedFolderIsNamed) {
    const std::string songs = makeFolder("songs");
    FavouriteFolders favourites = open(settings);
    choose(songs);
    favourites.add();
    work.Busy = true;
    // While Busy, addFilesOf adds nothing and add opens no browser, so the queued answer stays.
    favourites.addFilesOf(1);
    choose(songs);
    favourites.add();
    EXPECT_EQ(model.count(), 0);
    EXPECT_EQ(dialogs.folders.size(), 1U) << "no folder browser while busy";
    work.Busy = false;

    std::filesystem::remove_all(songs);
    // A vanished entry is named in a message and Busy is left clear; an index past the end shows
    // nothing.
    favourites.addFilesOf(1);
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].text, "该目录已不存在：\n" + songs);
    EXPECT_FALSE(work.Busy);
    favourites.addFilesOf(2); // past the end
    EXPECT_EQ(dialogs.messages.size(), 1U);
}

} // namespace
} // namespace merovin
