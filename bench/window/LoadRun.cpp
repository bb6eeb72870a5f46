/*
 * Measures one auto-load of the real main window in a separate process. The parent spawns this
 * same program with "--load" and a folder. The child builds the window offscreen over fake engine
 * and renderer and a clock that stands still, times window.load() in wall and processor seconds,
 * and prints those two, the row count and resident memory as one line on stdout. The parent reads
 * that line through a pipe, waits for the child and parses it into LoadFigures, ending the whole
 * program if any step fails.
 */
#include "LoadRun.h"

#include "FakeMusicEngine.h"
#include "FakeSongRenderer.h"
#include "platform/CancellingDialogs.h"
#include "ui/window/MainWindow.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace merovin::bench {

namespace {

// A clock whose time never moves and whose sleeps return at once, so the load never waits on real
// time.
class StillClock : public PlayerClock {
public:
    float secondsSinceMidnight() override { return 3600.0F; }
    void sleepMilliseconds(int) override {}
};

double processorSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The kB figure follows the six characters of "VmRSS:", and strtol skips the spaces before it; 0
// when the line is missing.
long residentKib() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return 0;
}

std::string readAll(int fd) {
    std::string out;
    char buffer[256];
    // Loops until end of file or a read error, so it returns only once every write end of the pipe
    // is closed.
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
}

} // namespace

int runLoadChild(int argc, char** argv, const std::string& folder) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    std::string pattern = (std::filesystem::temp_directory_path() / "merovin-bench-home-XXXXXX").string();
    const std::string home = ::mkdtemp(pattern.data());
    const std::string settings = home + "/Quillet.ini";
    std::ofstream(settings) << "[Settings]\nDefaultFolder=" << folder
                            << "\nAutoLoad=True\nAddNonScan=False\nScanSubFolder=True\n";
    test::FakeMusicSystem engine;
    test::FakeSongRenderer renderer;
    CancellingDialogs dialogs;
    StillClock clock;
    LoadFigures figures;
    {
        // The cache the program itself would use: the file the parent named in MEROVIN_CACHE.
        MainWindow window(WindowServices{engine, renderer, dialogs, clock, home, settings,
                                         [](const std::string&) { return true; }, timeOfDayRandom, std::string(),
                                         std::getenv("MEROVIN_CACHE")});
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = processorSeconds();
        window.load();
        figures.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        figures.cpuSeconds = processorSeconds() - cpuStart;
        figures.rows = window.form().model.count();
        ::malloc_trim(0);
        figures.rssKib = residentKib();
        window.hide();
    }
    std::filesystem::remove_all(home);
    std::printf("%.6f %.6f %d %ld\n", figures.seconds, figures.cpuSeconds, figures.rows, figures.rssKib);
    return EXIT_SUCCESS;
}

LoadFigures loadInChild(const std::string& folder, const std::string& cacheFile) {
    int out[2];
    if (::pipe(out) != 0) {
        std::perror("pipe");
        std::exit(EXIT_FAILURE);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's stdout becomes the pipe's write end, and the child drops the read end.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    ::setenv("MEROVIN_CACHE", cacheFile.c_str(), 1);
    std::string self = "/proc/self/exe";
    std::string mode = "--load";
    std::string target = folder;
    char* args[] = {self.data(), mode.data(), target.data(), nullptr};
    pid_t child = 0;
    const int error = ::posix_spawn(&child, self.c_str(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (error != 0) {
        std::fprintf(stderr, "cannot start the load: %d\n", error);
        std::exit(EXIT_FAILURE);
    }
    const std::string line = readAll(out[0]);
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    LoadFigures figures;
    // A failed or crashed child, or a line without all four numbers, stops the benchmark instead
    // of reporting zeros.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(line.c_str(), "%lf %lf %d %ld", &figures.seconds, &figures.cpuSeconds, &figures.rows,
                    &figures.rssKib) != 4) {
        std::fprintf(stderr, "the load in a child process failed: %s\n", line.c_str());
        std::exit(EXIT_FAILURE);
    }
    return figures;
}

} // namespace merovin::bench
