#include "dupes/DuplicateSearch.h"

#include "cache/CacheFixture.h"
#include "dupes/SongBytes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>

namespace merovin::testing {
namespace {

using smf::test::smf;

ByteVector notes(std::uint16_t division, std::uint8_t firstKey, bool runningStatus, const std::string& title) {
    const std::uint32_t beat = division;
    if (runningStatus) {
        return smf(0, division,
                   {track({{0, meta(0x03, title)},
                           {0, {0x90, firstKey, 0x64}},
                           {beat, {firstKey, 0x00}},
                           {0, {static_cast<std::uint8_t>(firstKey + 4), 0x64}},
                           {beat, {static_cast<std::uint8_t>(firstKey + 4), 0x00}}})});
    }
    return smf(
        1, division,
        {track({{0, meta(0x03, title)}}), track({{0, {0x90, firstKey, 0x64}},
                                                 {beat, {0x80, firstKey, 0x40}},
                                                 {0, {0x90, static_cast<std::uint8_t>(firstKey + 4), 0x64}},
                                                 {beat, {0x80, static_cast<std::uint8_t>(firstKey + 4), 0x40}}})});
}

// The collection every test searches, in list order.
struct Collection {
    explicit Collection(const TempTree& tree) {
        const std::string song = asString(notes(96, 60, true, "Canon"));
        paths = {
            tree.write("a/canon.mid", song),
            tree.write("a/other.mid", asString(notes(96, 62, true, "Other"))),
            tree.write("b/canon copy.mid", song),
            tree.write("b/canon retitled.mid", asString(notes(96, 60, true, "Kanon in D"))),
            tree.write("b/canon resaved.rmi", asString(riff(notes(480, 60, false, "Canon")))),
            tree.write("b/readme.mid", "not a song"),
            tree.path("b/gone.mid"),
            tree.write("c/canon again.mid", song),
            tree.write("c/other copy.mid", asString(notes(96, 62, true, "Other"))),
        };
    }
    std::vector<std::string> paths;
};

// The groups as lists of indexes, with the identical sets of each.
std::vector<std::vector<std::size_t>> membersOf(const DuplicateSearchResult& result) {
    std::vector<std::vector<std::size_t>> members;
    for (const auto& group : result.groups) {
        members.push_back(group.members);
    }
    return members;
}

// Every test runs with one thread and with more threads than the folders have files.
class DuplicateSearchTest : public ::testing::TestWithParam<unsigned>, public CacheFixture {
protected:
    DuplicateSearch::ReadFile countingReader() {
        return [this](const std::string& path, std::string& bytes) {
            ++reads;
            std::ifstream file(path, std::ios::binary);
            if (!file) {
                return ENOENT;
            }
            bytes.assign(std::istreambuf_iterator<char>(file), {});
            return 0;
        };
    }

    DuplicateSearchResult search(ScanCache* cache) { return search(cache, collection.paths); }
    DuplicateSearchResult search(ScanCache* cache, const std::vector<std::string>& paths) {
        DuplicateSearch search(cache, GetParam(), countingReader());
        return search.run(
            paths, [] { return true; }, [this](std::size_t index, int error) { problems.emplace_back(index, error); });
    }

