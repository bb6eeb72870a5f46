#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace merovin::bench {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start);
double median(std::vector<double> values);
// The folder under the system's temporary folder where a benchmark tree of that name lives.
std::string benchTreeFolder(const std::string& name);

// The tree's MIDI files in walk order.
std::vector<std::string> listFiles(const std::string& root);
// The floor: merely opening and reading every file, on threads threads (files taken in turn).
double readFiles(const std::vector<std::string>& files, unsigned threads, std::int64_t& checksum);
// What merovin-scan does for a folder, without the output: walk and scan on one thread.
double scanTree(const std::string& root, std::int64_t& checksum);
// The same through the parallel scan with workers scanners.
double parallelScanTree(const std::string& root, unsigned workers, std::int64_t& checksum);

// A remark for a two-thread read floor far from half the one-thread floor.
void noteBusyMachine(const std::string& figure, double twoThreadRatio, double goal);

} // namespace merovin::bench
