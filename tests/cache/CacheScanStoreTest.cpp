#include "cache/CacheScanStore.h"

#include "CacheFixture.h"
#include "cache/CodesFingerprint.h"

#include <gtest/gtest.h>

#include <optional>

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

    // The title the store matches for name in the folder looked up last; nullopt for no match.
    static std::optional<std::string> matched(CacheScanStore& store, std::string_view name) {
        ScanRecord record;
        record.Path = "kept";
        if (!store.match(name, Stamp, record)) {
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
        store.lookupFolder("/songs/a/");
        EXPECT_EQ(matched(store, "one.mid"), "/songs/a/one.mid");
        EXPECT_EQ(matched(store, "two.mid"), std::nullopt);
        store.expectFolder("/songs/b/");
        EXPECT_EQ(matched(store, "one.mid"), "/songs/a/one.mid"); // still the folder looked up last
        store.lookupFolder("/songs/b/");
        EXPECT_EQ(matched(store, "two.mid"), "/songs/b/two.mid");
        EXPECT_EQ(matched(store, "one.mid"), std::nullopt);
        store.expectFolder("/songs/a/"); // a hint that goes unused, still being fetched at the end
        store.lookupFolder("/songs/c/");
        EXPECT_EQ(matched(store, "three.mid"), "/songs/c/three.mid");
        EXPECT_EQ(matched(store, "two.mid"), std::nullopt);
    }
}

} // namespace
} // namespace merovin
