// merovin-scan -j 1 -r --format jsonl over the benchmark tree, end to end (a process of its own,
// its records written to a file), against the library's single-threaded walk and scan in this
// process; files in the page cache, rounds alternating the sides, the median ratio reported.
#include "common/BenchTree.h"
#include "scan/ScanTiming.h"

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

using namespace merovin::bench;

constexpr int TreeFiles = 20'000;
constexpr unsigned TreeSeed = 1;
// Each round takes half a second: enough of them that the median holds still from run to run.
constexpr int Rounds = 15;

// The command's time, or a negative number when it did not exit with 0. The records go to a new
// file: truncating the last round's would time the file system's work for the spawn (freeing the
// old pages, and ext4's flush at close of a file truncated and written again), not the command's.
double runCommand(const std::string& root, const std::string& output) {
    std::filesystem::remove(output);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args = {MEROVIN_SCAN_COMMAND, "-j", "1", "-r", "--format", "jsonl", root};
    std::vector<char*> argv;
    for (auto& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    const auto start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return -1;
    }
    return millisecondsSince(start);
}

} // namespace

int main(int argc, char** argv) {
    const std::string root = argc > 1 ? argv[1] : benchTreeFolder("merovin-bench-tree");
    makeBenchTree(root, TreeFiles, TreeSeed);
    const std::string output = benchTreeFolder("merovin-bench-scan-output.jsonl");
    std::int64_t checksum = 0;
    scanTree(root, checksum); // into the page cache
    runCommand(root, output);
    std::vector<double> commands, scans, ratios;
    for (int round = 0; round < Rounds; ++round) {
        scans.push_back(scanTree(root, checksum));
        commands.push_back(runCommand(root, output));
        if (commands.back() < 0) {
            std::fprintf(stderr, "bench: %s failed\n", MEROVIN_SCAN_COMMAND);
            return 1;
        }
        ratios.push_back(commands.back() / scans.back());
    }
    std::filesystem::remove(output);
    std::printf("bench: scan.cli20k.command %.0f ms goal: -\n", median(commands));
    std::printf("bench: scan.cli20k.x_scan %.2f ratio goal: <=1.05\n", median(ratios));
    return checksum == 0 ? 1 : 0;
}
