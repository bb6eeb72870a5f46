// The real window, offscreen over the engine's stand-in, auto-loading a tree of 100,000 small
// files with scanning on: how long the load takes and what the rows cost in memory against the
// same window auto-loading an empty folder, and how long the load takes again over the scan cache
// the first load filled (a program started again on an unchanged collection). Each load runs in a
// fresh process; the sides alternate and the medians are reported.
#include "LoadRun.h"
#include "common/BenchTree.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int TreeFiles = 100'000;
constexpr unsigned TreeSeed = 7;
constexpr int Rounds = 3;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void report(const char* name, double value, const char* unit, const char* goal) {
    std::printf("bench: %s %.4f %s goal: %s\n", name, value, unit, goal);
    std::fflush(stdout);
}

// A cache file that does not exist yet, so that each load starts with an empty scan cache.
std::string freshCacheFile(const std::filesystem::path& folder, int round) {
    const auto path = folder / ("scans-" + std::to_string(round) + ".sqlite");
    std::filesystem::remove(path);
    return path.string();
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--load") {
        return merovin::bench::runLoadChild(argc, argv, argv[2]);
    }
    const auto temp = std::filesystem::temp_directory_path();
    // Generated once and kept for the next run, never inside the source tree.
    const std::string tree = argc > 1 ? argv[1] : (temp / "merovin-bench-small100k").string();
    merovin::bench::makeBenchTree(tree, TreeFiles, TreeSeed, merovin::bench::BenchFileSizes::Tiny);
    const auto scratch = temp / "merovin-bench-window";
    const auto empty = scratch / "empty";
    std::filesystem::create_directories(empty);

    std::vector<double> seconds;
    std::vector<double> cpuSeconds;
    std::vector<double> cachedSeconds;
    std::vector<double> cachedCpuSeconds;
    std::vector<double> megabytes;
    for (int round = 0; round < Rounds; ++round) {
        const auto bare = merovin::bench::loadInChild(empty.string(), freshCacheFile(scratch, round));
        const std::string cacheFile = freshCacheFile(scratch, round);
        const auto full = merovin::bench::loadInChild(tree, cacheFile);
        const auto cached = merovin::bench::loadInChild(tree, cacheFile);
        if (full.rows != TreeFiles || cached.rows != TreeFiles || bare.rows != 0) {
            std::fprintf(stderr, "window.autoload100k: %d and %d rows loaded, %d expected\n", full.rows, cached.rows,
                         TreeFiles);
            return EXIT_FAILURE;
        }
        seconds.push_back(full.seconds);
        cpuSeconds.push_back(full.cpuSeconds);
        cachedSeconds.push_back(cached.seconds);
        cachedCpuSeconds.push_back(cached.cpuSeconds);
        megabytes.push_back(static_cast<double>(full.rssKib - bare.rssKib) / 1024.0);
    }
    std::filesystem::remove_all(scratch);
    // On a machine busy with other work the wall time follows the host; the processor time of the
    // load shows what it costs by itself.
    std::printf("window.autoload100k processor time: %.4f s\n", median(cpuSeconds));
    std::printf("window.autoload100k_cached processor time: %.4f s\n", median(cachedCpuSeconds));
    report("window.autoload100k_s", median(seconds), "s", "<= 2.5");
    report("window.autoload100k_cached_s", median(cachedSeconds), "s", "<= 1.5");
    report("window.rows100k_mb", median(megabytes), "MB", "<= 60");
    return EXIT_SUCCESS;
}
