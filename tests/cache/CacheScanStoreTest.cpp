#include "cache/CacheScanStore.h"

#include "CacheFixture.h"
#include "cache/CodesFingerprint.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <thread>

namespace merovin {
namespace {

using testing::CacheFixture;

class CacheScanStoreTest : public ::testing::Test, public CacheFixture {
protected:
    static constexpr FileStamp Stamp{.device = 1, .inode = 2, .size = 3, .modifiedNs = 4, .changedNs = 5};

    // One entry per folder, its title naming folder and file.
    void storeEntries(ScanCache& cache) {
        for (const char* path : {"/songs/a/one.mid", "/songs/b/two.mid", "/songs/c/three.mid"}) {
            ScanRecord record;
            record.TitleBytes = path;
            record.CodeCount = 0;
            cache.store(path, Stamp, 60 * Second, record, codesFingerprint({}));
        }
        cache.flush();
    }

    // The title folder matches for name; nullopt for no match.
    static std::optional<std::string> matched(const std::shared_ptr<const StoredFolder>& folder,
                                              std::string_view name) {
        ScanRecord record;
        record.Path = "kept";
        if (folder == nullptr || !folder->match(name, Stamp, record)) {
            return std::nullopt;
        }
        EXPECT_EQ(record.Path, "kept");
        return record.TitleBytes;
    }
};

// The folder expected next is fetched on a thread of its own: whether the hint was right, wrong,
// replaced or never used, each folder looked up matches its own entries and no other folder's.
TEST_F(CacheScanStoreTest, EachFolderMatchesItsOwnEntriesWhateverFolderWasExpected) {
    const struct {
        const char* why;
        std::vector<std::string> expected; // folders named as expected, in turn, before the look-ups
    } cases[] = {
        {"no hint", {}},
        {"the right folder", {"/songs/a/"}},
        {"another folder", {"/songs/b/"}},
        {"a folder without entries", {"/songs/none/"}},
        {"a hint replaced by the right one", {"/songs/c/", "/songs/a/"}},
        {"the right one replaced by another", {"/songs/a/", "/songs/c/"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ScanCache cache(cacheFile + c.why, options());
        storeEntries(cache);
        CacheScanStore store(cache, {});
        for (const auto& folder : c.expected) {
            store.expectFolder(folder);
        }
        const auto a = store.lookupFolder("/songs/a/");
        EXPECT_EQ(matched(a, "one.mid"), "/songs/a/one.mid");
        EXPECT_EQ(matched(a, "two.mid"), std::nullopt);
        store.expectFolder("/songs/b/");
        EXPECT_EQ(matched(a, "one.mid"), "/songs/a/one.mid");
        const auto b = store.lookupFolder("/songs/b/");
        EXPECT_EQ(matched(b, "two.mid"), "/songs/b/two.mid");
        EXPECT_EQ(matched(b, "one.mid"), std::nullopt);
        EXPECT_EQ(matched(a, "one.mid"), "/songs/a/one.mid"); // a folder held on still answers as looked up
        store.expectFolder("/songs/a/");                      // a hint that goes unused, still being fetched at the end
        const auto third = store.lookupFolder("/songs/c/");
        EXPECT_EQ(matched(third, "three.mid"), "/songs/c/three.mid");
        EXPECT_EQ(matched(third, "two.mid"), std::nullopt);
        EXPECT_EQ(store.lookupFolder("/songs/none/"), nullptr);
    }
}

// Scanner threads match at once, each in its own order, against folders the walker has already left
// behind: every answer is the one its own folder gives, whatever the others do meanwhile.
TEST_F(CacheScanStoreTest, ThreadsMatchingAtOnceEachGetTheirOwnFoldersRecords) {
    ScanCache cache(cacheFile, options());
    constexpr int Files = 40;
    for (const char* folder : {"/x/", "/y/"}) {
        for (int i = 0; i < Files; ++i) {
            ScanRecord record;
            record.TitleBytes = folder + std::to_string(i);
            record.CodeCount = 0;
            cache.store(folder + ("f" + std::to_string(i) + ".mid"), Stamp, 60 * Second, record, codesFingerprint({}));
        }
    }
    cache.flush();
    CacheScanStore store(cache, {});
    const std::shared_ptr<const StoredFolder> folders[] = {store.lookupFolder("/x/"), store.lookupFolder("/y/")};
    std::vector<std::vector<std::string>> wrong(4);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < wrong.size(); ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 50; ++round) {
                for (int n = 0; n < Files; ++n) {
                    // Threads walk the names forwards and backwards, and switch folders at different steps.
                    const int i = t % 2 == 0 ? n : Files - 1 - n;
                    const std::size_t which = (t + static_cast<std::size_t>(n / 7)) % 2;
                    const std::string expected = (which == 0 ? "/x/" : "/y/") + std::to_string(i);
                    if (matched(folders[which], "f" + std::to_string(i) + ".mid") != expected) {
                        wrong[t].push_back(expected);
                    }
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    for (const auto& misses : wrong) {
        EXPECT_THAT(misses, ::testing::IsEmpty());
    }
}

// Entries of files that are gone are dropped once the last thread holding their folder lets it go,
// not while a scanner may still match them; entries a match met and those of files still there stay.
TEST_F(CacheScanStoreTest, EntriesOfGoneFilesAreDroppedWhenTheFolderIsLetGo) {
    const std::string folder = tree.path("songs/");
    ScanCache cache(cacheFile, options());
    for (const char* name : {"kept.mid", "gone.mid", "met.mid"}) {
        ScanRecord record;
        record.CodeCount = 0;
        cache.store(tree.write(std::string("songs/") + name, "MThd"), Stamp, 60 * Second, record, codesFingerprint({}));
    }
    cache.flush();
    std::filesystem::remove(folder + "gone.mid");
    std::filesystem::remove(folder + "met.mid"); // met by a match, so the scan reads it and says what it found
    const auto names = [&] {
        cache.flush();
        std::vector<std::string> left;
        const auto entries = cache.lookupFolder(folder);
        for (const auto& entry : entries.all()) {
            left.push_back(entry.name);
        }
        return left;
    };
    {
        CacheScanStore store(cache, {});
        auto walker = store.lookupFolder(folder);
        auto scanner = walker;
        EXPECT_EQ(matched(scanner, "met.mid"), "");
        walker.reset();
        EXPECT_EQ(names(), (std::vector<std::string>{"gone.mid", "kept.mid", "met.mid"}));
        scanner.reset();
    }
    EXPECT_EQ(names(), (std::vector<std::string>{"kept.mid", "met.mid"}));
}

} // namespace
} // namespace merovin
