/*
 * Tests how the scan cache feeds the list. Adding files or folders, and scanning all rows, take
 * titles from the cache. Scanning selected rows reads the files and stores the result. A cache
 * entry is planted with a false title, so the list shows which path was taken. Other cases cover a
 * cache that cannot be opened, which is reported once while every file is still read, and the
 * clear command, which asks first and is refused while another command runs.
 */
#include "ListFakes.h"

#include "cache/CodesFingerprint.h"
#include "cache/ScanCacheHolder.h"
#include "list/ListCommands.h"
#include "list/ListModel.h"
#include "list/ScanCacheCommand.h"
#include "platform/fs/StampLookup.h"
#include "scan/ScanMidiFile.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

using testing::ListFixture;
using testing::midiBytes;
using testing::TempFolder;
using Icon = UserDialogs::Icon;

// One minute in nanoseconds, the unit wallClockNs uses.
constexpr std::int64_t Minute = 60'000'000'000;

class ScanCacheListTest : public ::testing::Test, public ListFixture {
protected:
    ScanCacheListTest() {
        commands.options.AddScan = false; // scan while adding
        // Connects the adder to the holder so that adds consult the cache.
        commands.adder.setScanCache(&holder);
    }

    static ScanCacheOptions laterClock() {
        ScanCacheOptions options;
        options.clock = [] { return wallClockNs() + Minute; }; // as if the files were written long ago
        return options;
    }

    // Leaves an entry for path that is trusted but holds another title: where the list shows that
    // title, the file was not read.
    void storeOtherTitle(const std::string& path, const std::string& title) {
        ScanRecord record;
        scanMidiFileReportingError(path, record, true);
        record.TitleBytes = title;
        // The entry is stored with the file's current stamp, a time one minute ahead and the
        // fingerprint of an empty code list, then flushed so later lookups see it.
        holder.cache()->store(path, *readFileStamp(path), wallClockNs() + Minute, record, codesFingerprint({}));
        holder.cache()->flush();
    }

    std::string title() const { return cell(1, "title"); }

    // Declared before holder, whose database path is built from folder.path(), because members are
    // built in declaration order.
    TempFolder folder;
    ListCommands commands{context, "/program/folder"};
    ScanCacheHolder holder{folder.path() + "cache/scans.sqlite", laterClock()};
    ScanCacheCommand clear{context, holder};
};

TEST_F(ScanCacheListTest, AddingAndScanningAllTrustTheCacheButScanningChosenRowsReadsTheFiles) {
    const std::string song = folder.write("songs/a.mid", midiBytes("Real"));
    // Only the cached title differs from the file's own.
    storeOtherTitle(song, "Stored");
    dialogs.folders.emplace_back(folder.path() + "songs");
    commands.add.Folder1_Click();
    EXPECT_EQ(title(), "Stored");
    dialogs.files.emplace_back(UserDialogs::OpenFilesResult{{folder.path() + "songs/a.mid"}});
    // Adding the same file again through the file dialog still uses the cache.
    commands.add.File_Click();
    EXPECT_EQ(title(), "Stored");
    commands.edit.ScanAll_Click();
    EXPECT_EQ(title(), "Stored");
    model.setSelected(1, true);
    // Scanning the selected row bypasses the cache and reads the file.
    commands.edit.ScanSel_Click();
    EXPECT_EQ(title(), "Real");
    commands.edit.ScanAll_Click();
    EXPECT_EQ(title(), "Real") << "the rescan stored what it read";
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ScanCacheListTest, ACacheThatCannotBeUsedIsToldOnceAndEveryFileIsRead) {
    // A plain file named cache stops the cache's folder from being created.
    folder.write("cache", "a file where the cache's folder should be");
    const std::string song = folder.write("songs/a.mid", midiBytes("Real"));
    for (int i = 0; i < 2; ++i) {
        dialogs.folders.emplace_back(folder.path() + "songs");
        commands.add.Folder1_Click();
        EXPECT_EQ(title(), "Real");
    }
    // There are two adds but a single warning, and it names the cache's path.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, Icon::Warning);
    EXPECT_NE(dialogs.messages[0].text.find("扫描缓存无法使用"), std::string::npos);
    EXPECT_NE(dialogs.messages[0].text.find(folder.path() + "cache/scans.sqlite"), std::string::npos);
}

TEST_F(ScanCacheListTest, ClearingAsksFirstThenEmptiesTheCache) {
    const std::string song = folder.write("songs/a.mid", midiBytes("Real"));
    storeOtherTitle(song, "Stored");
    // Answering No leaves the entry in place.
    dialogs.answer = UserDialogs::Answer::No;
    clear.ClearScanCache_Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, Icon::Question);
    EXPECT_EQ(dialogs.messages[0].buttons, UserDialogs::Buttons::YesNo);
    EXPECT_FALSE(holder.cache()->lookupFolder(folder.path() + "songs/").all().empty());
    dialogs.answer = UserDialogs::Answer::Yes;
    clear.ClearScanCache_Click();
    // After Yes there are three messages in all: the refused question, the second question and the
    // confirmation.
    ASSERT_EQ(dialogs.messages.size(), 3u);
    EXPECT_EQ(dialogs.messages[2].text, "扫描缓存已清除。");
    EXPECT_FALSE(work.Busy);
    dialogs.folders.emplace_back(folder.path() + "songs");
    commands.add.Folder1_Click();
    // With the cache empty, the folder add reads the file and shows its own title.
    EXPECT_EQ(title(), "Real");
}

TEST_F(ScanCacheListTest, ClearingIsRefusedWhileACommandRuns) {
    work.BeginWork();
    // While busy, the clear command asks nothing and shows nothing.
    clear.ClearScanCache_Click();
    EXPECT_TRUE(dialogs.messages.empty());
}

} // namespace
} // namespace merovin
