/*
 * Tests CachedScanner over a ScanCache from the fixture, comparing every record it returns with a
 * direct read of the file and using lastFromCache to tell whether the cache answered. The cases
 * cover what counts as a change to a file, entries stored too soon after a file's last change,
 * custom codes, scanning without a cache, a forced rescan, and files that cannot be scanned or
 * read. They also cover pruning of gone files when their folder is walked again, and relative
 * paths.
 */
#include "cache/CachedScanner.h"

#include "CacheFixture.h"
#include "codes/CodePatternParser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace merovin {
namespace {

using namespace std::string_literals;
using testing::CacheFixture;
using testing::GmReset;
using testing::GsReset;
using testing::sameRecord;
using testing::song;

class CachedScannerTest : public ::testing::Test, public CacheFixture {
protected:
    // Scans path through the cache and checks the record against reading the file.
    bool scanFromCache(ScanCache& cache, const std::string& path, std::span<const CustomCode> codes = {}) {
        bool fromCache = false;
        const ScanRecord record = scanThrough(cache, path, fromCache, codes);
        // The record must equal a fresh read whichever way it was produced, so a stale cache hit
        // fails here even when the returned flag is what the caller expected.
        EXPECT_TRUE(sameRecord(record, testing::readFresh(path, codes))) << path;
        return fromCache;
    }

