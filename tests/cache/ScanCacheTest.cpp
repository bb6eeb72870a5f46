/*
 * Tests ScanCache directly. It covers entries stored and read back by folder and name, writes
 * grouped by the test clock, clearing and journal modes. It also covers recovery from a damaged
 * file, a foreign schema version, and caches that cannot be created, written or locked. Folders
 * are named with a trailing slash, and the fixture's clock decides when batches are written.
 */
#include "cache/ScanCache.h"

#include "CacheFixture.h"
#include "scan/ScanRecordBytes.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

namespace merovin {
namespace {

using testing::CacheFixture;

class ScanCacheTest : public ::testing::Test, public CacheFixture {
protected:
    // Every field differs, so a field stored in the wrong place would not compare equal.
    static constexpr FileStamp Stamp{.device = 1, .inode = 2, .size = 3, .modifiedNs = 4, .changedNs = 5};

    ScanRecord record(const std::string& title) {
        ScanRecord record;
        record.TitleBytes = title;
        record.CodeCount = 0;
        return record;
    }

    std::vector<std::string> namesIn(ScanCache& cache, const std::string& folder) {
        std::vector<std::string> names;
        const auto entries = cache.lookupFolder(folder);
        for (const auto& entry : entries.all()) {
            names.push_back(entry.name);
        }
        return names;
    }

    // The 200-byte titles spread the entries over many pages; the cache closes at the end of the
    // scope, and its entries can be read back when it is reopened.
    void fillWithEntries(int count) {
        ScanCache cache(cacheFile, options());
        for (int i = 0; i < count; ++i) {
            cache.store("/music/" + std::to_string(i) + ".mid", Stamp, 9, record(std::string(200, 'x')), 0);
        }
    }

