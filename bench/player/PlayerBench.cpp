// Player figures: event dispatch lateness, Play to first note, loading a 1 MB file.
#include "platform/engine/FluidSynthOutput.h"
#include "platform/engine/RealMusicEngine.h"
#include "platform/engine/Sequencer.h"
#include "platform/engine/SharedSoundFont.h"
#include "platform/smf/SmfReader.h"
#include "platform/smf/TempoMap.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace {

using namespace merovin;
using Clock = Sequencer::Clock;
namespace fs = std::filesystem;

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Takes a copy and returns the upper middle for an even count; it needs at least one value.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Stamps each message with the clock before forwarding it to the wrapped output, if there is one.
// firstNote holds the clock ticks of the first note-on status, with 0 meaning none has been seen
// yet. count publishes how many entries of sentAt are filled, for another thread to read.
class TimingOutput : public MidiOutput {
public:
    explicit TimingOutput(std::unique_ptr<MidiOutput> inner = nullptr) : m_inner(std::move(inner)) {}
    std::vector<Clock::time_point> sentAt;
    std::atomic<Clock::rep> firstNote{0};
    std::atomic<std::size_t> count{0};
    void send(std::span<const std::uint8_t> message) override {
        const auto now = Clock::now();
        if (m_inner) {
            m_inner->send(message);
        }
        // Any note-on status on any channel counts, whatever its velocity byte.
        if ((message[0] & 0xF0) == 0x90 && firstNote.load() == 0) {
            firstNote.store(now.time_since_epoch().count());
        }
        sentAt.push_back(now);
        // count is stored after the push, so a reader that sees n finds n stamps already in place.
        count.store(sentAt.size());
    }

private:
    std::unique_ptr<MidiOutput> m_inner;
};

// The corpus song with the most events among those that last 10 to 40 seconds.
std::optional<smf::Song> benchSong() {
    std::optional<smf::Song> best;
    for (const auto& entry : fs::recursive_directory_iterator(MEROVIN_CORPUS_DIR "/freedoom")) {
        if (entry.path().extension() != ".mid") {
            continue;
        }
        auto result = smf::readSongFile(entry.path().string());
        if (!result.song) {
            continue;
        }
        // The song length in ticks is turned into seconds through the song's own tempo map.
        const double seconds = smf::TempoMap(result.song->tempos).secondsAt(result.song->length);
        // Ties keep the song found first; songs outside 10 to 40 seconds are never chosen.
        if (seconds >= 10 && seconds <= 40 && (!best || result.song->events.size() > best->events.size())) {
            best = std::move(result.song);
        }
    }
    return best;
}

void dispatchLateness() {
    const auto song = benchSong();
    if (!song) {
        std::printf("bench: player.dispatch_p99_ms nan ms goal: 2\n");
        return;
    }
    auto recorder = std::make_unique<TimingOutput>();
    recorder->sentAt.reserve(song->events.size()); // no allocation between two sends
    auto& out = *recorder;
    Sequencer sequencer(std::move(recorder));
    sequencer.play(std::make_shared<const smf::Song>(*song), 0, true, 1, 0);
    // Polls every 20 ms until playingRun reports 0.
    while (sequencer.playingRun() != 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const smf::TempoMap map(song->tempos);
    std::vector<double> late;
    // Pairs the i-th send with the song's i-th event; lateness is the send time since the run's
    // origin minus the event's due time on the tempo map.
    for (std::size_t i = 0; i < out.count.load(); ++i) {
        const double due = map.secondsAt(song->events[i].tick) * 1000.0;
        late.push_back(millisecondsBetween(sequencer.runOrigin(), out.sentAt[i]) - due);
    }
    std::sort(late.begin(), late.end());
    // Index size * 99 / 100; for example, 1000 sends give index 990.
    std::printf("bench: player.dispatch_p99_ms %.3f ms goal: 2\n", late[late.size() * 99 / 100]);
}

void firstNote(const std::string& songPath) {
    // Called once before any round, outside the timed spans.
    sharedSoundFont(DefaultSoundFontPath);
    const FluidSynthOptions options;
    std::vector<double> rounds;
    for (int round = 0; round < 7; ++round) {
        // Each round times building the synth output and sequencer, reading the file, and playing
        // up to the first note-on.
        const auto start = Clock::now();
        auto timing = std::make_unique<TimingOutput>(std::make_unique<FluidSynthOutput>(options));
        auto& out = *timing;
        Sequencer sequencer(std::move(timing));
        auto song = smf::readSongFile(songPath);
        sequencer.play(std::make_shared<const smf::Song>(std::move(*song.song)), 0, true, 1, 0);
        while (out.firstNote.load() == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // The stored ticks are rebuilt into a time point of the same clock.
        rounds.push_back(millisecondsBetween(start, Clock::time_point(Clock::duration(out.firstNote.load()))));
    }
    std::printf("bench: player.first_note_ms %.3f ms goal: 100\n", median(rounds));
}

// A format 1 file of about 1 MB: 16 tracks of notes with running status.
fs::path writeOneMegabyteFile() {
    // Format 1 with 16 tracks and a division of 0x01E0, which is 480 ticks per quarter note.
    std::vector<std::uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 16, 0x01, 0xE0};
    for (int track = 0; track < 16; ++track) {
        std::vector<std::uint8_t> body;
        const auto on = static_cast<std::uint8_t>(0x90 | track);
        body.insert(body.end(), {0x00, on, 60, 100});
        // A track body starts at 4 bytes and grows by 12 per pass, with notes 60 and 64
        // alternating under running status. 5461 passes give 65536 bytes, plus 4 for the end of
        // track and 8 for the chunk header, so 16 tracks plus the 14-byte header come to 1048782
        // bytes.
        while (body.size() < 65536 - 8) {
            body.insert(body.end(), {0x3C, 60, 0, 0x00, 64, 100, 0x3C, 64, 0, 0x00, 60, 100});
        }
        body.insert(body.end(), {0x00, 0xFF, 0x2F, 0x00});
        file.insert(file.end(), {'M', 'T', 'r', 'k'});
        // The chunk length is written as 32-bit big-endian.
        for (int shift = 24; shift >= 0; shift -= 8) {
            file.push_back(static_cast<std::uint8_t>(body.size() >> shift));
        }
        file.insert(file.end(), body.begin(), body.end());
    }
    const auto path = fs::temp_directory_path() / "merovin-bench-1mb.mid";
    // The temporary stream is flushed and closed at the end of the statement, before the path is
    // returned.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return path;
}

// What Play waits for: the file read, parsed and built into a segment by the engine's own loader.
void loadOneMegabyte() {
    const auto path = writeOneMegabyteFile();
    // The loader is created once, outside the timed rounds.
    const auto loader = RealMusicSystem().createRoot()->createLoader();
    std::vector<double> rounds;
    for (int round = 0; round < 15; ++round) {
        const auto start = Clock::now();
        const auto result = loader->loadSegment(path.string());
        rounds.push_back(millisecondsBetween(start, Clock::now()));
        if (!result.segment) {
            // A failed load replaces all rounds with NaN, so the printed figure is nan.
            rounds = {std::nan("")};
            break;
        }
    }
    fs::remove(path);
    std::printf("bench: player.load1mb_ms %.3f ms goal: 30\n", median(rounds));
}

} // namespace

int main() {
    dispatchLateness();
    // loadOneMegabyte writes the same path again and removes it afterwards.
    firstNote(writeOneMegabyteFile().string());
    loadOneMegabyte();
    return 0;
}
