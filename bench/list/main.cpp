#include "BenchFakes.h"
#include "BenchTiming.h"
#include "ListBenchmarks.h"

#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    // Generated files are kept for the next run in bench-data/list (ignored by git) unless a folder is named.
    const std::string work = argc > 1 ? argv[1] : (std::filesystem::current_path() / "bench-data" / "list").string();
    std::filesystem::create_directories(work);
    merovin::bench::benchAdd100k(work);
    merovin::bench::benchAddScan20k(work);
    merovin::bench::benchSort100k();
    merovin::bench::benchSearch100k();
    merovin::bench::benchRemove50k();
    return EXIT_SUCCESS;
}
