// A second scan of an unchanged tree through the scan cache against the floor of merely opening
// and reading its files, both from the page cache: rounds alternate the two sides and the median
// ratio is reported.
#include "cache/CacheScanStore.h"
#include "cache/CachedScanner.h"
#include "cache/ScanCache.h"
#include "common/BenchTree.h"
#include "pipeline/ParallelScan.h"
#include "pipeline/WorkerCount.h"
#include "platform/fs/FolderWalk.h"
#include "platform/fs/RegularFile.h"
#include "platform/fs/StampLookup.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int TreeFiles = 20'000;
constexpr unsigned TreeSeed = 1;
constexpr int Rounds = 7;
// The cached scans happen, as far as the cache can tell, a minute after the tree was written, so
// that a tree made just now is trusted as one made yesterday would be.
constexpr std::int64_t ScanLaterNs = 60'000'000'000;

struct ScanCounts {
    int files = 0;
    std::int64_t checksum = 0;
};

merovin::FolderWalkHooks walkHooks(std::function<void(const std::string&, bool)> onFile) {
    return {[] { return true; },
            [] { return true; },
            std::move(onFile),
            [](const std::string& folder, int) {
                std::fprintf(stderr, "bench: cannot read %s\n", folder.c_str());
                std::exit(1);
            },
            {}};
}

std::vector<std::string> listFiles(const std::string& root) {
    std::vector<std::string> files;
    merovin::walkMidiFolder(root, walkHooks([&](const std::string& path, bool) { files.push_back(path); }));
    return files;
}

// What merovin-scan --cache does for a folder, without the output: the parallel scan with its
// default workers, looking each folder up in the cache.
double scanThroughCache(const std::string& root, merovin::ScanCache& cache, ScanCounts& counts) {
    const auto start = Clock::now();
    {
        merovin::CacheScanStore store(cache, {});
        merovin::ParallelScanSettings settings;
        settings.workers = merovin::onlineProcessors();
        settings.store = &store;
        merovin::ParallelScan(std::move(settings)).run({{root, true}}, [&](const merovin::ScanEvent& event) {
            if (event.kind == merovin::ScanEvent::Kind::File) {
                ++counts.files;
                counts.checksum += event.record->MusicSize + event.record->CodeCount;
            }
            return true;
        });
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The same through CachedScanner on one thread, the road of the window's per-file rescans: a stat
// per file, no file opened.
double walkThroughCache(const std::string& root, merovin::ScanCache& cache, ScanCounts& counts) {
    const auto start = Clock::now();
    merovin::CachedScanner scanner(&cache, {});
    merovin::ScanRecord record;
    merovin::FolderWalkHooks hooks = walkHooks([&](const std::string& path, bool listedRegular) {
        scanner.scan(path, record, listedRegular);
        ++counts.files;
        counts.checksum += record.MusicSize + record.CodeCount;
    });
    hooks.enterFolder = [&](const std::string& folder) { scanner.enterFolder(folder); };
    merovin::walkMidiFolder(root, hooks);
    scanner.finish();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double readFiles(const std::vector<std::string>& files, std::vector<unsigned char>& buffer, std::int64_t& checksum) {
    const auto start = Clock::now();
    for (const auto& path : files) {
        merovin::RegularFile file;
        std::size_t length = 0;
        if (file.open(path) == 0 && file.readAll(buffer, length) == 0) {
            checksum += static_cast<std::int64_t>(length) + (length > 0 ? buffer[length - 1] : 0);
        }
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const std::string root =
        argc > 1 ? argv[1] : (std::filesystem::temp_directory_path() / "merovin-bench-tree").string();
    merovin::bench::makeBenchTree(root, TreeFiles, TreeSeed);
    const auto files = listFiles(root);
    const std::string cacheFile =
        (std::filesystem::temp_directory_path() / ("merovin-bench-cache-" + std::to_string(::getpid()) + ".sqlite"))
            .string();
    merovin::ScanCacheOptions options;
    options.clock = [] { return merovin::wallClockNs() + ScanLaterNs; };
    std::int64_t checksum = 0;
    std::vector<unsigned char> buffer;
    std::vector<double> reads, cached, walked, ratios, walkRatios;
    ScanCounts last;
    int entries = 0;
    {
        merovin::ScanCache cache(cacheFile, options);
        ScanCounts first;
        scanThroughCache(root, cache, first); // fills the cache (and the page cache)
        entries = 0;
        merovin::walkMidiFolder(root, walkHooks([&](const std::string& path, bool) {
                                    const auto [folder, name] = merovin::splitPath(path);
                                    entries += cache.lookupFolder(std::string(folder)).find(name) != nullptr ? 1 : 0;
                                }));
        for (int round = 0; round < Rounds; ++round) {
            reads.push_back(readFiles(files, buffer, checksum));
            last = {};
            cached.push_back(scanThroughCache(root, cache, last));
            ratios.push_back(cached.back() / reads.back());
            ScanCounts walkCounts;
            walked.push_back(walkThroughCache(root, cache, walkCounts));
            walkRatios.push_back(walked.back() / reads.back());
        }
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(cacheFile + suffix);
    }
    std::printf("bench: scan.tree20k.cached_entries %d files goal: %d\n", entries, last.files);
    std::printf("bench: scan.tree20k.cached_scan %.1f ms goal: -\n", median(cached));
    std::printf("bench: scan.tree20k.cached_read_floor %.0f ms goal: -\n", median(reads));
    std::printf("bench: scan.tree20k.cached_x_read_floor %.3f ratio goal: <=0.25\n", median(ratios));
    std::printf("bench: scan.tree20k.cached_one_thread_x_read_floor %.3f ratio goal: -\n", median(walkRatios));
    return checksum == 0 || last.checksum == 0 ? 1 : 0;
}