    // Opening for both input and output leaves the file untruncated, so the bytes overwrite it in
    // place.
    void writeBytesAt(std::uintmax_t offset, const std::string& bytes) {
        std::fstream file(cacheFile, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(static_cast<std::streamoff>(offset));
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
};

// Looking at the entry after the last one found first: whatever order names are asked in, ahead,
// back, repeated, missing or past the end, each look-up finds what a plain search finds.
TEST_F(ScanCacheTest, FindingFromTheLastEntryFoundFindsWhatASearchFinds) {
    ScanCache cache(cacheFile, options());
    const std::vector<std::string> names = {"A.mid", "a.mid", "b.mid", "c.mid", "d.mid"};
    for (const auto& name : names) {
        cache.store("/f/" + name, Stamp, 9, record(name), 0);
    }
    cache.flush();
    const auto entries = cache.lookupFolder("/f/");
    const std::vector<std::vector<std::string>> orders = {{"A.mid", "a.mid", "b.mid", "c.mid", "d.mid"},
                                                          {"d.mid", "c.mid", "b.mid", "a.mid", "A.mid"},
                                                          {"a.mid", "A.mid", "b.mid", "b.mid", "e.mid"},
                                                          {"0.mid", "a.mid", "x.mid", "b.mid", "d.mid", "d.mid"}};
    for (const auto& order : orders) {
        std::size_t next = 0;
        for (const auto& name : order) {
            // next is a hint that find updates to one past the entry it found; for a name that is
            // missing, only the null result is checked, not next.
            const StoredScan* found = entries.find(name, next);
            EXPECT_EQ(found, entries.find(name)) << name;
            if (found != nullptr) {
                EXPECT_EQ(found->name, name);
                // next ends just past the found entry's index in all(), so the following look-up
                // starts from there.
                EXPECT_EQ(next, static_cast<std::size_t>(found - entries.all().data()) + 1);
            }
        }
    }
}

// One FolderEntries filled folder after folder, as a walk fills it: each look-up shows exactly that
// folder's entries, however many the one before held, and nothing of it is found any more.
TEST_F(ScanCacheTest, EntriesFilledAgainHoldOnlyTheLastFolders) {
    ScanCache cache(cacheFile, options());
    for (const char* name : {"a.mid", "b.mid", "c.mid"}) {
        cache.store(std::string("/big/") + name, Stamp, 9, record(std::string(100, name[0])), 0);
    }
    // Inode 7 tells this b.mid apart from the one stored under /big/.
    cache.store("/small/b.mid", {.device = 1, .inode = 7, .size = 3, .modifiedNs = 4, .changedNs = 5}, 9,
                record("small"), 0);
    cache.flush();
    // A single FolderEntries is reused: each lookupFolder replaces all of its contents, even when
    // switching to a smaller folder, to an empty one, or back to a larger one.
    FolderEntries entries;
    cache.lookupFolder("/big/", entries);
    ASSERT_EQ(entries.all().size(), 3u);
    cache.lookupFolder("/small/", entries);
    ASSERT_EQ(entries.all().size(), 1u);
    EXPECT_EQ(entries.find("a.mid"), nullptr);
    EXPECT_EQ(entries.find("c.mid"), nullptr);
    const StoredScan* b = entries.find("b.mid");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->stamp.inode, 7u);
    ScanRecord back;
    ASSERT_TRUE(decodeScanRecord(b->record, back));
    EXPECT_EQ(back.TitleBytes, "small");
    cache.lookupFolder("/none/", entries);
    EXPECT_TRUE(entries.all().empty());
    EXPECT_EQ(entries.find("b.mid"), nullptr);
    cache.lookupFolder("/big/", entries);
    EXPECT_EQ(entries.all().size(), 3u);
    ASSERT_TRUE(decodeScanRecord(entries.find("c.mid")->record, back));
    EXPECT_EQ(back.TitleBytes, std::string(100, 'c'));
}

// Values at the limits of their types, such as ~0ull and a modifiedNs of -1, must come back
// unchanged. A second store to the same path replaces the first, and an entry in a subfolder is
// not listed under its parent.
TEST_F(ScanCacheTest, KeepsEntriesByFolderAndNameWithEveryFact) {
    {
        ScanCache cache(cacheFile, options());
        EXPECT_TRUE(cache.active());
        cache.store("/music/b.mid", Stamp, 9, record("B"), 42);
        cache.store("/music/a.mid", {.device = ~0ull, .inode = ~0ull - 1, .size = 7, .modifiedNs = -1, .changedNs = 8},
                    10, record("A"), ~0ull);
        cache.store("/music/sub/c.mid", Stamp, 9, record("C"), 0);
        cache.store("/music/b.mid", Stamp, 11, record("B2"), 42); // replaces
    }
    // Reopening shows that the first cache's stores reached the file when it closed.
    ScanCache cache(cacheFile, options());
    const auto entries = cache.lookupFolder("/music/");
    ASSERT_EQ(entries.all().size(), 2u);
    const StoredScan* a = entries.find("a.mid");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->stamp, (FileStamp{.device = ~0ull, .inode = ~0ull - 1, .size = 7, .modifiedNs = -1, .changedNs = 8}));
    EXPECT_EQ(a->storedNs, 10);
    EXPECT_EQ(a->codes, ~0ull);
    EXPECT_EQ(a->recordVersion, ScanRecordVersion);
    ScanRecord back;
    ASSERT_TRUE(decodeScanRecord(entries.find("b.mid")->record, back));
    EXPECT_EQ(back.TitleBytes, "B2");
    EXPECT_EQ(entries.find("b.mid")->storedNs, 11);
    EXPECT_EQ(entries.find("c.mid"), nullptr);
    EXPECT_EQ(namesIn(cache, "/music/sub/"), std::vector<std::string>{"c.mid"});
    EXPECT_TRUE(namesIn(cache, "/music").empty()); // a folder is named with its trailing "/"
    EXPECT_FALSE(cache.takeProblem());
}

// Trace: the cache opens at T; a is stored at T and b at T+1s-1ns, and the reader still sees
// nothing; c at T+1s writes all three in one batch. forget waits in the same way until flush.
TEST_F(ScanCacheTest, WritesAtMostOneBatchASecond) {
    ScanCache writer(cacheFile, options());
    ScanCache reader(cacheFile, options());
    writer.store("/m/a.mid", Stamp, 1, record("A"), 0);
    clockNs += Second - 1;
    writer.store("/m/b.mid", Stamp, 1, record("B"), 0);
    EXPECT_TRUE(namesIn(reader, "/m/").empty());
    clockNs += 1;
    writer.store("/m/c.mid", Stamp, 1, record("C"), 0); // a second after the cache opened: all three go
    EXPECT_EQ(namesIn(reader, "/m/"), (std::vector<std::string>{"a.mid", "b.mid", "c.mid"}));
    writer.forget("/m/a.mid");
    EXPECT_EQ(namesIn(reader, "/m/").size(), 3u);
    writer.flush();
    EXPECT_EQ(namesIn(reader, "/m/"), (std::vector<std::string>{"b.mid", "c.mid"}));
}

TEST_F(ScanCacheTest, ClearEmptiesIt) {
    fillWithEntries(50);
    ScanCache cache(cacheFile, options());
    cache.store("/music/pending.mid", Stamp, 9, record("P"), 0);
    // Clearing drops both the 50 committed entries and the store still waiting in the batch.
    EXPECT_TRUE(cache.clear());
    cache.flush();
    EXPECT_TRUE(namesIn(cache, "/music/").empty());
}

// The file is removed each round so that the journal mode is chosen anew; options.networkFolder
// alone decides which mode is used.
TEST_F(ScanCacheTest, UsesWalLocallyAndTheRollbackJournalOnANetworkFileSystem) {
    for (const bool network : {false, true}) {
        std::filesystem::remove(cacheFile);
        auto options = this->options();
        options.networkFolder = [network](const std::string&) { return network; };
        ScanCache cache(cacheFile, options);
        cache.store("/m/a.mid", Stamp, 1, record("A"), 0);
        cache.flush();
        // The header's read and write versions are 2 in WAL mode, 1 with a rollback journal.
        std::ifstream file(cacheFile, std::ios::binary);
        std::string header(20, '\0');
        file.read(header.data(), 20);
        EXPECT_EQ(header[18], network ? 1 : 2);
        EXPECT_EQ(std::filesystem::exists(cacheFile + "-wal"), !network);
    }
}

// Bytes that are not a database are kept unchanged in a .damaged file and a fresh cache is
// started, reported once as Rebuilt; afterwards the cache stores normally.
TEST_F(ScanCacheTest, AFileThatIsNoDatabaseIsMovedAsideAndStartedAfresh) {
    std::filesystem::create_directories(tree.path("cache"));
    const std::string garbage(8192, 'G');
    tree.write("cache/scans.sqlite", garbage);
    ScanCache cache(cacheFile, options());
    EXPECT_TRUE(cache.active());
    const auto problem = cache.takeProblem();
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->kind, CacheProblem::Kind::Rebuilt);
    EXPECT_EQ(problem->movedTo, cacheFile + ".damaged");
    EXPECT_FALSE(cache.takeProblem()); // said once
    std::ifstream aside(cacheFile + ".damaged", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), garbage);
    cache.store("/m/a.mid", Stamp, 1, record("A"), 0);
    cache.flush();
    EXPECT_EQ(namesIn(cache, "/m/").size(), 1u);
}

