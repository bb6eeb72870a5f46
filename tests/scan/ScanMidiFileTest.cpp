/*
 * These tests run ScanMidiFile and scanMidiFileReportingError on real files in a TempTree. They
 * cover which names are read, the 14-byte limit, unscanned records for hidden, missing or
 * non-regular entries or when scanning is not asked for, and the attribute text. They also cover
 * the flag saying an entry is already known as regular, the error returned when a file cannot be
 * opened, a 2 GiB file that is not read, and reuse of the read buffer between calls.
 */
#include "scan/ScanMidiFile.h"

#include "MidiBytes.h"
#include "fs/TempTree.h"
#include "text/TitleText.h"

#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>

namespace merovin {
namespace {

using namespace std::string_literals;
using testing::smf;

// The body carries the pattern that sets Found[0], then a name event whose title is "Song".
const auto GmBody = "\xF0\x05\x7E\x7F\x09\x01\xF7\0\xFF\x03\x04Song"s;

// An unscanned record keeps only its Path. CodeCount is -1, distinct from 0, which means scanned
// with nothing found. Every other field is empty, zero or false.
void expectNotScanned(const ScanRecord& record, const std::string& path) {
    EXPECT_EQ(record.Path, path);
    EXPECT_EQ(record.CodeCount, -1) << path;
    EXPECT_EQ(record.TitleBytes, "");
    EXPECT_FALSE(record.NotMidi) << path;
    EXPECT_EQ(record.MusicSize, 0);
    EXPECT_EQ(record.FileSize, 0);
    EXPECT_EQ(record.Attributes, "");
    EXPECT_EQ(record.Found, (std::array<bool, 10>{}));
}

// Extensions match in any letter case. Fourteen bytes are not MIDI, while fifteen are read with
// MusicSize 15. A wrapped file reports its declared size of 1000. Every case returns 0, and an
// ordinary writable file has no attribute text.
TEST(ScanMidiFile, ReadsOnlyMidiNamesLongerThanFourteenBytes) {
    testing::TempTree tree;
    const auto midi = smf(GmBody);
    const auto size = static_cast<std::int64_t>(midi.size());
    const struct {
        std::string name;
        std::string bytes;
        std::int64_t musicSize;
        int codeCount;
        std::string title;
        bool notMidi;
    } cases[] = {
        {"SONG.MID", midi, size, 1, "Song", false},
        {"song.Rmi", midi, size, 1, "Song", false},
        {"song.midi", midi, size, 1, "Song", false},
        {"song.KAR", midi, size, 1, "Song", false},
        {"fourteen.mid", "MThd\0\0\0\6\0\0\0\1\0\x60"s, 0, 0, "", true},
        {"fifteen.mid", "MThd\0\0\0\6\0\0\0\1\0\x60\0"s, 15, 0, "", false},
        {"empty.mid", "", 0, 0, "", true},
        {"text.mid", "This is not a song, only text.\n", 0, 0, "", true},
        {"wrapped.rmi", testing::rmid(midi, 1000), 1000, 1, "Song", false},
        {"header8.mid", "MThd\0\0\0\x08\0\0\0\1\0\x60\0\0"s + GmBody, 0, 0, "", true},
    };
    for (const auto& c : cases) {
        const auto path = tree.write(c.name, c.bytes);
        ScanRecord record;
        EXPECT_EQ(scanMidiFileReportingError(path, record, true), 0);
        EXPECT_EQ(record.Path, path);
        EXPECT_EQ(record.FileSize, static_cast<std::int64_t>(c.bytes.size())) << c.name;
        EXPECT_EQ(record.MusicSize, c.musicSize) << c.name;
        EXPECT_EQ(record.CodeCount, c.codeCount) << c.name;
        EXPECT_EQ(record.Found[0], c.codeCount == 1) << c.name;
        EXPECT_EQ(titleText(record.TitleBytes), c.title) << c.name;
        EXPECT_EQ(record.NotMidi, c.notMidi) << c.name;
        EXPECT_EQ(record.Attributes, "") << c.name;
    }
}

// Under MidiNames::MidRmi these names are treated as not MIDI without being read: CodeCount is 0,
// not the unscanned -1.
TEST(ScanMidiFile, OnlyTheOldPairOfNamesLeavesMidiAndKarFilesUnread) {
    testing::TempTree tree;
    for (const char* name : {"song.midi", "song.kar"}) {
        ScanRecord record;
        ScanMidiFile(tree.write(name, smf(GmBody)), record, true, {}, MidiNames::MidRmi);
        EXPECT_EQ(record.CodeCount, 0) << name;
        EXPECT_EQ(record.MusicSize, 0) << name;
        EXPECT_TRUE(record.NotMidi) << name;
    }
}

// A karaoke file names its track "Soft Karaoke" or "Words"; its title is the "@T" lyric line.
TEST(ScanMidiFile, AKarFileTakesItsTitleFromTheKaraokeTextFirst) {
    testing::TempTree tree;
    const auto body = "\0\xFF\x03\x0CSoft Karaoke\0\xFF\x01\x07@TSong!"s;
    const struct {
        const char* name;
        std::string title;
    } cases[] = {{"a.kar", "Song!"}, {"a.mid", "Soft Karaoke"}, {"a.midi", "Soft Karaoke"}};
    // The karaoke source applies to ".kar" only. ".mid" and ".midi" still take the track name even
    // when an "@T" line is present.
    for (const auto& c : cases) {
        ScanRecord record;
        ScanMidiFile(tree.write(c.name, smf(body)), record, true);
        EXPECT_EQ(titleText(record.TitleBytes), c.title) << c.name;
    }
}

TEST(ScanMidiFile, LeavesFilesThatAreNotFoundOrNotAskedForUnscanned) {
    testing::TempTree tree;
    const auto readOnly = tree.write("ro.mid", smf(GmBody));
    ::chmod(readOnly.c_str(), 0444);
    const auto paths = {tree.write(".hidden.mid", smf(GmBody)), tree.path("missing.mid"), tree.folder("dir.mid"),
                        tree.fifo("pipe.mid"), tree.link("nowhere.mid", "dangling.mid")};
    // None of these entries reports an error. Each is left as an unscanned record: a hidden name,
    // a missing path, a folder, a FIFO and a dangling link.
    for (const auto& path : paths) {
        ScanRecord record;
        EXPECT_EQ(scanMidiFileReportingError(path, record, true), 0);
        expectNotScanned(record, path);
    }
    // The record is filled with stale values first, so asking not to scan must reset every field
    // rather than only set Path and CodeCount.
    ScanRecord record;
    record.TitleBytes = "left over";
    record.NotMidi = true;
    record.Found[3] = true;
    ScanMidiFile(readOnly, record, false);
    expectNotScanned(record, readOnly);
}

TEST(ScanMidiFile, DescribesAttributesOfTheFile) {
    testing::TempTree tree;
    const auto readOnly = tree.write("ro.mid", smf(GmBody));
    ::chmod(readOnly.c_str(), 0444);
    const struct {
        std::string path;
        std::string attributes;
    } cases[] = {
        {readOnly, "只读"},
        {tree.link("ro.mid", "link-ro.mid"), "别名|只读"},
        {tree.link(tree.write("plain.mid", smf(GmBody)), "link.mid"), "别名"},
    };
    // A symbolic link adds its own flag in front, and a link to a read-only file also shows that
    // file's flag. CodeCount 1 shows that links are followed to read the contents.
    for (const auto& c : cases) {
        ScanRecord record;
        ScanMidiFile(c.path, record, true);
        EXPECT_EQ(record.Attributes, c.attributes) << c.path;
        EXPECT_EQ(record.CodeCount, 1) << c.path;
    }
}

// A walk's word that an entry is a regular file only spares a look-up: whatever the entry
// really is, the record and the error are those of a scan without it.
TEST(ScanMidiFile, AnEntryListedAsRegularScansAsWithoutTheListing) {
    testing::TempTree tree;
    const auto readOnly = tree.write("ro.mid", smf(GmBody));
    ::chmod(readOnly.c_str(), 0444);
    const auto plain = tree.write("plain.mid", smf(GmBody));
    const auto paths = {plain,
                        readOnly,
                        tree.write("small.mid", "MThd"),
                        tree.write(".hidden.mid", smf(GmBody)),
                        tree.link(plain, "link.mid"),
                        tree.link("ro.mid", "link-ro.mid"),
                        tree.link("nowhere.mid", "dangling.mid"),
                        tree.fifo("pipe.mid"),
                        tree.folder("dir.mid"),
                        tree.path("missing.mid"),
                        testing::unopenableFile(tree, "locked.mid")};
    // The fifth argument claims the entry is a regular file. The list mixes every kind of entry,
    // and both calls must return the same error and the same record. unopenableFile can give an
    // empty path, which is then compared like any other.
    for (const auto& path : paths) {
        ScanRecord looked;
        ScanRecord listed;
        EXPECT_EQ(scanMidiFileReportingError(path, listed, true, {}, true),
                  scanMidiFileReportingError(path, looked, true, {}, false))
            << path;
        EXPECT_EQ(listed.Path, looked.Path);
        EXPECT_EQ(listed.CodeCount, looked.CodeCount) << path;
        EXPECT_EQ(listed.Attributes, looked.Attributes) << path;
        EXPECT_EQ(listed.FileSize, looked.FileSize) << path;
        EXPECT_EQ(listed.MusicSize, looked.MusicSize) << path;
        EXPECT_EQ(listed.TitleBytes, looked.TitleBytes) << path;
        EXPECT_EQ(listed.NotMidi, looked.NotMidi) << path;
        EXPECT_EQ(listed.Found, looked.Found) << path;
    }
}

TEST(ScanMidiFile, AFileThatCannotBeOpenedKeepsTheUnscannedRecordAndReportsWhy) {
    testing::TempTree tree;
    const auto path = testing::unopenableFile(tree, "locked.mid");
    // An empty path means the helper could not make a file that refuses to be opened here, so the
    // test is skipped.
    if (path.empty()) {
        GTEST_SKIP() << "no file on this system refuses to open";
    }
    ScanRecord record;
    // The open error is returned as EACCES, and the record stays exactly as unscanned.
    EXPECT_EQ(scanMidiFileReportingError(path, record, true), EACCES);
    expectNotScanned(record, path);
}

TEST(ScanMidiFile, AFileOfTwoGibibytesIsNotReadAndNotMidi) {
    testing::TempTree tree;
    const auto path = tree.write("huge.mid", smf(GmBody));
    // truncate extends the file to 2^31 bytes without writing them.
    ASSERT_EQ(::truncate(path.c_str(), std::int64_t{1} << 31), 0);
    ScanRecord record;
    // The size is reported, but the contents are not read. The file counts as scanned and not
    // MIDI, so CodeCount is 0, not -1.
    EXPECT_EQ(scanMidiFileReportingError(path, record, true), 0);
    EXPECT_EQ(record.FileSize, std::int64_t{1} << 31);
    EXPECT_EQ(record.MusicSize, 0);
    EXPECT_EQ(record.CodeCount, 0);
    EXPECT_TRUE(record.NotMidi);
}

TEST(ScanMidiFile, ReusesItsBufferWithoutCarryingBytesOver) {
    testing::TempTree tree;
    // The large file is scanned first so the shared buffer holds its pattern and title. The small
    // file's two filler bytes contain neither, so any carried-over byte would show in the second
    // record.
    const auto large = tree.write("large.mid", smf(std::string(5000, '\x40') + GmBody));
    const auto small = tree.write("small.mid", smf("\x40\x40"));
    ScanRecord first;
    ScanMidiFile(large, first, true);
    ScanRecord second;
    ScanMidiFile(small, second, true);
    EXPECT_EQ(first.CodeCount, 1);
    EXPECT_EQ(second.CodeCount, 0);
    EXPECT_EQ(second.TitleBytes, "");
    EXPECT_FALSE(second.NotMidi);
}

} // namespace
} // namespace merovin
