/*
 * Runs the SMF reader over every MIDI-like file in a corpus folder. Each loaded song must have
 * events sorted by tick, no tick past the song length, every message inside the byte buffer, and a
 * tempo at tick zero. For files that a separate strict walk accepts, the song length and the tempo
 * and signature in force at each change are compared with the walk's findings, rescaled to 768
 * song ticks per quarter. A second test halves one file to see partial loading and checks a
 * missing path.
 */
#include "platform/smf/SmfReader.h"
#include "platform/smf/TempoMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

namespace merovin::smf::test {
namespace {

namespace fs = std::filesystem;

// Extensions are compared in lower case, and the list is sorted so files are visited in the same
// order on every run.
std::vector<fs::path> corpusFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(MEROVIN_CORPUS_DIR)) {
        auto ext = entry.path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        if (entry.is_regular_file() && (ext == ".mid" || ext == ".midi" || ext == ".kar" || ext == ".rmi")) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::uint8_t> bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a plain metrical SMF holds, found by a walk that is separate from the reader: every
// track's end-of-track tick and its tempo and signature events, in file ticks. nullopt for any
// file that is not perfectly formed, since only those have one right answer.
struct Facts {
    std::uint32_t division = 0;
    std::uint64_t end = 0;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> tempos;
    std::vector<std::pair<std::uint64_t, int>> signatures; // numerator * 100 + denominator
};

std::optional<Facts> walk(const std::vector<std::uint8_t>& d) {
    // Reads n bytes from offset at as a big-endian number; for example, 01 E0 gives 480.
    auto be = [&](std::size_t at, int n) {
        std::uint32_t v = 0;
        for (int i = 0; i < n; ++i) {
            v = v << 8 | d[at + static_cast<std::size_t>(i)];
        }
        return v;
    };
    // Only a 6-byte header of format 0 or 1 is walked; format 2 and anything shorter give nullopt.
    if (d.size() < 14 || std::string(d.begin(), d.begin() + 4) != "MThd" || be(4, 4) != 6 || be(8, 2) > 1) {
        return std::nullopt;
    }
    Facts facts;
    facts.division = be(12, 2);
    const std::uint32_t tracks = be(10, 2);
    // A zero division and SMPTE divisions, which have the top bit set, are left to the reader
    // alone.
    if (facts.division == 0 || facts.division >= 0x8000) {
        return std::nullopt;
    }
    std::size_t p = 14;
    for (std::uint32_t t = 0; t < tracks; ++t) {
        if (p + 8 > d.size() || std::string(d.begin() + p, d.begin() + p + 4) != "MTrk") {
            return std::nullopt;
        }
        // end is the first byte after this track chunk, taken from its 4-byte length.
        const std::size_t end = p + 8 + be(p + 4, 4);
        if (end > d.size()) {
            return std::nullopt;
        }
        p += 8;
        std::uint64_t now = 0;
        std::uint8_t running = 0;
        bool ended = false;
        while (p < end && !ended) {
            // Reads a variable-length number, seven bits per byte while the top bit is set,
            // stopping at the chunk end. For example, 0x83 0x60 gives 3*128+96 = 480.
            auto varlen = [&] {
                std::uint32_t v = 0;
                do {
                    v = v << 7 | (d[p] & 0x7F);
                } while (d[p++] & 0x80 && p < end);
                return v;
            };
            now += varlen();
            // At least two bytes must remain for any event after its delta.
            if (p + 1 >= end) {
                return std::nullopt;
            }
            // A byte below 0x80 is the first data byte under running status, so it is left unread
            // here.
            std::uint8_t status = d[p] & 0x80 ? d[p++] : running;
            if (status == 0xFF) {
                const std::uint8_t type = d[p++];
                const std::uint32_t len = varlen();
                // A tempo of zero is not recorded, so it never becomes a divisor.
                if (type == 0x51 && len == 3 && be(p, 3) > 0) {
                    facts.tempos.emplace_back(now, be(p, 3));
                }
                if (type == 0x58 && len == 4) {
                    // The stored denominator is a power-of-two exponent. Bytes 6 and 3 are 6/8 and
                    // give 6*100+8 = 608.
                    facts.signatures.emplace_back(now, d[p] * 100 + (1 << d[p + 1]));
                }
                ended = type == 0x2F;
                p += len;
            } else if (status == 0xF0 || status == 0xF7) {
                // SysEx and escape events carry a length and are skipped whole.
                p += varlen();
            } else if (status >= 0x80 && status < 0xF0) {
                running = status;
                // Status 0xC0 to 0xDF (program change and channel pressure) takes one data byte;
                // all other channel messages take two.
                const std::size_t dataBytes = (status & 0xE0) == 0xC0 ? 1 : 2;
                if (p + dataBytes > end || d[p] >= 0x80 || d[p + dataBytes - 1] >= 0x80) {
                    return std::nullopt;
                }
                p += dataBytes;
            } else {
                // System common and real-time status bytes inside a track make the file count as
                // not well formed.
                return std::nullopt;
            }
        }
        // A track must reach its end-of-track event exactly at the chunk end; trailing bytes
        // reject the file.
        if (!ended || p != end) {
            return std::nullopt;
        }
        // The expected song length is the latest end-of-track tick over all tracks.
        facts.end = std::max(facts.end, now);
    }
    return facts;
}

// Rescales to 768 song ticks per quarter, truncating. At division 480, 480 file ticks give 768 and
// 720 give 1152.
SongTick songTicks(std::uint64_t fileTicks, std::uint32_t division) {
    return static_cast<SongTick>(fileTicks * 768 / division);
}

TEST(SmfCorpus, EveryFileLoadsOrFailsWithAReasonAndLoadsAreConsistent) {
    int loaded = 0;
    int checked = 0;
    for (const auto& path : corpusFiles()) {
        SCOPED_TRACE(path.string());
        const auto data = bytesOf(path);
        const auto result = readSong(data);
        if (!result.song) {
            // A failed load must still carry a reason.
            EXPECT_FALSE(result.error.empty());
            continue;
        }
        ++loaded;
        const Song& song = *result.song;
        ASSERT_TRUE(std::is_sorted(song.events.begin(), song.events.end(),
                                   [](const auto& a, const auto& b) { return a.tick < b.tick; }));
        for (const auto& e : song.events) {
            ASSERT_LE(e.tick, song.length);
            // Each event's bytes must lie inside the song's shared byte buffer.
            ASSERT_LE(std::size_t{e.offset} + e.size, song.bytes.size());
        }
        ASSERT_FALSE(song.tempos.empty());
        EXPECT_EQ(song.tempos.front().tick, 0);

        const auto facts = walk(data);
        if (!facts) {
            continue;
        }
        ++checked;
        EXPECT_EQ(song.length, songTicks(facts->end, facts->division));
        // Several file events can land on one song tick; the map keeps the last, which is the one
        // in force there.
        std::map<SongTick, std::uint32_t> lastTempoAt;
        for (const auto& [tick, micros] : facts->tempos) {
            lastTempoAt[songTicks(tick, facts->division)] = micros;
        }
        for (const auto& [tick, micros] : lastTempoAt) {
            // Tempo is stored in microseconds per quarter, so 500000 gives 60e6/500000 = 120 beats
            // per minute.
            EXPECT_DOUBLE_EQ(tempoAt(song, tick), 60e6 / micros) << "tick " << tick;
        }
        std::map<SongTick, int> lastSignatureAt;
        for (const auto& [tick, value] : facts->signatures) {
            lastSignatureAt[songTicks(tick, facts->division)] = value;
        }
        for (const auto& [tick, value] : lastSignatureAt) {
            const auto sig = signatureAt(song, tick);
            EXPECT_EQ(sig.numerator * 100 + sig.denominator, value) << "tick " << tick;
        }
    }
    // These minimums stop the test from passing on an empty or unreachable corpus.
    EXPECT_GE(loaded, 120);
    EXPECT_GE(checked, 95);
}

TEST(SmfCorpus, ACutSongStillPlaysWhatIsThereAndAMissingFileFails) {
    const fs::path corpus = MEROVIN_CORPUS_DIR;
    auto data = bytesOf(corpus / "freedoom/musics/d_e4m2.mid");
    const auto whole = readSong(data);
    ASSERT_TRUE(whole.song);
    // Halving the file cuts it mid-track, so only the events before the cut can load.
    data.resize(data.size() / 2);
    const auto cut = readSong(data);
    ASSERT_TRUE(cut.song) << "a truncated song still plays what is there";
    EXPECT_GT(cut.song->events.size(), whole.song->events.size() / 3);
    EXPECT_LT(cut.song->events.size(), whole.song->events.size());
    // A nonexistent path gives no song rather than an exception.
    EXPECT_FALSE(readSongFile((corpus / "no such file.mid").string()).song);
}

} // namespace
} // namespace merovin::smf::test
