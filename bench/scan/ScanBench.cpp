// Scanning a tree of typical MIDI files against the floor of merely opening and reading them,
// both from the page cache: rounds alternate the two sides and the median ratio is reported.
#include "common/BenchTree.h"
#include "platform/fs/FolderWalk.h"
#include "platform/fs/RegularFile.h"
#include "scan/ScanMidiFile.h"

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

// What merovin-scan does for a folder, without the output: walk and scan.
double scanTree(const std::string& root, std::int64_t& checksum) {
    const auto start = Clock::now();
    merovin::ScanRecord record;
    merovin::walkMidiFolder(root, walkHooks([&](const std::string& path, bool listedRegular) {
                                merovin::scanMidiFileReportingError(path, record, true, {}, listedRegular);
                                checksum += record.MusicSize + record.CodeCount;
                            }));
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The buffer lives across rounds, as the scanner's does, so that neither side pays for growing one.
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
    const auto stats = merovin::bench::makeBenchTree(root, TreeFiles, TreeSeed);
    const auto files = listFiles(root);
    std::int64_t checksum = 0;
    std::vector<unsigned char> buffer;
    readFiles(files, buffer, checksum); // into the page cache
    scanTree(root, checksum);
    std::vector<double> reads, scans, ratios;
    for (int round = 0; round < Rounds; ++round) {
        reads.push_back(readFiles(files, buffer, checksum));
        scans.push_back(scanTree(root, checksum));
        ratios.push_back(scans.back() / reads.back());
    }
    std::printf("bench: scan.tree20k.files %zu files goal: %d\n", files.size(), stats.files);
    std::printf("bench: scan.tree20k.megabytes %.0f MB goal: -\n", static_cast<double>(stats.bytes) / 1e6);
    std::printf("bench: scan.tree20k.read_floor %.0f ms goal: -\n", median(reads));
    std::printf("bench: scan.tree20k.scan %.0f ms goal: -\n", median(scans));
    std::printf("bench: scan.tree20k.x_read_floor %.2f ratio goal: <=1.3\n", median(ratios));
    return checksum == 0 ? 1 : 0;
}
