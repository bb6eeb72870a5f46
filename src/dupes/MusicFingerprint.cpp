#include "dupes/MusicFingerprint.h"

#include "platform/smf/RiffMidi.h"

#include <algorithm>
#include <cstring>

namespace merovin {

namespace {

using Bytes = std::span<const std::uint8_t>;
using TempoChange = MusicFingerprinter::TempoChange;
using TempoSegment = MusicFingerprinter::TempoSegment;

// Far beyond any song, and small enough that ticks times a tempo stay below 2^59.
constexpr std::uint64_t MaxTicks = std::uint64_t{1} << 35;
constexpr std::uint64_t MaxMillis = (std::uint64_t{1} << 40) - 1;
constexpr std::uint32_t DefaultMicrosPerQuarter = 500000;

// MurmurHash3's finaliser: every input bit reaches every output bit.
std::uint64_t mix(std::uint64_t x) {
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDULL;
    x ^= x >> 33;
    x *= 0xC4CEB9FE1A85EC53ULL;
    return x ^ (x >> 33);
}

std::uint32_t bigEndian(const std::uint8_t* p, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        value = (value << 8) | p[i];
    }
    return value;
}

bool hasTag(Bytes data, std::size_t at, const char* tag) {
    return data.size() >= at + 4 && std::memcmp(data.data() + at, tag, 4) == 0;
}

// A variable-length number of at most four bytes; false at the end of the data or on a longer one.
bool readNumber(const std::uint8_t*& p, const std::uint8_t* end, std::uint32_t& value) {
    value = 0;
    for (int i = 0; i < 4 && p < end; ++i) {
        const std::uint8_t b = *p++;
        value = (value << 7) | (b & 0x7FU);
        if ((b & 0x80U) == 0) {
            return true;
        }
    }
    return false;
}

// Note-off in either spelling, without its velocity, so both spellings give the same key.
// Without branches: whether a message is a note-off cannot be foreseen.
std::uint64_t channelKey(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) {
    const unsigned kind = status & 0xF0U;
    const bool noteOff = kind == 0x80 || (kind == 0x90 && data2 == 0);
    const std::uint64_t key = (std::uint64_t{status} << 16) | (std::uint64_t{data1} << 8) | data2;
    const std::uint64_t offKey = (std::uint64_t{0x80U | (status & 0x0FU)} << 16) | (std::uint64_t{data1} << 8);
    return noteOff ? offKey : key;
}

// Above every channel key: the status, then the message's bytes folded in (FNV-1a) and mixed.
std::uint64_t sysExKey(std::uint8_t status, const std::uint8_t* data, std::size_t size) {
    std::uint64_t hash = 0xCBF29CE484222325ULL ^ status;
    for (std::size_t i = 0; i < size; ++i) {
        hash = (hash ^ data[i]) * 0x100000001B3ULL;
    }
    return mix(hash ^ (std::uint64_t{size} << 40)) | (std::uint64_t{1} << 63);
}

// Walks one track from tick offset, handing its messages and tempo changes to sink; returns the
// tick where it stopped, or nothing when sink gives up. Stops at the end-of-track event, at the first
// damage and where sink wants no more messages.
template <typename Sink> std::optional<std::uint64_t> walkTrack(Bytes body, std::uint64_t offset, Sink& sink) {
    // A copy whose address never leaves the loop, so the compiler keeps it in registers.
    Sink local = sink;
    const std::uint8_t* p = body.data();
    const std::uint8_t* const end = p + body.size();
    std::uint64_t tick = offset;
    std::uint8_t running = 0;
    while (p < end) {
        std::uint32_t delta = 0;
        if (!readNumber(p, end, delta)) {
            break;
        }
        tick = std::min(tick + delta, MaxTicks);
        if (p == end) {
            break;
        }
        std::uint8_t status = *p;
        if (status < 0x80) {
            if (running == 0) {
                break;
            }
            status = running;
        } else {
            ++p;
        }
        if (status < 0xF0) {
            const std::ptrdiff_t dataBytes = (status & 0xE0) == 0xC0 ? 1 : 2;
            if (end - p < dataBytes) {
                break;
            }
            const std::uint8_t data1 = p[0];
            const std::uint8_t data2 = dataBytes == 2 ? p[1] : 0;
            if (((data1 | data2) & 0x80) != 0) {
                break;
            }
            p += dataBytes;
            running = status;
            if (!local.event(tick, channelKey(status, data1, data2))) {
                break;
            }
            continue;
        }
        std::uint8_t type = 0;
        if (status == 0xFF) {
            if (p == end) {
                break;
            }
            type = *p++;
        } else if (status != 0xF0 && status != 0xF7) {
            break;
        }
        std::uint32_t length = 0;
        if (!readNumber(p, end, length) || static_cast<std::size_t>(end - p) < length) {
            break;
        }
        if (status == 0xFF && type == 0x2F) {
            break;
        }
        if (status == 0xFF && type == 0x51 && length >= 3) {
            const std::uint32_t micros = bigEndian(p, 3);
            if (micros > 0 && !local.tempo(tick, micros)) {
                return std::nullopt;
            }
        } else if (status != 0xFF && (status == 0xF0 || length > 0) &&
                   !local.event(tick, sysExKey(status, p, length))) {
            break;
        }
        p += length;
    }
    sink = local;
    return tick;
}

// Gathers the tempo changes of a file, passing over its messages.
class TempoChanges {
public:
    explicit TempoChanges(std::vector<TempoChange>& changes) : m_changes(&changes) {}
    bool event(std::uint64_t, std::uint64_t) { return true; }
    bool tempo(std::uint64_t tick, std::uint32_t microsPerQuarter) {
        m_changes->push_back({tick, microsPerQuarter});
        return true;
    }

private:
    std::vector<TempoChange>* m_changes;
};

// The tempo map from a file's tempo changes in the order it holds them: the last of several
// changes at one tick wins.
void tempoSegments(std::vector<TempoChange>& tempos, std::vector<TempoSegment>& segments) {
    std::stable_sort(tempos.begin(), tempos.end(),
                     [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
    segments.assign(1, {0, 0, DefaultMicrosPerQuarter});
    for (const TempoChange& change : tempos) {
        TempoSegment& last = segments.back();
        if (change.tick == last.tick) {
            last.microsPerQuarter = change.microsPerQuarter;
        } else {
            segments.push_back({change.tick, last.scaledMicros + (change.tick - last.tick) * last.microsPerQuarter,
                                change.microsPerQuarter});
        }
    }
}

__extension__ using Wide = unsigned __int128;

// Milliseconds as the fraction numerator / denominator, rounded half up: the same moment gives the
// same millisecond whatever the division. The division is exact (Granlund and Montgomery's
// multiply by a rounded-up reciprocal, for numerators below 2^60) and a multiplication costs a
// fraction of a division. Every denominator here is at least 24 (a frame rate, or a division times
// 1000), so the quotient lies in the high half of the product.
class MillisFraction {
public:
    explicit MillisFraction(std::uint64_t denominator) : m_half(denominator / 2) {
        int bits = 0;
        while ((std::uint64_t{1} << bits) < denominator) {
            ++bits;
        }
        m_reciprocal =
            static_cast<std::uint64_t>(((Wide{1} << (bits + NumeratorBits)) + denominator - 1) / denominator);
        m_highShift = bits + NumeratorBits - 64;
    }

    std::uint64_t round(std::uint64_t numerator) const {
        const auto high = static_cast<std::uint64_t>((Wide{numerator + m_half} * m_reciprocal) >> 64);
        return std::min(high >> m_highShift, MaxMillis);
    }

private:
    static constexpr int NumeratorBits = 60;
    std::uint64_t m_half;
    std::uint64_t m_reciprocal = 0;
    int m_highShift = 0;
};

// Sums of two mixes of each event: each the high and low halves of a 128-bit product folded
// together (as wyhash mixes), one multiplication where a finaliser takes two.
class Accumulator {
public:
    void add(std::uint64_t millis, std::uint64_t key) {
        const std::uint64_t x = (millis << 24) ^ key;
        m_first += fold(x ^ 0x9E3779B97F4A7C15ULL, 0xA0761D6478BD642FULL);
        m_second += fold(x ^ 0xD1B54A32D192ED03ULL, 0xE7037ED1A0B428DBULL);
        ++m_count;
    }
    bool empty() const { return m_count == 0; }
    MusicFingerprint result() const { return {mix(m_first ^ m_count), mix(m_second)}; }

private:
    static std::uint64_t fold(std::uint64_t a, std::uint64_t b) {
        const Wide product = Wide{a} * b;
        return static_cast<std::uint64_t>(product >> 64) ^ static_cast<std::uint64_t>(product);
    }

    std::uint64_t m_first = 0;
    std::uint64_t m_second = 0;
    std::uint64_t m_count = 0;
};

// Times each message as it is read and adds it to the fingerprint. The tempo map is either known in
// full beforehand, or learnt on the way: a change is taken while no track walked before reaches past
// it, which holds for a single track and for tempo changes kept in a track before the others; any
// other change gives up, and the file is walked again with its whole map.
class Timing {
public:
    // Ticks become milliseconds as (scaledMicros + ticks * microsPerQuarter) / denominator; an SMPTE
    // division has one segment and no tempo.
    Timing(std::vector<TempoSegment>& segments, std::uint64_t denominator, bool learnTempo, std::uint64_t untilMillis)
        : m_segments(&segments), m_fraction(denominator), m_learnTempo(learnTempo), m_untilMillis(untilMillis) {}

    void startTrack() {
        m_segment = 0;
        enterSegment();
    }
    void endTrack(std::uint64_t endTick) { m_settled = std::max(m_settled, endTick); }

    // False from the first message at or after the time the fingerprint ends: the track's rest is later.
    bool event(std::uint64_t tick, std::uint64_t key) {
        // Within a track the ticks only grow, so the tempo in force only moves forward.
        while (tick >= m_nextChange) {
            ++m_segment;
            enterSegment();
        }
        const std::uint64_t millis = m_fraction.round(m_origin + tick * m_microsPerQuarter);
        if (millis >= m_untilMillis) {
            m_cut = true;
            return false;
        }
        m_accumulator.add(millis, key);
        return true;
    }

    bool tempo(std::uint64_t tick, std::uint32_t microsPerQuarter) {
        if (!m_learnTempo) {
            return true;
        }
        if (tick < m_settled) {
            return false;
        }
        TempoSegment& last = m_segments->back();
        if (tick == last.tick) {
            last.microsPerQuarter = microsPerQuarter;
        } else {
            m_segments->push_back(
                {tick, last.scaledMicros + (tick - last.tick) * last.microsPerQuarter, microsPerQuarter});
        }
        enterSegment();
        return true;
    }

    // The fingerprint, and whether it holds every message of the song.
    // None for a file without a single message. A song silent through its opening has an empty one.
    std::optional<MusicOpening> result() const {
        if (m_accumulator.empty() && !m_cut) {
            return std::nullopt;
        }
        return MusicOpening{m_accumulator.result(), !m_cut};
    }

private:
    // Takes the tempo of segment m_segment. The time of a tick is m_origin + tick * m_microsPerQuarter
    // in arithmetic modulo 2^64, exact as the time itself fits.
    void enterSegment() {
        const TempoSegment& s = (*m_segments)[m_segment];
        m_microsPerQuarter = s.microsPerQuarter;
        m_origin = s.scaledMicros - s.tick * s.microsPerQuarter;
        m_nextChange = m_segment + 1 < m_segments->size() ? (*m_segments)[m_segment + 1].tick : ~std::uint64_t{0};
    }

    std::vector<TempoSegment>* m_segments;
    MillisFraction m_fraction;
    Accumulator m_accumulator;
    bool m_learnTempo;
    std::uint64_t m_untilMillis;
    bool m_cut = false;
    std::size_t m_segment = 0;
    std::uint64_t m_nextChange = 0;
    std::uint64_t m_origin = 0;
    std::uint64_t m_microsPerQuarter = 0;
    std::uint64_t m_settled = 0; // the furthest end tick of the tracks walked before
};

} // namespace

std::optional<MusicFingerprint> MusicFingerprinter::operator()(Bytes file) {
    const auto whole = fingerprint(file, ~std::uint64_t{0});
    return whole ? std::optional(whole->fingerprint) : std::nullopt;
}

std::optional<MusicOpening> MusicFingerprinter::opening(Bytes file) {
    return fingerprint(file, OpeningMillis);
}

std::optional<MusicOpening> MusicFingerprinter::fingerprint(Bytes file, std::uint64_t untilMillis) {
    const auto data = smf::midiDataOf(file);
    if (!data || !hasTag(*data, 0, "MThd") || data->size() < 14) {
        return std::nullopt;
    }
    const std::uint8_t* head = data->data();
    const std::uint32_t headerLength = bigEndian(head + 4, 4);
    const std::uint32_t format = bigEndian(head + 8, 2);
    const std::uint32_t trackCount = bigEndian(head + 10, 2);
    const std::uint32_t division = bigEndian(head + 12, 2);
    if (headerLength < 6 || division == 0) {
        return std::nullopt;
    }
    const bool smpte = (division & 0x8000U) != 0;
    const int framesPerSecond = smpte ? -static_cast<std::int8_t>(division >> 8) : 0;
    const std::uint32_t ticksPerFrame = division & 0xFF;
    if (smpte && ((framesPerSecond != 24 && framesPerSecond != 25 && framesPerSecond != 29 && framesPerSecond != 30) ||
                  ticksPerFrame == 0)) {
        return std::nullopt;
    }

    // Calls walk(track body, tick offset) for each track in file order until it gives up.
    const auto eachTrack = [&](auto&& walk) {
        std::size_t pos = std::min<std::size_t>(std::size_t{8} + headerLength, data->size());
        std::uint64_t songEnd = 0;
        std::uint32_t tracks = 0;
        while (pos + 8 <= data->size() && tracks < trackCount) {
            const std::uint32_t size = bigEndian(head + pos + 4, 4);
            const std::size_t body = pos + 8;
            const std::size_t available = std::min<std::size_t>(size, data->size() - body);
            if (hasTag(*data, pos, "MTrk")) {
                // Format 2 holds patterns played one after another.
                const auto end = walk(data->subspan(body, available), format == 2 ? songEnd : 0);
                if (!end) {
                    return false;
                }
                songEnd = std::max(songEnd, *end);
                ++tracks;
            }
            pos = body + available;
        }
        return true;
    };
    const auto timeEvents = [&](Timing& timing) {
        return eachTrack([&](Bytes body, std::uint64_t offset) {
            timing.startTrack();
            const auto end = walkTrack(body, offset, timing);
            if (end) {
                timing.endTrack(*end);
            }
            return end;
        });
    };

    if (format == 2) {
        // Patterns follow each other from the end of the one before, which a cut pattern leaves unknown.
        untilMillis = ~std::uint64_t{0};
    }
    if (smpte) {
        // A frame of ticksPerFrame ticks lasts 1/fps seconds; 29 stands for 29.97: 30000 / 1001.
        const std::uint32_t scale = framesPerSecond == 29 ? 1001 : 1000;
        const std::uint64_t frames = framesPerSecond == 29 ? 30 : std::uint64_t(framesPerSecond);
        m_segments.assign(1, {0, 0, scale});
        Timing timing(m_segments, frames * ticksPerFrame, false, untilMillis);
        timeEvents(timing);
        return timing.result();
    }
    const std::uint64_t denominator = std::uint64_t{division} * 1000;
    m_segments.assign(1, {0, 0, DefaultMicrosPerQuarter});
    Timing learning(m_segments, denominator, true, untilMillis);
    if (timeEvents(learning)) {
        return learning.result();
    }
    m_tempos.clear();
    TempoChanges changes(m_tempos);
    eachTrack([&](Bytes body, std::uint64_t offset) { return walkTrack(body, offset, changes); });
    tempoSegments(m_tempos, m_segments);
    Timing known(m_segments, denominator, false, untilMillis);
    timeEvents(known);
    return known.result();
}

} // namespace merovin
