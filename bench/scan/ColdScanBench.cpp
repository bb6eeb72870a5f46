// Scanning a tree that is not in the page cache, as on a cold disk: the parallel scan with its
// default scanners against one thread merely opening and reading the same files, the page cache
// (with the cached folders and inodes) dropped before each side. Dropping needs root; elsewhere
// a note says so instead of a figure.
#include "common/BenchTree.h"
#include "pipeline/WorkerCount.h"
#include "scan/ScanTiming.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace merovin::bench;

constexpr int TreeFiles = 20'000;
constexpr unsigned TreeSeed = 1;
constexpr int Rounds = 3;

bool dropPageCache() {
    ::sync();
    std::ofstream control("/proc/sys/vm/drop_caches");
    control << "3\n";
    control.flush();
    return static_cast<bool>(control);
}

} // namespace

int main(int argc, char** argv) {
    const std::string root = argc > 1 ? argv[1] : benchTreeFolder("merovin-bench-tree");
    makeBenchTree(root, TreeFiles, TreeSeed);
    const auto files = listFiles(root);
    if (!dropPageCache()) {
        std::printf("note: scan.tree20k.cold_x_cold_floor not measured: dropping the page cache needs root\n");
        return 0;
    }
    const unsigned workers = merovin::onlineProcessors();
    std::int64_t checksum = 0;
    std::vector<double> floors, scans, ratios;
    for (int round = 0; round < Rounds; ++round) {
        dropPageCache();
        floors.push_back(readFiles(files, 1, checksum));
        dropPageCache();
        scans.push_back(parallelScanTree(root, workers, checksum));
        ratios.push_back(scans.back() / floors.back());
    }
    std::printf("bench: scan.tree20k.cold_read_floor %.0f ms goal: -\n", median(floors));
    std::printf("bench: scan.tree20k.cold_parallel %.0f ms goal: -\n", median(scans));
    std::printf("bench: scan.tree20k.cold_x_cold_floor %.2f ratio goal: <=0.5\n", median(ratios));
    return checksum == 0 ? 1 : 0;
}
