// Export figures: how many times faster than real time the corpus songs render into audio files,
// the SoundFont already loaded, as the export command renders them.
#include "export/SongExport.h"
#include "fileops/FileSystem.h"
#include "platform/engine/SharedSoundFont.h"
#include "platform/render/FluidSongRenderer.h"
#include "platform/smf/SmfReader.h"
#include "platform/smf/TempoMap.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace merovin;
namespace fs = std::filesystem;

std::vector<std::string> corpusSongs() {
    std::vector<std::string> songs;
    for (const auto& entry : fs::directory_iterator(MEROVIN_CORPUS_DIR "/freedoom/musics")) {
        if (entry.path().extension() == ".mid") {
            songs.push_back(entry.path().string());
        }
    }
    std::sort(songs.begin(), songs.end());
    return songs;
}

double songSeconds(const std::string& path) {
    const smf::ReadResult read = smf::readSongFile(path);
    return read.song ? smf::TempoMap(read.song->tempos).secondsAt(read.song->length) : 0.0;
}

double processorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

struct Speed {
    double wall;      // song seconds per second of rendering
    double processor; // song seconds per second of processor time: what a machine of its own would give
};

// Every song written into a new file of the format.
Speed timesRealTime(const std::vector<std::string>& songs, AudioFormat format, const fs::path& folder) {
    PosixFileSystem files;
    FluidSongRenderer renderer;
    double songTime = 0.0;
    double renderTime = 0.0;
    double processorTime = 0.0;
    for (const std::string& song : songs) {
        const std::string out = (folder / exportNameOf(fs::path(song).filename().string(), format)).string();
        const auto start = std::chrono::steady_clock::now();
        const double processorStart = processorSeconds();
        const ExportResult result = exportSong(files, renderer, song, out, format, [](double) { return true; });
        renderTime += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        processorTime += processorSeconds() - processorStart;
        if (result.outcome != ExportOutcome::Written) {
            std::fprintf(stderr, "render %s failed: %s\n", song.c_str(), result.reason.c_str());
            std::exit(1);
        }
        songTime += songSeconds(song);
        fs::remove(out);
    }
    return {songTime / renderTime, songTime / processorTime};
}

} // namespace

int main() {
    if (!sharedSoundFont(DefaultSoundFontPath)) {
        std::fprintf(stderr, "render bench: no SoundFont at %s\n", DefaultSoundFontPath);
        return 1;
    }
    const fs::path folder = fs::temp_directory_path() / ("merovin-bench-render-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::vector<std::string> songs = corpusSongs();
    const Speed wav = timesRealTime(songs, AudioFormat::Wav, folder);
    const Speed ogg = timesRealTime(songs, AudioFormat::Ogg, folder);
    fs::remove_all(folder);
    std::printf("bench: render.x_realtime %.1f x goal: >= 10\n", wav.wall);
    std::printf("bench: render.ogg_x_realtime %.1f x goal: >= 10\n", ogg.wall);
    // On a shared machine the wall-clock figures follow the load; these do not.
    std::printf("bench: render.cpu_x_realtime %.1f x goal: >= 10\n", wav.processor);
    std::printf("bench: render.ogg_cpu_x_realtime %.1f x goal: >= 10\n", ogg.processor);
    return 0;
}