    Collection collection{tree};
    std::atomic<int> reads = 0;
    std::vector<std::pair<std::size_t, int>> problems;
};

TEST_P(DuplicateSearchTest, GroupsCopiesRetitledAndResavedSongsAndMarksIdenticalBytes) {
    const auto result = search(nullptr);
    EXPECT_EQ(membersOf(result), (std::vector<std::vector<std::size_t>>{{0, 2, 3, 4, 7}, {1, 8}}));
    ASSERT_EQ(result.groups.size(), 2U);
    EXPECT_EQ(result.groups[0].identical, (std::vector<std::vector<std::size_t>>{{0, 2, 7}}));
    EXPECT_EQ(result.groups[1].identical, (std::vector<std::vector<std::size_t>>{{1, 8}}));
    EXPECT_EQ(result.examined, 9U);
    EXPECT_EQ(result.withoutMusic, 1U);
    EXPECT_EQ(result.unreadable, 1U);
    EXPECT_EQ(problems, (std::vector<std::pair<std::size_t, int>>{{6, ENOENT}}));
    EXPECT_FALSE(result.stopped);
}

// Only members that share a size with another member of their group are read a second time.
TEST_P(DuplicateSearchTest, ReadsForDigestsOnlyWhereSizesMatch) {
    search(nullptr);
    EXPECT_EQ(reads, 9 + 5); // every file, then three canons and two others
}

TEST_P(DuplicateSearchTest, SecondSearchThroughTheCacheReadsNothing) {
    ScanCache cache(cacheFile, options());
    const auto first = search(&cache);
    reads = 0;
    const auto second = search(&cache);
    EXPECT_EQ(reads, 1); // only the file that is not there is tried again
    EXPECT_EQ(membersOf(second), membersOf(first));
    ASSERT_EQ(second.groups.size(), first.groups.size());
    for (std::size_t i = 0; i < first.groups.size(); ++i) {
        EXPECT_EQ(second.groups[i].identical, first.groups[i].identical);
    }
    EXPECT_EQ(second.withoutMusic, first.withoutMusic);
}

TEST_P(DuplicateSearchTest, ChangedFileIsReadAgain) {
    ScanCache cache(cacheFile, options());
    search(&cache);
    passFileClockTick(collection.paths[1]);
    tree.write("a/other.mid", asString(notes(96, 60, true, "Other now Canon")));
    clockNs = wallClockNs() + 60 * Second;
    reads = 0;
    const auto result = search(&cache);
    EXPECT_EQ(reads, 2); // the gone file and the changed one; the copies' digests are kept
    EXPECT_EQ(membersOf(result), (std::vector<std::vector<std::size_t>>{{0, 1, 2, 3, 4, 7}}));
}

TEST_P(DuplicateSearchTest, EmptiedCacheHoldsNoFingerprints) {
    ScanCache cache(cacheFile, options());
    search(&cache);
    ASSERT_TRUE(cache.clear());
    reads = 0;
    search(&cache);
    EXPECT_EQ(reads, 9 + 5);
}

// Songs longer than their opening: only those sharing an opening are read a second time, for the
// whole song's fingerprint, and the cache keeps it.
TEST_P(DuplicateSearchTest, SongsSharingAnOpeningAreComparedWhole) {
    const std::string song = asString(longSong(70, "Long"));
    std::vector<std::string> paths = {
        tree.write("long/song.mid", song),
        tree.write("long/song retitled.mid", asString(longSong(70, "Long (live)"))),
        tree.write("long/other ending.mid", asString(longSong(71, "Long"))),
        tree.write("long/other song.mid", asString(notes(96, 40, false, "Short"))),
        tree.write("long/other long song.mid", asString(longSong(70, "Long", 30))),
    };
    ScanCache cache(cacheFile, options());
    const auto result = search(&cache, paths);
    EXPECT_EQ(membersOf(result), (std::vector<std::vector<std::size_t>>{{0, 1}}));
    EXPECT_EQ(reads,
              5 + 3); // every file, then the three long ones of one opening whole; no two group members of a size

    reads = 0;
    EXPECT_EQ(membersOf(search(&cache, paths)), membersOf(result));
    EXPECT_EQ(reads, 0);

    // A new copy: read once for its opening, once whole, and the two copies of equal size for digests.
    paths.push_back(tree.write("long/song copy.mid", song));
    const auto withCopy = search(&cache, paths);
    EXPECT_EQ(membersOf(withCopy), (std::vector<std::vector<std::size_t>>{{0, 1, 5}}));
    ASSERT_EQ(withCopy.groups.size(), 1U);
    EXPECT_EQ(withCopy.groups[0].identical, (std::vector<std::vector<std::size_t>>{{0, 5}}));
    EXPECT_EQ(reads, 1 + 1 + 2);
}

TEST_P(DuplicateSearchTest, StopEndsWithoutGroups) {
    DuplicateSearch search(nullptr, GetParam(), countingReader());
    int left = 3;
    const auto result = search.run(collection.paths, [&left] { return --left > 0; });
    EXPECT_TRUE(result.stopped);
    EXPECT_TRUE(result.groups.empty());
    EXPECT_EQ(result.examined, 3U);
}

INSTANTIATE_TEST_SUITE_P(Threads, DuplicateSearchTest, ::testing::Values(1U, 4U));

} // namespace
} // namespace merovin::testing