    // Binary mode writes the bytes unchanged; trunc replaces the file's contents and app adds to
    // its end.
    static void overwrite(const std::string& path, const std::string& bytes, std::ios::openmode mode) {
        std::ofstream(path, std::ios::binary | mode).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
};

// Each case starts from a newly written file and an emptied cache. The first scan reads and
// stores, the second hits, and after the change only "nothing" may still hit; the scan after that
// must hit again, showing the changed file's new stamp was stored.
TEST_F(CachedScannerTest, AnUnchangedFileIsNotReadAndEveryKindOfChangeIsReadAgain) {
    const struct {
        const char* what;
        void (*change)(const std::string& path);
    } cases[] = {
        {"nothing", [](const std::string&) {}},
        {"same size and mtime put back (ctime)",
         [](const std::string& path) {
             // The new song has the same length as the old one, and its modification time is put
             // back, so only the change time can reveal the rewrite.
             const auto mtime = testing::modifiedNs(path);
             overwrite(path, song("Song", testing::Gm2Reset), std::ios::trunc);
             testing::setModified(path, mtime);
         }},
        {"bytes appended", [](const std::string& path) { overwrite(path, GsReset, std::ios::app); }},
        {"replaced through a rename (inode)",
         [](const std::string& path) {
             // Writing under another name and renaming over the file gives it a new inode while
             // size and modification time match the stored stamp.
             const auto mtime = testing::modifiedNs(path);
             overwrite(path + ".new", song("Song", testing::Gm2Reset), std::ios::trunc);
             testing::setModified(path + ".new", mtime);
             std::filesystem::rename(path + ".new", path);
         }},
        {"truncated", [](const std::string& path) { std::filesystem::resize_file(path, 20); }},
    };
    for (const auto& c : cases) {
        const std::string path = tree.write("songs/a.mid", song("Song", GmReset));
        ScanCache cache(cacheFile, options());
        EXPECT_FALSE(scanFromCache(cache, path)) << c.what; // first time: read and stored
        EXPECT_TRUE(scanFromCache(cache, path)) << c.what;
        // Without this, a change made within the same coarse clock tick as the stored scan could
        // carry the same change time and be taken for no change.
        testing::passFileClockTick(path);
        c.change(path);
        // The expected value is true only for the "nothing" case; every real change must force a
        // read.
        EXPECT_EQ(scanFromCache(cache, path), std::string(c.what) == "nothing") << c.what;
        EXPECT_TRUE(scanFromCache(cache, path)) << c.what << ": the new facts were stored";
        std::filesystem::remove(path);
        // The file is removed and the cache cleared so that the next case's first scan is a miss
        // again.
        cache.clear();
    }
}

// An entry is trusted only when it was stored at least two seconds after the file's modification
// time. Trace: mtime is F; at F+1s the first scan reads and stores, and the second still reads
// because its entry is only 1s old; at F+2s the scan reads once more, and its new entry is then
// trusted.
TEST_F(CachedScannerTest, AFileReadWithinTwoSecondsOfItsLastChangeIsReadAgainLater) {
    const std::string path = tree.write("a.mid", song("Song", GmReset));
    // The modification time is placed well ahead of the fixture clock, so the gap depends only on
    // clockNs and not on real time.
    const std::int64_t future = clockNs + 100 * Second;
    testing::setModified(path, future);
    ScanCache cache(cacheFile, options());
    clockNs = future + Second; // stored a second after the (future) modification time
    EXPECT_FALSE(scanFromCache(cache, path));
    EXPECT_FALSE(scanFromCache(cache, path));
    clockNs = future + 2 * Second; // stored again, now two seconds after it
    EXPECT_FALSE(scanFromCache(cache, path));
    EXPECT_TRUE(scanFromCache(cache, path));
}

// The pattern must parse, because the signature is taken with value() and no check.
CustomCode code(std::string name, std::string_view pattern) {
    return {std::move(name), parseCodePattern(pattern).signature.value()};
}

// Reuse depends on the codes' patterns, not their names: the renamed code hits, while the changed
// pattern and the empty set both miss. Each miss stores under the codes just used, so going back
// to gs misses once more.
TEST_F(CachedScannerTest, CustomResultsAreReusedOnlyForTheSameCodes) {
    const std::string path = tree.write("a.mid", song("Song", GsReset));
    const std::vector<CustomCode> gs = {code("GS", "F0 0A 41 ?? 42 12 40 00 7F 00 41 F7")};
    const std::vector<CustomCode> renamed = {code("我的GS", "F0 0A 41 ?? 42 12 40 00 7F 00 41 F7")};
    const std::vector<CustomCode> other = {code("GS", "F0 0A 41 7F 42 12 40 00 7F 00 41 F7")};
    ScanCache cache(cacheFile, options());
    EXPECT_FALSE(scanFromCache(cache, path, gs));
    EXPECT_TRUE(scanFromCache(cache, path, gs));
    EXPECT_TRUE(scanFromCache(cache, path, renamed));
    EXPECT_FALSE(scanFromCache(cache, path, other));
    EXPECT_FALSE(scanFromCache(cache, path, {}));
    EXPECT_FALSE(scanFromCache(cache, path, gs));
}

// A null cache means every scan reads the file, returns 0 here and never reports a cache hit.
TEST_F(CachedScannerTest, ScansWithoutACacheReadEveryFile) {
    const std::string path = tree.write("a.mid", song("Song", GmReset));
    CachedScanner scanner(nullptr, {});
    for (int i = 0; i < 2; ++i) {
        ScanRecord record;
        EXPECT_EQ(scanner.scan(path, record), 0);
        EXPECT_TRUE(sameRecord(record, testing::readFresh(path)));
        EXPECT_FALSE(scanner.lastFromCache());
    }
}

TEST_F(CachedScannerTest, ARescanTheUserAskedForReadsTheFileAndStoresWhatItFound) {
    const std::string path = tree.write("a.mid", song("Song", GmReset));
    ScanCache cache(cacheFile, options());
    EXPECT_FALSE(scanFromCache(cache, path));
    // StoreOnly reads the file even though a trusted entry exists, and it still stores the result.
    CachedScanner rescan(&cache, {}, CachedScanner::Use::StoreOnly);
    ScanRecord record;
    rescan.scan(path, record);
    EXPECT_FALSE(rescan.lastFromCache());
    rescan.finish();
    EXPECT_TRUE(scanFromCache(cache, path));
}

// The hidden file, the fifo and the missing path each miss on both scans, and after a flush the
// tree's root folder, named with its trailing slash, holds no entries at all.
TEST_F(CachedScannerTest, WhatCannotBeScannedIsNeverStored) {
    const std::string hidden = tree.write(".hidden.mid", song("Song", GmReset));
    const std::string fifo = tree.fifo("pipe.mid");
    const std::string missing = tree.path("missing.mid");
    ScanCache cache(cacheFile, options());
    for (const auto& path : {hidden, fifo, missing}) {
        EXPECT_FALSE(scanFromCache(cache, path));
        EXPECT_FALSE(scanFromCache(cache, path));
    }
    cache.flush();
    EXPECT_TRUE(cache.lookupFolder(tree.root() + "/").all().empty());
}

// Root ignores file modes, so the checks run in a child that has given up root. The folder is
// opened to everyone while never.mid is 0600, so the child can never read it. a.mid is first
// stored and then hit; once it is made unreadable, the child's scan reads it rather than trusting
// the entry, gets EACCES, and the entry is dropped.
TEST_F(CachedScannerTest, AFileThatBecameUnreadableIsReadAndItsEntryDropped) {
    const std::string path = tree.write("songs/a.mid", song("Song", GmReset));
    const std::string never = tree.write("songs/never.mid", song("Never", GmReset));
    ::chmod(tree.path("songs").c_str(), 0777);
    ::chmod(never.c_str(), 0600);
    const std::string file = cacheFile;
    auto options = this->options();
    // In a process without root: scans path (expecting error) and the never readable file.
    const auto scanAsUser = [&](bool expectFromCache, int expectError) {
        return testing::runUnprivileged([&] {
            ScanCache cache(file, options);
            CachedScanner scanner(&cache, {});
            ScanRecord record;
            const bool asExpected =
                scanner.scan(path, record) == expectError && scanner.lastFromCache() == expectFromCache;
            ScanRecord neverRecord;
            // An unreadable file must give EACCES with CodeCount left at -1 on every run, and it
            // must never leave an entry, as checked below.
            const bool neverRead = scanner.scan(never, neverRecord) == EACCES && neverRecord.CodeCount == -1;
            return asExpected && neverRead;
        });
    };
    // The first run reads a.mid and stores it; the second finds it in the cache.
    EXPECT_TRUE(scanAsUser(false, 0));
    EXPECT_TRUE(scanAsUser(true, 0));
    {
        ScanCache cache(cacheFile, options);
        const auto entries = cache.lookupFolder(tree.path("songs/"));
        EXPECT_NE(entries.find("a.mid"), nullptr);
        EXPECT_EQ(entries.find("never.mid"), nullptr);
    }
    ::chmod(path.c_str(), 0600);
    EXPECT_TRUE(scanAsUser(false, EACCES));
    ScanCache cache(cacheFile, options);
    // The entry of the file that could not be read is gone, and never.mid was never stored, so the
    // folder is empty.
    EXPECT_TRUE(cache.lookupFolder(tree.path("songs/")).all().empty());
}

// In the first pass every path is named directly, which stores entries for songs/ and more/.
TEST_F(CachedScannerTest, EntriesOfFilesThatAreGoneArePrunedWhenTheirFolderIsWalkedAgain) {
    const std::string kept = tree.write("songs/kept.mid", song("Kept", GmReset));
    const std::string gone = tree.write("songs/gone.mid", song("Gone", GmReset));
    const std::string other = tree.write("songs/other.txt", song("Other", GmReset)); // added by hand, not walked
    const std::string elsewhere = tree.write("more/gone.mid", song("Elsewhere", GmReset));
    ScanCache cache(cacheFile, options());
    {
        CachedScanner scanner(&cache, {});
        for (const auto& path : {kept, gone, other, elsewhere}) {
            ScanRecord record;
            scanner.scan(path, record);
        }
    }
    std::filesystem::remove(gone);
    std::filesystem::remove(elsewhere);
    {
        CachedScanner scanner(&cache, {});
        // Entering songs/ marks it as walked, so when the walk moves on, entries there whose files
        // no longer exist are dropped; other.txt still exists and keeps its entry.
        scanner.enterFolder(tree.path("songs/"));
        ScanRecord record;
        scanner.scan(kept, record);
        EXPECT_TRUE(scanner.lastFromCache());
        // Moving to the next folder lets songs/ go, which is when its gone entries are pruned.
        scanner.enterFolder(tree.path("empty/")); // the next folder of the walk
    }
    std::vector<std::string> names;
    const auto entries = cache.lookupFolder(tree.path("songs/"));
    for (const auto& entry : entries.all()) {
        names.push_back(entry.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"kept.mid", "other.txt"}));
    // A folder the run only passed through with named files is not tidied.
    EXPECT_EQ(cache.lookupFolder(tree.path("more/")).all().size(), 1u);
}

// A relative path is resolved against the current directory before it is stored, so the later scan
// of the absolute path hits the same entry.
TEST_F(CachedScannerTest, RelativePathsAreKeptUnderTheirAbsolutePath) {
    tree.write("a.mid", song("Song", GmReset));
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(tree.root());
    {
        ScanCache cache(cacheFile, options());
        EXPECT_FALSE(scanFromCache(cache, "a.mid"));
        EXPECT_TRUE(scanFromCache(cache, tree.path("a.mid")));
    }
    // The working directory is restored so that later tests do not run inside the temporary tree.
    std::filesystem::current_path(before);
}

} // namespace
} // namespace merovin