// The first and last pages are kept so the file still opens and the damage only shows when it is
// read; the size check ensures there are middle pages to overwrite.
TEST_F(ScanCacheTest, DamageFoundWhileReadingIsMovedAsideAndStartedAfresh) {
    fillWithEntries(400);
    const auto size = std::filesystem::file_size(cacheFile);
    ASSERT_GT(size, 16384u);
    writeBytesAt(4096, std::string(size - 8192, '\x5A')); // every page but the first and last
    ScanCache cache(cacheFile, options());
    // The damaged entries are not returned; the cache is rebuilt, reported once, and works again
    // afterwards.
    EXPECT_TRUE(namesIn(cache, "/music/").empty());
    const auto problem = cache.takeProblem();
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->kind, CacheProblem::Kind::Rebuilt);
    EXPECT_TRUE(cache.active());
    cache.store("/music/1.mid", Stamp, 1, record("A"), 0);
    cache.flush();
    EXPECT_EQ(namesIn(cache, "/music/"), std::vector<std::string>{"1.mid"});
    EXPECT_FALSE(cache.takeProblem());
}

// The cache's parent path is a regular file, so it cannot be created: it is inactive, ignores
// stores, returns empty look-ups and a false clear, and reports Unavailable once with a detail.
TEST_F(ScanCacheTest, ACacheThatCannotBeMadeIsOffAndSaysSoOnce) {
    tree.write("not-a-folder", "x");
    ScanCache cache(tree.path("not-a-folder/scans.sqlite"), options());
    EXPECT_FALSE(cache.active());
    cache.store("/m/a.mid", Stamp, 1, record("A"), 0);
    cache.flush();
    EXPECT_TRUE(cache.lookupFolder("/m/").all().empty());
    const auto problem = cache.takeProblem();
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->kind, CacheProblem::Kind::Unavailable);
    EXPECT_FALSE(problem->detail.empty());
    EXPECT_FALSE(cache.takeProblem());
    EXPECT_FALSE(cache.clear());
}

