/*
 * Builds the benchmark's folder tree of synthetic MIDI files, or keeps one already built.
 * makeBenchTree puts file i in folder i / 100 (see folderOf), draws its name and then its size
 * from one BenchRandom, and passes that same generator to synthesizeMidiFile. Every draw moves the
 * shared sequence on, so changing the order or number of draws changes every later file. A marker
 * file records the total bytes once the whole tree is written.
 */
#include "common/BenchTree.h"

#include "common/MidiSynth.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

namespace merovin::bench {

namespace {

constexpr int FilesPerFolder = 100;

// Tiny sizes are 500 to 1,999 bytes. Typical sizes: one draw in a hundred gives 200,000 to
// 1,999,999 bytes. The rest grow exponentially with a unit draw u as 5,000 × 16^u, so they lie in
// [5,000, 80,000). For example, u = 0.5 gives 20,000.
std::size_t fileSize(BenchRandom& random, BenchFileSizes sizes) {
    if (sizes == BenchFileSizes::Tiny) {
        return 500 + random.below(1'500);
    }
    if (random.below(100) == 0) {
        return 200'000 + random.below(1'800'000);
    }
    return static_cast<std::size_t>(5'000.0 * std::pow(16.0, random.unit()));
}

// The file's index makes every name in the tree unique. Three of the five extensions are ".mid",
// so about three names in five end that way.
std::string fileName(BenchRandom& random, int index) {
    static const char* const Extensions[] = {".mid", ".mid", ".mid", ".MID", ".rmi"};
    static const char* const Stems[] = {"song", "Track", "\xB8\xE8\xC7\xFA", "piano", "demo"};
    return std::string(Stems[random.below(5)]) + "_" + std::to_string(index) + Extensions[random.below(5)];
}

// Folder i sits under folder i / 10, so the tree is a few levels deep.
std::filesystem::path folderOf(const std::filesystem::path& root, int folder) {
    // Folder 0 is the root itself. For example, folder 199 (files 19,900 to 19,999) becomes
    // root/folder1/folder19/folder199.
    return folder == 0 ? root : folderOf(root, folder / 10) / ("folder" + std::to_string(folder));
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

BenchTreeStats makeBenchTree(const std::string& dir, int files, unsigned seed, BenchFileSizes sizes) {
    const std::filesystem::path root(dir);
    const std::string kind = sizes == BenchFileSizes::Tiny ? "tiny-" : "";
    // The generation's name changes whenever the files it writes do, so an older tree is made again.
    const auto marker = root / ("made-v2-" + kind + std::to_string(files) + "-" + std::to_string(seed));
    BenchTreeStats stats{files, 0};
    // The marker only counts if it exists and holds a number. Otherwise the whole root is removed
    // and written again.
    if (std::ifstream(marker) >> stats.bytes) {
        return stats;
    }
    std::filesystem::remove_all(root);
    BenchRandom random(seed);
    std::vector<SongPlan> made;
    for (int i = 0; i < files; ++i) {
        const auto folder = folderOf(root, i / FilesPerFolder);
        const auto name = fileName(random, i);
        const auto bytes = synthesizeMidiFile(random, fileSize(random, sizes), made);
        std::filesystem::create_directories(folder);
        writeFile(folder / name, bytes);
        // Every fiftieth file also gets a text file beside it. These text files are counted in
        // neither files nor bytes.
        if (i % 50 == 0) {
            writeFile(folder / ("readme_" + std::to_string(i) + ".txt"), "not a song");
        }
        stats.bytes += static_cast<std::int64_t>(bytes.size());
    }
    // The marker is written last, so a tree left half-made by an interrupted run is rebuilt next
    // time.
    writeFile(marker, std::to_string(stats.bytes));
    return stats;
}

} // namespace merovin::bench
