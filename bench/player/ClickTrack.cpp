// merovin-click-track: the real-time timing benchmark's two halves.
//   merovin-click-track write FILE.mid        a three-minute click track across two tempo changes
//   merovin-click-track measure FILE.mid REC.wav
// measure finds the clicks in a recording of the song played in real time (16-bit PCM WAV) and
// prints how far the worst one lies from its time on the song's tempo map, the first click
// being the reference, and how much louder the first click is than the typical one.
#include "platform/smf/SmfReader.h"
#include "platform/smf/TempoMap.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace merovin;
using Bytes = std::vector<std::uint8_t>;

constexpr int Division = 480;
// 120, then 90, then 150 beats per minute, one minute each: 360 clicks.
constexpr std::uint32_t Tempos[] = {500000, 666667, 400000};
constexpr int ClicksPerTempo[] = {120, 90, 150};

void bigEndian(Bytes& out, std::uint32_t value, int bytes) {
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void variableLength(Bytes& out, std::uint32_t value) {
    Bytes reversed = {static_cast<std::uint8_t>(value & 0x7F)};
    while ((value >>= 7) != 0) {
        reversed.push_back(static_cast<std::uint8_t>(0x80 | (value & 0x7F)));
    }
    out.insert(out.end(), reversed.rbegin(), reversed.rend());
}

int writeClickTrack(const char* path) {
    Bytes track;
    std::uint32_t wait = 0; // ticks from the last event to the next
    for (std::size_t part = 0; part < std::size(Tempos); ++part) {
        variableLength(track, wait);
        track.insert(track.end(), {0xFF, 0x51, 0x03});
        bigEndian(track, Tempos[part], 3);
        wait = 0;
        for (int click = 0; click < ClicksPerTempo[part]; ++click) {
            variableLength(track, wait);
            track.insert(track.end(), {0x99, 76, 120});
            variableLength(track, Division / 5);
            track.insert(track.end(), {0x89, 76, 0});
            wait = Division - Division / 5;
        }
    }
    variableLength(track, wait);
    track.insert(track.end(), {0xFF, 0x2F, 0x00});
    Bytes file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1};
    bigEndian(file, Division, 2);
    file.insert(file.end(), {'M', 'T', 'r', 'k'});
    bigEndian(file, static_cast<std::uint32_t>(track.size()), 4);
    file.insert(file.end(), track.begin(), track.end());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return out ? 0 : 2;
}

struct Recording {
    int rate = 0;
    std::vector<float> left;
};

// 16-bit PCM only; a data chunk whose size was never written (the recorder was stopped) runs to
// the end of the file.
Recording readWav(const char* path) {
    std::ifstream in(path, std::ios::binary);
    const Bytes data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Recording recording;
    int channels = 0;
    std::size_t pos = 12;
    while (pos + 8 <= data.size()) {
        std::uint32_t size = 0;
        std::memcpy(&size, data.data() + pos + 4, 4);
        const std::size_t body = pos + 8;
        if (std::memcmp(data.data() + pos, "fmt ", 4) == 0 && body + 16 <= data.size()) {
            channels = data[body + 2] | (data[body + 3] << 8);
            std::memcpy(&recording.rate, data.data() + body + 4, 4);
        } else if (std::memcmp(data.data() + pos, "data", 4) == 0 && channels > 0) {
            const std::size_t end = std::min<std::size_t>(data.size(), size == 0 ? data.size() : body + size);
            for (std::size_t i = body; i + 2 * static_cast<std::size_t>(channels) <= end; i += 2 * channels) {
                std::int16_t sample = 0;
                std::memcpy(&sample, data.data() + i, 2);
                recording.left.push_back(static_cast<float>(sample) / 32768.0F);
            }
            break;
        }
        pos = body + size + (size & 1U);
    }
    return recording;
}

struct Click {
    double seconds;
    float peak;
};

// A click starts where the sound rises above a tenth of the loudest sample after a quarter
// second below it; its peak is the loudest sample of the next 50 ms.
std::vector<Click> findClicks(const Recording& recording) {
    float loudest = 0.0F;
    for (const float s : recording.left) {
        loudest = std::max(loudest, std::fabs(s));
    }
    const std::size_t quiet = static_cast<std::size_t>(recording.rate) / 4;
    const std::size_t window = static_cast<std::size_t>(recording.rate) / 20;
    std::vector<Click> clicks;
    std::size_t quietFor = quiet;
    for (std::size_t i = 0; i < recording.left.size(); ++i) {
        if (std::fabs(recording.left[i]) < loudest / 10) {
            ++quietFor;
            continue;
        }
        if (quietFor >= quiet) {
            float peak = 0.0F;
            for (std::size_t j = i; j < std::min(recording.left.size(), i + window); ++j) {
                peak = std::max(peak, std::fabs(recording.left[j]));
            }
            clicks.push_back({static_cast<double>(i) / recording.rate, peak});
        }
        quietFor = 0;
    }
    return clicks;
}

int measure(const char* songPath, const char* wavPath) {
    const auto song = smf::readSongFile(songPath);
    const Recording recording = readWav(wavPath);
    if (!song.song || recording.rate <= 0) {
        std::fprintf(stderr, "merovin-click-track: cannot read %s or %s\n", songPath, wavPath);
        return 2;
    }
    const smf::TempoMap map(song.song->tempos);
    std::vector<double> expected;
    for (const auto& event : song.song->events) {
        const auto message = song.song->message(event);
        if (message[0] == 0x99 && message[2] > 0) {
            expected.push_back(map.secondsAt(event.tick));
        }
    }
    const auto clicks = findClicks(recording);
    if (clicks.size() != expected.size()) {
        std::fprintf(stderr, "merovin-click-track: %zu clicks recorded, %zu in the song\n", clicks.size(),
                     expected.size());
        std::printf("bench: player.click_onset_max_ms nan ms goal: 10\n");
        return 1;
    }
    double worst = 0.0;
    std::vector<float> peaks;
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        const double off = (clicks[i].seconds - clicks[0].seconds) - (expected[i] - expected[0]);
        worst = std::max(worst, std::fabs(off));
        peaks.push_back(clicks[i].peak);
    }
    std::sort(peaks.begin(), peaks.end());
    const double firstLouder = 20.0 * std::log10(clicks[0].peak / peaks[peaks.size() / 2]);
    std::printf("bench: player.click_onset_max_ms %.2f ms goal: 10\n", worst * 1000.0);
    std::printf("bench: player.click_first_level_db %+.2f dB goal: 1\n", firstLouder);
    return worst < 0.010 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "write") == 0) {
        return writeClickTrack(argv[2]);
    }
    if (argc == 4 && std::strcmp(argv[1], "measure") == 0) {
        return measure(argv[2], argv[3]);
    }
    std::fprintf(stderr, "usage: merovin-click-track write FILE.mid | measure FILE.mid REC.wav\n");
    return 2;
}
