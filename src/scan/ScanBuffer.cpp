#include "scan/ScanBuffer.h"

#include "codes/CodeMatcher.h"
#include "scan/KaraokeTitle.h"
#include "scan/SystemCodes.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace merovin {

namespace {

constexpr std::size_t RiffMinimumLength = 35;
constexpr std::size_t RiffDataStart = 20;

struct MidiData {
    std::size_t start = 0;
    std::int64_t size = 0;
};

std::uint32_t littleEndian32(const unsigned char* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// Where the MIDI data starts and how long it claims to be; nothing when the header is wrong.
std::optional<MidiData> locateMidiData(const unsigned char* data, std::size_t length) {
    MidiData midi{0, static_cast<std::int64_t>(length)};
    if (length >= RiffMinimumLength && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "RMIDdata", 8) == 0) {
        midi.size = littleEndian32(data + 16);
        midi.start = RiffDataStart;
    }
    if (midi.start + 8 > length || std::memcmp(data + midi.start, "MThd\0\0\0\6", 8) != 0) {
        return std::nullopt;
    }
    return midi;
}

// Bytes tested at once: wide enough that the loop's own cost fades, narrow enough that the
// rare block with a high byte is cheap to walk byte by byte.
constexpr std::size_t Block = 128;

// High bytes are so rare that most of a file is tested this many bytes at a time, and only a
// stretch that has one is tested again block by block.
constexpr std::size_t Stride = 4 * Block;

// True when one of the bytes is F0 or above: the lanewise maximum of their lanes is tested
// once, so the test costs about one SIMD instruction per lane. No vector crosses a call, so the
// build for plain x86-64 needs no AVX calling convention.
template <std::size_t Bytes> bool hasHighBytes(const unsigned char* bytes) {
    using Lanes = unsigned char __attribute__((vector_size(32)));
    using HalfLanes = unsigned char __attribute__((vector_size(16)));
    Lanes top;
    std::memcpy(&top, bytes, sizeof top);
    for (std::size_t offset = sizeof(Lanes); offset < Bytes; offset += sizeof(Lanes)) {
        Lanes next;
        std::memcpy(&next, bytes + offset, sizeof next);
        top = top > next ? top : next;
    }
    HalfLanes low;
    HalfLanes high;
    std::memcpy(&low, &top, sizeof low);
    std::memcpy(&high, reinterpret_cast<const unsigned char*>(&top) + sizeof low, sizeof high);
    const auto over = (low > high ? low : high) >= 0xF0;
    using Words = std::uint64_t __attribute__((vector_size(16)));
    Words words;
    std::memcpy(&words, &over, sizeof words);
    return (words[0] | words[1]) != 0;
}

// Within a block that has a high byte, 8 bytes are tested as one word: the top bit of each byte of
// the result is set exactly where that byte has its four top bits set (F0 or above), each shift
// bringing a lower bit of the same byte under the top one. The first byte in memory is the lowest
// of the word, so the marked bytes come out in order, lowest set bit first.
constexpr std::size_t Word = sizeof(std::uint64_t);

std::uint64_t highByteBits(const unsigned char* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    if constexpr (std::endian::native == std::endian::big) {
        word = __builtin_bswap64(word);
    }
    return word & (word << 1) & (word << 2) & (word << 3) & 0x8080808080808080u;
}

// The vector test for 16 bytes, the width every x86-64 processor has: within a block that has a
// high byte, most 16-byte stretches have none and need no word tests.
constexpr std::size_t Stretch = 16;

bool stretchHasHighBytes(const unsigned char* bytes) {
    using HalfLanes = unsigned char __attribute__((vector_size(Stretch)));
    HalfLanes lanes;
    std::memcpy(&lanes, bytes, sizeof lanes);
    const auto over = lanes >= 0xF0;
    using Words = std::uint64_t __attribute__((vector_size(Stretch)));
    Words words;
    std::memcpy(&words, &over, sizeof words);
    return (words[0] | words[1]) != 0;
}

#if defined(__x86_64__)
// Built for AVX2 too, chosen when the program starts on a processor that has it: twice the
// bytes per instruction for the pass that dominates a scan.
#define MEROVIN_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define MEROVIN_WIDE_VECTORS
#endif

// The start of the first whole block from `from` on that has a byte F0 or above; else where
// the bytes after the last whole block start.
MEROVIN_WIDE_VECTORS std::size_t nextHighBlock(const unsigned char* data, std::size_t from, std::size_t length) {
    for (; from + Stride <= length; from += Stride) {
        if (hasHighBytes<Stride>(data + from)) {
            break;
        }
    }
    for (; from + Block <= length; from += Block) {
        if (hasHighBytes<Block>(data + from)) {
            return from;
        }
    }
    return from;
}

// Every pattern, custom codes included, starts with F0 and the name event with FF, so only
// bytes F0..FF need a look. Custom codes get an instantiation of their own, so that a scan
// without any keeps the built-in loop as tight as it is.
template <bool WithCustomCodes> class SignatureMatcher {
public:
    // customFound holds one flag per code, all false.
    SignatureMatcher(const unsigned char* data, std::size_t length, std::span<const CustomCode> customCodes,
                     std::vector<bool>& customFound)
        : m_data(data), m_length(length), m_customCodes(customCodes), m_customFound(customFound) {}

    void run(std::size_t from) {
        std::size_t i = nextHighBlock(m_data, from, m_length);
        for (; i + Block <= m_length; i = nextHighBlock(m_data, i + Block, m_length)) {
            visitRange(i, i + Block);
        }
        visitRange(i, m_length);
    }

    const std::array<bool, SystemCodeCount>& found() const { return m_found; }
    std::optional<std::size_t> namePosition() const { return m_namePosition; }

private:
    void visitRange(std::size_t begin, std::size_t end) {
        std::size_t i = begin;
        for (; i + Stretch <= end; i += Stretch) {
            if (stretchHasHighBytes(m_data + i)) {
                visitWord(i);
                visitWord(i + Word);
            }
        }
        for (; i < end; ++i) {
            visitByte(i);
        }
    }

    void visitWord(std::size_t at) {
        for (auto bits = highByteBits(m_data + at); bits != 0; bits &= bits - 1) {
            visitByte(at + static_cast<std::size_t>(std::countr_zero(bits)) / 8);
        }
    }

    void visitByte(std::size_t i) {
        if (m_data[i] == 0xF0) {
            matchSystemCodes(i);
            if constexpr (WithCustomCodes) {
                matchCustomCodes(i);
            }
        } else if (m_data[i] == 0xFF && !m_namePosition && i + 1 < m_length && m_data[i + 1] == 0x03) {
            m_namePosition = i;
        }
    }

    // The length byte after F0 tells most patterns apart, so only a pattern whose length byte
    // matches costs a comparison of its bytes.
    void matchSystemCodes(std::size_t at) {
        if (at + 1 >= m_length) {
            return;
        }
        const unsigned char lengthByte = m_data[at + 1];
        for (const auto& pattern : SystemCodePatterns) {
            if (static_cast<unsigned char>(pattern.bytes[1]) == lengthByte && !m_found[pattern.code] &&
                at + pattern.bytes.size() <= m_length &&
                std::memcmp(m_data + at, pattern.bytes.data(), pattern.bytes.size()) == 0) {
                m_found[pattern.code] = true;
            }
        }
    }

    void matchCustomCodes(std::size_t at) {
        const std::span<const std::uint8_t> bytes(m_data, m_length);
        for (std::size_t code = 0; code < m_customCodes.size(); ++code) {
            if (!m_customFound[code] && codeMatchesAt(m_customCodes[code].signature, bytes, at)) {
                m_customFound[code] = true;
            }
        }
    }

    const unsigned char* m_data;
    std::size_t m_length;
    std::span<const CustomCode> m_customCodes;
    std::vector<bool>& m_customFound;
    std::array<bool, SystemCodeCount> m_found{};
    std::optional<std::size_t> m_namePosition;
};

// The name's length is its one byte after FF 03; the text must end inside the MIDI data and
// inside the buffer, else there is no title. The bytes are kept as they are, in title's own room.
void assignTitleBytesAt(const unsigned char* data, std::size_t length, std::size_t position, const MidiData& midi,
                        std::string& title) {
    title.clear();
    if (position + 2 >= length) {
        return;
    }
    const std::size_t nameLength = data[position + 2];
    const auto last = static_cast<std::int64_t>(position + 2 + nameLength);
    if (nameLength == 0 || last >= static_cast<std::int64_t>(midi.start) + midi.size ||
        last >= static_cast<std::int64_t>(length)) {
        return;
    }
    title.assign(reinterpret_cast<const char*>(data + position + 3), nameLength);
}

// Sets Found, CustomFound and TitleBytes in one pass over the bytes.
template <bool WithCustomCodes>
void matchSignatures(const unsigned char* data, std::size_t length, const MidiData& midi, ScanRecord& record,
                     std::span<const CustomCode> customCodes) {
    SignatureMatcher<WithCustomCodes> matcher(data, length, customCodes, record.CustomFound);
    matcher.run(midi.start);
    record.Found = matcher.found();
    if (const auto position = matcher.namePosition()) {
        assignTitleBytesAt(data, length, *position, midi, record.TitleBytes);
    }
}

} // namespace

void scanMidiBuffer(const unsigned char* data, std::size_t length, ScanRecord& record,
                    std::span<const CustomCode> customCodes, TitleSource titleSource) {
    record.CustomFound.assign(customCodes.size(), false);
    const auto midi = locateMidiData(data, length);
    if (!midi) {
        record.NotMidi = true;
        return;
    }
    record.MusicSize = midi->size;
    if (customCodes.empty()) {
        matchSignatures<false>(data, length, *midi, record, customCodes);
    } else {
        matchSignatures<true>(data, length, *midi, record, customCodes);
    }
    if (titleSource == TitleSource::Karaoke) {
        if (auto karaoke = karaokeTitleBytes(data, length, midi->start, midi->start + midi->size)) {
            record.TitleBytes = std::move(*karaoke);
        }
    }
    record.CodeCount = 0;
    for (const bool found : record.Found) {
        record.CodeCount += found ? 1 : 0;
    }
}

} // namespace merovin
