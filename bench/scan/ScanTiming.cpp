/*
 * Timing helpers for the scan benchmarks. Each timed pass returns the elapsed milliseconds and
 * folds a value from every file into the caller's checksum. The read floor splits a file list
 * among threads through a shared atomic index and adds each thread's own sum only after timing
 * ends. The one-thread scan walks the tree and scans each file into a single reused record, while
 * the parallel scan hands the root to ParallelScan and sums the records its events carry. Any
 * folder the walk cannot read prints its name and ends the process with exit status 1.
 */
#include "scan/ScanTiming.h"

#include "pipeline/ParallelScan.h"
#include "platform/fs/FolderWalk.h"
#include "platform/fs/RegularFile.h"
#include "scan/ScanMidiFile.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace merovin::bench {

namespace {

// The hooks never stop or skip a subfolder, so the walk covers the whole tree.
FolderWalkHooks walkHooks(std::function<void(const std::string&, bool)> onFile) {
    FolderWalkHooks hooks;
    hooks.keepGoing = [] { return true; };
    hooks.descend = [] { return true; };
    hooks.onFile = std::move(onFile);
    hooks.onError = [](const std::string& folder, int) {
        std::fprintf(stderr, "bench: cannot read %s\n", folder.c_str());
        std::exit(1);
    };
    return hooks;
}

// Each thread keeps its buffer across rounds, as the scanner's does, so no side pays for growing one.
void readShare(const std::vector<std::string>& files, std::atomic<std::size_t>& next, std::int64_t& checksum) {
    thread_local std::vector<unsigned char> buffer;
    // Each thread claims the next unread index with an atomic increment, so every file is read
    // exactly once among the threads.
    for (std::size_t i = next++; i < files.size(); i = next++) {
        RegularFile file;
        std::size_t length = 0;
        if (file.open(files[i]) == 0 && file.readAll(buffer, length) == 0) {
            // Adds the length plus the last byte read; an empty file adds 0.
            checksum += static_cast<std::int64_t>(length) + (length > 0 ? buffer[length - 1] : 0);
        }
    }
}

} // namespace

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::string benchTreeFolder(const std::string& name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

std::vector<std::string> listFiles(const std::string& root) {
    std::vector<std::string> files;
    walkMidiFolder(root, walkHooks([&](const std::string& path, bool) { files.push_back(path); }));
    return files;
}

double readFiles(const std::vector<std::string>& files, unsigned threads, std::int64_t& checksum) {
    std::atomic<std::size_t> next{0};
    // One sum per thread, so threads never write a shared counter while timed.
    std::vector<std::int64_t> sums(threads, 0);
    const auto start = Clock::now();
    // A single thread reads on the calling thread, so no thread start-up is timed.
    if (threads == 1) {
        readShare(files, next, sums[0]);
    } else {
        std::vector<std::thread> readers;
        for (unsigned t = 0; t < threads; ++t) {
            readers.emplace_back([&, t] { readShare(files, next, sums[t]); });
        }
        for (auto& reader : readers) {
            reader.join();
        }
    }
    const double elapsed = millisecondsSince(start);
    for (const auto sum : sums) {
        checksum += sum;
    }
    return elapsed;
}

double scanTree(const std::string& root, std::int64_t& checksum) {
    const auto start = Clock::now();
    // One record is reused across all files, as the sizes are read right after each scan.
    ScanRecord record;
    walkMidiFolder(root, walkHooks([&](const std::string& path, bool listedRegular) {
                       scanMidiFileReportingError(path, record, true, {}, listedRegular);
                       checksum += record.MusicSize + record.CodeCount;
                   }));
    return millisecondsSince(start);
}

double parallelScanTree(const std::string& root, unsigned workers, std::int64_t& checksum) {
    const auto start = Clock::now();
    ParallelScanSettings settings;
    settings.workers = workers;
    // The single root is passed with true; events without a record add nothing, and returning true
    // lets the scan go on.
    ParallelScan(std::move(settings)).run({{root, true}}, [&](const ScanEvent& event) {
        if (event.record != nullptr) {
            checksum += event.record->MusicSize + event.record->CodeCount;
        }
        return true;
    });
    return millisecondsSince(start);
}

// Prints a note only when two threads merely reading already take more than the goal fraction of
// one thread's time.
void noteBusyMachine(const std::string& figure, double twoThreadRatio, double goal) {
    if (twoThreadRatio > goal) {
        std::printf("note: %s: two threads merely reading take %.2f of one thread's time, above the goal of %.2f: "
                    "the machine's other processors are busy, so no scan can reach it in this run\n",
                    figure.c_str(), twoThreadRatio, goal);
    }
}

} // namespace merovin::bench
