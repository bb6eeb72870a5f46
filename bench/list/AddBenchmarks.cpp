/*
 * Times adding files to a ListModel through FileAdder, with the work state, dialogs, event yield
 * and player all supplied by the benchmark. Two cases are measured: 100,000 empty files added
 * without a scan, and the 20,000-file benchmark tree added with its scan, compared with scanning
 * those files alone. Each round builds a fresh Adding so it starts from an empty list.
 */
#include "BenchFakes.h"
#include "BenchTiming.h"
#include "ListBenchmarks.h"
#include "common/BenchTree.h"

#include "list/AddOptions.h"
#include "list/FileAdder.h"
#include "list/ListModel.h"
#include "platform/fs/FileExists.h"
#include "platform/fs/FolderWalk.h"
#include "scan/ScanMidiFile.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace merovin::bench {

namespace {

constexpr int Rounds = 5;

// Members are initialized in declaration order. player needs work, and adder needs references to
// every member above it, so adder must stay last.
struct Adding {
    ListModel model;
    WorkState work;
    CancellingDialogs dialogs;
    NoYield yield;
    IdlePlayer player{work};
    AddOptions options;
    FileAdder adder{ListContext{model, work, dialogs, yield, player}, options};

    // The adds are bracketed by BeginWork and clearing Busy. Each Adding therefore ends with no
    // work marked in progress.
    void addAll(const std::vector<std::string>& paths, bool scan) {
        work.BeginWork();
        for (const auto& path : paths) {
            adder.AddFileToList(path, scan);
        }
        work.Busy = false;
    }
};

// Files are created empty and only when missing, so a rerun reuses the ones on disk.
std::vector<std::string> emptyMidiFiles(const std::string& folder, int count) {
    std::filesystem::create_directories(folder);
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) {
        paths.push_back(folder + "/song" + std::to_string(i) + ".mid");
        if (!std::filesystem::exists(paths.back())) {
            std::ofstream(paths.back(), std::ios::binary);
        }
    }
    return paths;
}

// The benchmark tree's MIDI files in the order the folder walk adds them.
std::vector<std::string> benchTreeFiles(const std::string& folder, int files) {
    makeBenchTree(folder, files, 1);
    std::vector<std::string> paths;
    FolderWalkHooks hooks;
    hooks.keepGoing = [] { return true; };
    hooks.descend = [] { return true; };
    // Only paths that FileExists accepts are kept. Folders that cannot be read are passed over
    // silently.
    hooks.onFile = [&](const std::string& path, bool) {
        if (FileExists(path)) {
            paths.push_back(path);
        }
    };
    hooks.onError = [](const std::string&, int) {};
    walkMidiFolder(folder, hooks);
    return paths;
}

// The process exits on a wrong row count, so no time is reported for a list that lost or gained
// rows.
void expectRows(const ListModel& model, std::size_t rows, const char* figure) {
    if (static_cast<std::size_t>(model.count()) != rows) {
        std::fprintf(stderr, "%s: %d rows instead of %zu\n", figure, model.count(), rows);
        std::exit(EXIT_FAILURE);
    }
}

} // namespace

void benchAdd100k(const std::string& workFolder) {
    const auto paths = emptyMidiFiles(workFolder + "/add100k", 100000);
    std::vector<double> times;
    for (int round = 0; round < Rounds; ++round) {
        Adding adding;
        // Only addAll is timed. Building the list and its adder is left out of the figure.
        times.push_back(secondsOf([&] { adding.addAll(paths, false); }));
        expectRows(adding.model, paths.size(), "list.add100k");
    }
    report("list.add100k", median(times), "s", "< 1");
}

// Rounds alternate the scan alone and adding with the scan, over the same warm files.
void benchAddScan20k(const std::string& workFolder) {
    const auto paths = benchTreeFiles(workFolder + "/tree20k", 20000);
    std::vector<double> scanOnly;
    std::vector<double> adding;
    for (int round = 0; round < Rounds; ++round) {
        // The scan-alone side reads and parses each file and throws its record away.
        scanOnly.push_back(secondsOf([&] {
            for (const auto& path : paths) {
                ScanRecord record;
                ScanMidiFile(path, record, true);
            }
        }));
        Adding list;
        adding.push_back(secondsOf([&] { list.addAll(paths, true); }));
        expectRows(list.model, paths.size(), "list.addscan20k");
    }
    std::printf("list.addscan20k scan alone %.4f s, adding with the scan %.4f s\n", median(scanOnly), median(adding));
    // The figure is the ratio of the two medians, not the median of per-round ratios.
    report("list.addscan20k.x_scan", median(adding) / median(scanOnly), "ratio", "<= 1.5");
}

} // namespace merovin::bench
