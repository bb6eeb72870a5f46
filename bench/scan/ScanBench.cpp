// Scanning trees of MIDI files against the floor of merely opening and reading them, all from the
// page cache: on one thread, and through the parallel scan with its default number of scanners.
// Rounds alternate the sides and the median ratio is reported.
#include "common/BenchTree.h"
#include "pipeline/WorkerCount.h"
#include "scan/ScanTiming.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace merovin::bench;

constexpr int TreeFiles = 20'000;
constexpr unsigned TreeSeed = 1;
// An odd count gives the median a single middle value; with 7 rounds, that is index 3.
constexpr int Rounds = 7;

// Per-round times in milliseconds, and each round's ratios to that same round's one-thread read.
struct Figures {
    std::vector<double> reads, twoThreadReads, scans, parallelScans;
    std::vector<double> scanRatios, parallelRatios, twoThreadRatios;
};

Figures measure(const std::string& root, const std::vector<std::string>& files, std::int64_t& checksum) {
    const unsigned workers = merovin::onlineProcessors();
    // Untimed warm-up passes bring the files and folders into the page cache before the first
    // round.
    readFiles(files, 1, checksum); // into the page cache
    parallelScanTree(root, workers, checksum);
    Figures f;
    // Each round runs the one-thread read, the parallel scan, the two-thread read and then the
    // one-thread scan. Every ratio divides by that round's one-thread read, so machine speed
    // drifting between rounds largely cancels.
    for (int round = 0; round < Rounds; ++round) {
        f.reads.push_back(readFiles(files, 1, checksum));
        f.parallelScans.push_back(parallelScanTree(root, workers, checksum));
        f.twoThreadReads.push_back(readFiles(files, 2, checksum));
        f.parallelRatios.push_back(f.parallelScans.back() / f.reads.back());
        f.twoThreadRatios.push_back(f.twoThreadReads.back() / f.reads.back());
        f.scans.push_back(scanTree(root, checksum));
        f.scanRatios.push_back(f.scans.back() / f.reads.back());
    }
    return f;
}

// Prints the two-thread read ratio and the parallel ratio against its goal, then notes when the
// two-thread read alone already exceeds that goal.
void printParallel(const std::string& name, const Figures& f, double goal) {
    std::printf("bench: %s.read_floor_2threads_x_read_floor %.2f ratio goal: -\n", name.c_str(),
                median(f.twoThreadRatios));
    std::printf("bench: %s.parallel_x_read_floor %.2f ratio goal: <=%.1f\n", name.c_str(), median(f.parallelRatios),
                goal);
    noteBusyMachine(name + ".parallel_x_read_floor", median(f.twoThreadRatios), goal);
}

} // namespace

int main(int argc, char** argv) {
    const std::string root = argc > 1 ? argv[1] : benchTreeFolder("merovin-bench-tree");
    const std::string tinyRoot = argc > 2 ? argv[2] : benchTreeFolder("merovin-bench-tiny-tree");
    // Both trees use the same file count and seed; only the size mix differs.
    const auto stats = makeBenchTree(root, TreeFiles, TreeSeed);
    const auto tinyStats = makeBenchTree(tinyRoot, TreeFiles, TreeSeed, BenchFileSizes::Tiny);
    std::int64_t checksum = 0;

    const auto files = listFiles(root);
    const auto typical = measure(root, files, checksum);
    // The goal shown is the number of files created, so a shorter listing shows up as a mismatch.
    std::printf("bench: scan.tree20k.files %zu files goal: %d\n", files.size(), stats.files);
    std::printf("bench: scan.tree20k.megabytes %.0f MB goal: -\n", static_cast<double>(stats.bytes) / 1e6);
    std::printf("bench: scan.tree20k.read_floor %.0f ms goal: -\n", median(typical.reads));
    std::printf("bench: scan.tree20k.scan %.0f ms goal: -\n", median(typical.scans));
    std::printf("bench: scan.tree20k.x_read_floor %.2f ratio goal: <=1.3\n", median(typical.scanRatios));
    std::printf("bench: scan.tree20k.parallel %.0f ms goal: -\n", median(typical.parallelScans));
    // The typical tree must reach 0.8 of the read floor; the tiny tree, 1.0.
    printParallel("scan.tree20k", typical, 0.8);

    const auto tinyFiles = listFiles(tinyRoot);
    const auto tiny = measure(tinyRoot, tinyFiles, checksum);
    std::printf("bench: scan.tinytree20k.megabytes %.0f MB goal: -\n", static_cast<double>(tinyStats.bytes) / 1e6);
    std::printf("bench: scan.tinytree20k.read_floor %.0f ms goal: -\n", median(tiny.reads));
    std::printf("bench: scan.tinytree20k.scan %.0f ms goal: -\n", median(tiny.scans));
    std::printf("bench: scan.tinytree20k.x_read_floor %.2f ratio goal: -\n", median(tiny.scanRatios));
    std::printf("bench: scan.tinytree20k.parallel %.0f ms goal: -\n", median(tiny.parallelScans));
    printParallel("scan.tinytree20k", tiny, 1.0);
    // Exits with 1 when the checksum stayed zero, meaning no read or scan added anything.
    return checksum == 0 ? 1 : 0;
}
