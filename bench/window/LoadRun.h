#pragma once

#include <string>

namespace merovin::bench {

// What one auto-load of the real window measured.
struct LoadFigures {
    double seconds = 0;    // Form_Load with the walk and scan of the default folder
    double cpuSeconds = 0; // the processor time of the same, all threads
    int rows = 0;
    long rssKib = 0; // VmRSS after the load and malloc_trim(0)
};

// In this process: the window offscreen over the engine's stand-in, with a settings file that
// auto-loads folder with sub-folders and scanning on. Prints the figures as one line for the
// parent.
int runLoadChild(int argc, char** argv, const std::string& folder);

// Runs the load above in a fresh process (this program again), with MEROVIN_CACHE set to
// cacheFile, so that each side starts from the same empty heap.
LoadFigures loadInChild(const std::string& folder, const std::string& cacheFile);

} // namespace merovin::bench