// The other connection holds the write lock. Reading still works, but the flush gives up after the
// fixture's 50 ms busy timeout and turns the cache off; later stores stay silent.
TEST_F(ScanCacheTest, ACacheLockedByAnotherProgramIsGivenUpAfterTheBusyTimeout) {
    { ScanCache create(cacheFile, options()); }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(cacheFile.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        ScanCache cache(cacheFile, options());
        EXPECT_TRUE(cache.active()); // reading goes on beside the other program's write
        cache.store("/m/a.mid", Stamp, 1, record("A"), 0);
        cache.flush();
        EXPECT_FALSE(cache.active());
        const auto problem = cache.takeProblem();
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->kind, CacheProblem::Kind::Unavailable);
        cache.store("/m/b.mid", Stamp, 1, record("B"), 0);
        cache.flush();
        EXPECT_FALSE(cache.takeProblem());
    }
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

// The file and its folder are made read-only, and the check runs without root because root would
// ignore the modes.
TEST_F(ScanCacheTest, ACacheFileThatCannotBeWrittenIsOffAndSaysSoOnce) {
    fillWithEntries(3);
    ::chmod(cacheFile.c_str(), 0444);
    ::chmod(tree.path("cache").c_str(), 0555);
    const std::string file = cacheFile;
    auto options = this->options();
    EXPECT_TRUE(testing::runUnprivileged([&] {
        ScanCache cache(file, options);
        cache.store("/m/a.mid", Stamp, 1, ScanRecord{}, 0);
        cache.flush();
        int problems = 0;
        while (auto problem = cache.takeProblem()) {
            // Any problem other than Unavailable adds 100, so a total of exactly 1 means a single
            // Unavailable report and nothing else.
            problems += problem->kind == CacheProblem::Kind::Unavailable ? 1 : 100;
        }
        return problems == 1 && !cache.active();
    }));
}

// Setting user_version to 99 marks the file with a foreign schema version. On open the cache
// empties and reshapes it, stays active, and reports no problem.
TEST_F(ScanCacheTest, AnotherSchemaVersionIsEmptiedAndReshaped) {
    fillWithEntries(3);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(cacheFile.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "PRAGMA user_version=99", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    ScanCache cache(cacheFile, options());
    EXPECT_TRUE(cache.active());
    EXPECT_TRUE(namesIn(cache, "/music/").empty());
    EXPECT_FALSE(cache.takeProblem());
}

} // namespace
} // namespace merovin
