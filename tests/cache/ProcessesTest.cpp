/*
 * Runs ScanCache from more than one process on the same file. Two processes store at once with
 * every store committed alone. A child is killed partway through a scan; the cache it leaves must
 * then open without any problem and be trusted for every file except one changed afterwards.
 */
#include "CacheFixture.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>

namespace merovin {
namespace {

using testing::CacheFixture;
using testing::GmReset;
using testing::song;

class CacheProcessesTest : public ::testing::Test, public CacheFixture {
protected:
    // Files are named 0.mid, 1.mid, ... inside folder, each with its own title.
    std::vector<std::string> writeSongs(const std::string& folder, int count) {
        std::vector<std::string> paths;
        for (int i = 0; i < count; ++i) {
            paths.push_back(
                tree.write(folder + "/" + std::to_string(i) + ".mid", song("S" + std::to_string(i), GmReset)));
        }
        return paths;
    }

    // Scans every path through cache, a batch written after each file; the number read from it.
    int scanAll(ScanCache& cache, const std::vector<std::string>& paths) {
        CachedScanner scanner(&cache, {});
        int fromCache = 0;
        for (const auto& path : paths) {
            ScanRecord record;
            scanner.scan(path, record);
            fromCache += scanner.lastFromCache() ? 1 : 0;
            // clockNs is the fixture's member, so each process advances its own copy of it after
            // the fork.
            ++clockNs; // keeps the stored times apart
        }
        return fromCache;
    }

    // Committing on every store makes the two writers contend as often as possible, and a 10 s
    // busy timeout, against the fixture's 50 ms, makes them wait for each other rather than give
    // up.
    ScanCacheOptions everyStoreCommits() {
        auto options = this->options();
        options.commitIntervalNs = 0;
        options.busyTimeoutMs = 10000;
        return options;
    }
};

TEST_F(CacheProcessesTest, TwoProcessesScanIntoOneCacheAtOnce) {
    const auto first = writeSongs("first", 150);
    const auto second = writeSongs("second", 150);
    // The pipe holds the child back until the parent's cache is open too, so both write at the
    // same time.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ScanCache cache(cacheFile, everyStoreCommits());
        char go = 0;
        const bool started = ::read(ready[0], &go, 1) == 1;
        const int hits = scanAll(cache, second);
        cache.flush();
        ::_exit(started && hits == 0 && !cache.takeProblem() ? 0 : 1);
    }
    ScanCache cache(cacheFile, everyStoreCommits());
    ASSERT_EQ(::write(ready[1], "g", 1), 1); // both caches are open: now both write
    EXPECT_EQ(scanAll(cache, first), 0);
    cache.flush();
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const auto problem = cache.takeProblem();
    EXPECT_FALSE(problem) << problem->detail;
    ScanCache after(cacheFile, options());
    // A fresh cache finds all 150 files of each process, so neither writer lost the other's
    // stores.
    EXPECT_EQ(scanAll(after, first), 150);
    EXPECT_EQ(scanAll(after, second), 150);
    ::close(ready[0]);
    ::close(ready[1]);
}

// Each pass uses StoreOnly, so every file is read and stored again, and the kill arrives while the
// child is still storing.
TEST_F(CacheProcessesTest, AKilledScanLeavesACacheThatIsTrustedOnlyWhereItShouldBe) {
    const auto paths = writeSongs("songs", 300);
    int stored[2];
    ASSERT_EQ(::pipe(stored), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        // Scans the tree over and over, a transaction per file, telling the parent after the first pass.
        ScanCache cache(cacheFile, everyStoreCommits());
        // told becomes true after the first pass, so the parent is signalled only once.
        for (bool told = false;; told = true) {
            CachedScanner scanner(&cache, {}, CachedScanner::Use::StoreOnly);
            for (const auto& path : paths) {
                ScanRecord record;
                scanner.scan(path, record);
            }
            if (!told && ::write(stored[1], "s", 1) != 1) {
                ::_exit(1);
            }
        }
    }
    char signal = 0;
    ASSERT_EQ(::read(stored[0], &signal, 1), 1);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    ::close(stored[0]);
    ::close(stored[1]);

    // One file changed after the crash, keeping its size and modification time.
    const std::string changed = paths[7];
    // The tick ensures the rewrite gets a change time later than the one stored for this file.
    testing::passFileClockTick(changed);
    const auto mtime = testing::modifiedNs(changed);
    tree.write("songs/7.mid", song("S7", testing::Gm2Reset));
    testing::setModified(changed, mtime);

    ScanCache cache(cacheFile, options());
    EXPECT_TRUE(cache.active());
    EXPECT_FALSE(cache.takeProblem()); // opened as it was left, not damaged
    CachedScanner scanner(&cache, {});
    int fromCache = 0;
    for (const auto& path : paths) {
        ScanRecord record;
        scanner.scan(path, record);
        EXPECT_TRUE(testing::sameRecord(record, testing::readFresh(path))) << path;
        EXPECT_FALSE(path == changed && scanner.lastFromCache());
        fromCache += scanner.lastFromCache() ? 1 : 0;
    }
    // 299 is the 300 files minus the one changed after the crash.
    EXPECT_EQ(fromCache, 299);
}

} // namespace
} // namespace merovin
