/*
 * Produces deterministic Standard MIDI File bytes for the benchmark tree. synthesizeMidiFile first
 * decides between a broken file, an RMID-wrapped song and a plain song. For songs, songPlan picks
 * a SongShape and SongEncoding, sometimes reusing an earlier plan from made. songFile reseeds from
 * the shape alone, so the same shape always yields the same music however it is encoded.
 * tempoTrack and musicTrack build events at absolute ticks. standardMidiFile and encodeTrack then
 * turn those events into header and track chunks.
 */
#include "common/MidiSynth.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace merovin::bench {

using namespace std::string_literals;

// The state advances by a fixed increment, and the sum is mixed through two xor-shift-multiply
// rounds. The sequence depends on the seed alone.
std::uint64_t BenchRandom::next() {
    m_state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

namespace {

const std::array<std::string, 5> ResetCodes = {
    "\xF0\x05\x7E\x7F\x09\x01\xF7"s,
    "\xF0\x0A\x41\x10\x42\x12\x40\x00\x7F\x00\x41\xF7"s,
    "\xF0\x08\x43\x10\x4C\x00\x00\x7E\x00\xF7"s,
    "\xF0\x05\x7E\x7F\x09\x03\xF7"s,
    "\xF0\x0A\x41\x10\x42\x12\x00\x00\x7F\x00\x01\xF7"s,
};

const std::array<std::string, 5> Titles = {
    "Untitled"s,
    "  Canon in D  "s,
    "\xB8\xDF\xC9\xBD\xC1\xF7\xCB\xAE"s, // GBK
    "\xD2\xB9\xC0\xB4\xCF\xE3 (Piano)"s, // GBK
    ""s,                                 // no title event
};

constexpr std::uint32_t BaseDivision = 96;

// Writes the low bytes of value, most significant first. For example, 500,000 in three bytes is
// 0x07 0xA1 0x20. Bits above the requested width are dropped.
std::string bigEndian(std::size_t value, int bytes) {
    std::string out;
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) {
        out += static_cast<char>((value >> shift) & 0xFF);
    }
    return out;
}

// Four bytes, least significant first, as RIFF chunk sizes are written.
std::string littleEndian32(std::size_t value) {
    std::string bytes;
    for (int shift = 0; shift <= 24; shift += 8) {
        bytes += static_cast<char>((value >> shift) & 0xFF);
    }
    return bytes;
}

// Variable-length number: seven bits per byte, most significant group first, with 0x80 set on
// every byte but the last. For example, 200 splits into groups 0x48 and 0x01 and is written as
// 0x81 0x48. Zero is a single 0x00 byte. Five groups cover all 32 bits.
void appendNumber(std::string& out, std::uint32_t value) {
    char groups[5];
    int count = 0;
    do {
        groups[count++] = static_cast<char>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (count > 1) {
        out += static_cast<char>(groups[--count] | 0x80);
    }
    out += groups[0];
}

// One event at an absolute tick: a channel message (status, data) or raw meta/SysEx bytes.
struct Event {
    std::uint32_t tick;
    std::string bytes; // status first; for a channel message, status and data bytes
};

using Track = std::vector<Event>;

// The title's length goes in as a single byte. Tempos are microseconds per quarter note, written
// in three bytes.
Track tempoTrack(BenchRandom& random, std::uint32_t length, const std::string& title) {
    Track track;
    if (!title.empty()) {
        track.push_back({0, "\xFF\x03"s + static_cast<char>(title.size()) + title});
    }
    track.push_back({0, "\xFF\x58\x04\x04\x02\x18\x08"s});
    std::uint32_t micros = 400000 + random.below(300000);
    track.push_back({0, "\xFF\x51\x03"s + bigEndian(micros, 3)});
    const std::uint32_t changes = random.below(4);
    std::vector<std::uint32_t> ticks;
    for (std::uint32_t i = 0; i < changes; ++i) {
        ticks.push_back(random.below(length + 1));
    }
    // Sorting keeps the ticks non-decreasing. encodeTrack subtracts the previous tick as an
    // unsigned number, so a tick out of order would wrap into a huge delta.
    std::sort(ticks.begin(), ticks.end());
    for (const std::uint32_t tick : ticks) {
        micros = 300000 + random.below(600000);
        track.push_back({tick, "\xFF\x51\x03"s + bigEndian(micros, 3)});
    }
    return track;
}

// Notes one after another on one channel, now and then a controller; chords come from the tracks
// sounding together.
Track musicTrack(BenchRandom& random, int channel, std::size_t events, bool resets) {
    Track track;
    const char program = static_cast<char>(0xC0 | channel);
    // Each music track opens with a random program change at tick 0. Only the track called with
    // resets also gets some of the reset messages, each with a one-in-three chance.
    track.push_back({0, std::string(1, program) + static_cast<char>(random.below(128))});
    if (resets) {
        for (const auto& code : ResetCodes) {
            if (random.below(3) == 0) {
                track.push_back({0, "\xF0"s + std::string(code.begin() + 1, code.end())});
            }
        }
    }
    std::uint32_t tick = 0;
    const char on = static_cast<char>(0x90 | channel);
    const char off = static_cast<char>(0x80 | channel);
    // A pass can push up to three events, so the track may end two events past the requested
    // count. Ticks only grow: each note lasts 6 to 95 ticks, and a quarter of the gaps before the
    // next note are zero.
    while (track.size() < events) {
        if (random.below(16) == 0) {
            track.push_back({tick, std::string(1, static_cast<char>(0xB0 | channel)) +
                                       static_cast<char>(random.below(0x60)) + static_cast<char>(random.below(0x80))});
        }
        const char key = static_cast<char>(0x24 + random.below(0x40));
        track.push_back({tick, std::string(1, on) + key + static_cast<char>(1 + random.below(0x7F))});
        tick += 6 + random.below(90);
        track.push_back({tick, std::string(1, off) + key + static_cast<char>(0x40)});
        tick += random.below(4) == 0 ? 0 : random.below(48);
    }
    return track;
}

std::string encodeTrack(const Track& track, const SongEncoding& encoding) {
    std::string body;
    std::uint32_t last = 0;
    char running = 0;
    for (const Event& event : track) {
        // Ticks are scaled by divisionFactor here, and the header's division by the same factor,
        // so the timing stays the same while the bytes differ.
        const std::uint32_t tick = event.tick * static_cast<std::uint32_t>(encoding.divisionFactor);
        appendNumber(body, tick - last);
        last = tick;
        std::string bytes = event.bytes;
        const auto kind = static_cast<unsigned char>(bytes[0]) & 0xF0;
        // The note-off is rewritten before the running-status check, so it shares its status byte
        // with the note-ons around it.
        if (kind == 0x80 && encoding.noteOnForOff) {
            bytes[0] = static_cast<char>(0x90 | (bytes[0] & 0x0F));
            bytes[2] = 0;
        }
        if (kind >= 0xF0) {
            if (bytes[0] == '\xF0') {
                body += bytes[0];
                appendNumber(body, static_cast<std::uint32_t>(bytes.size() - 1));
                body.append(bytes, 1);
            } else {
                body += bytes; // a meta event's bytes hold its length
            }
            running = 0; // the file format ends running status here
            continue;
        }
        // running starts at 0, which no status byte equals, so the first channel event always
        // writes its status.
        if (!(encoding.runningStatus && bytes[0] == running)) {
            body += bytes[0];
        }
        running = bytes[0];
        body.append(bytes, 1);
    }
    // The body ends with a zero delta and the end-of-track meta event.
    return body + "\0\xFF\x2F\x00"s;
}

std::string standardMidiFile(const std::vector<Track>& tracks, const SongEncoding& encoding) {
    std::vector<Track> written = tracks;
    if (encoding.format0) {
        Track merged;
        for (const Track& track : tracks) {
            merged.insert(merged.end(), track.begin(), track.end());
        }
        // A stable sort keeps events of equal tick in track order, so the tempo track's events
        // stay ahead of the notes at tick 0.
        std::stable_sort(merged.begin(), merged.end(), [](const Event& a, const Event& b) { return a.tick < b.tick; });
        written = {merged};
    }
    const std::uint32_t division = BaseDivision * static_cast<std::uint32_t>(encoding.divisionFactor);
    std::string file = "MThd\0\0\0\6"s + bigEndian(encoding.format0 ? 0 : 1, 2) + bigEndian(written.size(), 2) +
                       bigEndian(division, 2);
    for (const Track& track : written) {
        const std::string body = encodeTrack(track, encoding);
        file += "MTrk" + bigEndian(body.size(), 4) + body;
    }
    return file;
}

std::string brokenFile(BenchRandom& random, std::size_t size) {
    // The damaged song comes from a new seed and the default encoding. Broken files are never
    // entered in made.
    auto bytes = songFile({random.next(), size}, {});
    switch (random.below(3)) {
    case 0:
        return bytes.substr(0, bytes.size() / 2); // truncated download
    case 1:
        // Index 7 is the last byte of the header's length field.
        bytes[7] = 8; // wrong header length
        return bytes;
    default:
        for (auto& byte : bytes) {
            byte = static_cast<char>(random.below(256)); // not MIDI at all
        }
        return bytes;
    }
}

} // namespace

std::string songFile(const SongShape& shape, const SongEncoding& encoding) {
    BenchRandom random(shape.seed);
    // About three and a half bytes an event in running status, four and a half without.
    const std::size_t events = std::max<std::size_t>(shape.size * 10 / 38, 8);
    const int musicTracks = 2 + static_cast<int>(random.below(5));
    std::vector<Track> tracks(1);
    std::uint32_t length = 0;
    for (int i = 0; i < musicTracks; ++i) {
        tracks.push_back(musicTrack(random, i, events / static_cast<std::size_t>(musicTracks), i == 0));
        length = std::max(length, tracks.back().back().tick);
    }
    // The tempo track is built after the music because its tempo changes must fall within the
    // longest track's length. The title index wraps around the five titles.
    tracks[0] = tempoTrack(random, length, Titles[encoding.titleIndex % Titles.size()]);
    return standardMidiFile(tracks, encoding);
}

namespace {

// One in twenty songs is the music of an earlier one: a copy of its file, or the same music
// retitled or written another way.
SongPlan songPlan(BenchRandom& random, std::size_t size, std::vector<SongPlan>& made) {
    // Braced initializers are evaluated in order, so these draws happen in a fixed sequence. A
    // fresh encoding and seed are drawn even when the plan ends up reusing an earlier one, which
    // keeps the number of draws per song constant.
    const SongEncoding fresh{.format0 = random.below(4) == 0,
                             .runningStatus = random.below(4) != 0,
                             .noteOnForOff = random.below(2) == 0,
                             .divisionFactor = 1 + static_cast<int>(random.below(5)),
                             .titleIndex = random.below(Titles.size())};
    SongPlan plan{{random.next(), size}, fresh};
    if (!made.empty() && random.below(20) == 0) {
        const SongPlan& earlier = made[random.below(static_cast<std::uint32_t>(made.size()))];
        switch (random.below(3)) {
        case 0:
            // An exact copy gives the same bytes. The retitled case keeps the music and encoding
            // but moves to the next title. The last case writes the same music with a new
            // encoding.
            plan = earlier;
            break;
        case 1:
            plan = {earlier.shape, earlier.encoding};
            plan.encoding.titleIndex = earlier.encoding.titleIndex + 1;
            break;
        default:
            plan = {earlier.shape, fresh};
            break;
        }
    }
    // Repeats are entered too, so a later song can repeat a repeat.
    made.push_back(plan);
    return plan;
}

} // namespace

std::string synthesizeMidiFile(BenchRandom& random, std::size_t size, std::vector<SongPlan>& made) {
    // Draws 0 to 2 (3 in 100) give broken files, 3 to 7 (5 in 100) RMID files, and the rest plain
    // songs.
    const auto kind = random.below(100);
    if (kind < 3) {
        return brokenFile(random, size);
    }
    const SongPlan plan = songPlan(random, size, made);
    const auto midi = songFile(plan.shape, plan.encoding);
    if (kind < 8) {
        // The RIFF size counts "RMID", "data" and the data chunk's four-byte size (12 bytes) plus
        // the song itself.
        return "RIFF"s + littleEndian32(midi.size() + 12) + "RMIDdata" + littleEndian32(midi.size()) + midi;
    }
    return midi;
}

} // namespace merovin::bench
