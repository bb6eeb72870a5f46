// Grouping the 20,000-file benchmark tree by music, one thread per processor, against the floor of
// one thread merely opening and reading the same files, all from the page cache; then the same
// search again through a scan cache that already holds every fingerprint. Rounds alternate the
// sides; medians are reported.
#include "cache/ScanCache.h"
#include "common/BenchTree.h"
#include "dupes/DuplicateSearch.h"
#include "pipeline/WorkerCount.h"
#include "scan/ScanTiming.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace merovin::bench;

constexpr int TreeFiles = 20'000;
constexpr unsigned TreeSeed = 1;
constexpr int Rounds = 5;

struct Found {
    std::size_t groups = 0;
    std::size_t files = 0;
    std::size_t identicalSets = 0;
};

double search(const std::vector<std::string>& files, merovin::ScanCache* cache, Found& found) {
    const auto start = Clock::now();
    merovin::DuplicateSearch search(cache, merovin::onlineProcessors());
    const auto result = search.run(files, [] { return true; });
    const double ms = millisecondsSince(start);
    found = {};
    for (const auto& group : result.groups) {
        ++found.groups;
        found.files += group.members.size();
        found.identicalSets += group.identical.size();
    }
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    const std::string root = argc > 1 ? argv[1] : benchTreeFolder("merovin-bench-tree");
    makeBenchTree(root, TreeFiles, TreeSeed);
    const auto files = listFiles(root);
    std::int64_t checksum = 0;
    Found found;
    readFiles(files, 1, checksum); // into the page cache
    search(files, nullptr, found);
    std::vector<double> reads, searches, ratios;
    for (int round = 0; round < Rounds; ++round) {
        reads.push_back(readFiles(files, 1, checksum));
        searches.push_back(search(files, nullptr, found));
        ratios.push_back(searches.back() / reads.back());
    }
    std::printf("bench: dupes.tree20k.groups %zu groups goal: -\n", found.groups);
    std::printf("bench: dupes.tree20k.grouped_files %zu files goal: -\n", found.files);
    std::printf("bench: dupes.tree20k.identical_sets %zu sets goal: -\n", found.identicalSets);
    std::printf("bench: dupes.tree20k.read_floor %.0f ms goal: -\n", median(reads));
    std::printf("bench: dupes.tree20k.search %.0f ms goal: -\n", median(searches));
    std::printf("bench: dupes.tree20k.x_read_floor %.2f ratio goal: <=5\n", median(ratios));

    // A cache that holds every fingerprint: the search takes a stamp per file and reads nothing.
    const std::string cacheFile = benchTreeFolder("merovin-bench-dupes-cache.sqlite");
    std::filesystem::remove(cacheFile);
    std::vector<double> cachedRatios;
    {
        merovin::ScanCacheOptions options;
        options.clock = [] { return merovin::wallClockNs() + 3'000'000'000; }; // the tree is older than that
        merovin::ScanCache cache(cacheFile, options);
        search(files, &cache, found);
        for (int round = 0; round < Rounds; ++round) {
            const double read = readFiles(files, 1, checksum);
            cachedRatios.push_back(search(files, &cache, found) / read);
        }
    }
    std::filesystem::remove(cacheFile);
    std::printf("bench: dupes.tree20k.cached_x_read_floor %.2f ratio goal: -\n", median(cachedRatios));
    return checksum == 0 ? 1 : 0;
}
