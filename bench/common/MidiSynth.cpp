#include "common/MidiSynth.h"

#include <array>
#include <string_view>

namespace merovin::bench {

using namespace std::string_literals;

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

const std::array<std::string, 4> Titles = {
    "Untitled"s, "  Canon in D  "s,
    "\xB8\xDF\xC9\xBD\xC1\xF7\xCB\xAE"s, // GBK
    "\xD2\xB9\xC0\xB4\xCF\xE3 (Piano)"s, // GBK
};

std::string bigEndian32(std::size_t value) {
    std::string bytes;
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes += static_cast<char>((value >> shift) & 0xFF);
    }
    return bytes;
}

std::string littleEndian32(std::size_t value) {
    std::string bytes;
    for (int shift = 0; shift <= 24; shift += 8) {
        bytes += static_cast<char>((value >> shift) & 0xFF);
    }
    return bytes;
}

// Setup events, then notes and controllers in running status until the size is reached.
std::string trackBody(BenchRandom& random, std::size_t size) {
    std::string body;
    body.reserve(size + 16);
    if (random.below(4) != 0) {
        const auto& title = Titles[random.below(Titles.size())];
        body += "\0\xFF\x03"s + static_cast<char>(title.size()) + title;
    }
    body += "\0\xFF\x51\x03\x07\xA1\x20"s;
    for (const auto& code : ResetCodes) {
        if (random.below(3) == 0) {
            body += '\0' + code;
        }
    }
    while (body.size() < size) {
        body += static_cast<char>(random.below(8) == 0 ? 0x81 + random.below(4) : 0);
        body += static_cast<char>(random.below(0x60));
        if (random.below(16) == 0) {
            body += static_cast<char>(0xB0 | random.below(16));
        } else if (random.below(32) == 0) {
            body += static_cast<char>(0x90 | random.below(16));
        }
        body += static_cast<char>(0x24 + random.below(0x40));
        body += static_cast<char>(random.below(0x80));
    }
    return body + "\0\xFF\x2F\x00"s;
}

std::string standardMidiFile(BenchRandom& random, std::size_t size) {
    const auto body = trackBody(random, size > 40 ? size - 40 : 0);
    return "MThd\0\0\0\6\0\0\0\1\x01\xE0MTrk"s + bigEndian32(body.size()) + body;
}

std::string brokenFile(BenchRandom& random, std::size_t size) {
    auto bytes = standardMidiFile(random, size);
    switch (random.below(3)) {
    case 0:
        return bytes.substr(0, bytes.size() / 2); // truncated download
    case 1:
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

std::string synthesizeMidiFile(BenchRandom& random, std::size_t size) {
    const auto kind = random.below(100);
    if (kind < 3) {
        return brokenFile(random, size);
    }
    if (kind < 8) {
        const auto midi = standardMidiFile(random, size);
        return "RIFF"s + littleEndian32(midi.size() + 12) + "RMIDdata" + littleEndian32(midi.size()) + midi;
    }
    return standardMidiFile(random, size);
}

} // namespace merovin::bench
