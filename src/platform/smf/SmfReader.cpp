#include "platform/smf/SmfReader.h"

#include "i18n/Translate.h"

#include "platform/smf/ByteReader.h"
#include "platform/smf/RiffMidi.h"
#include "platform/smf/SongFileLimit.h"
#include "platform/smf/TickScale.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

namespace merovin::smf {

namespace {

using Bytes = std::span<const std::uint8_t>;
constexpr std::uint64_t MaxFileTicks = std::uint64_t{1} << 40;

bool hasTag(Bytes data, std::size_t at, const char* tag) {
    return data.size() >= at + 4 && std::memcmp(data.data() + at, tag, 4) == 0;
}

// What the tracks hold, counted before they are read, so that the song takes the memory it needs.
struct SongCounts {
    std::size_t events = 0;
    std::size_t bytes = 0;
};

// Reads one track into the song, or with no events vector only counts what it would add; stops
// quietly at the first damage.
class TrackParser {
public:
    TrackParser(Song& song, std::vector<SongEvent>* events, SongCounts& counts, const TickScale& scale, SongTick offset)
        : m_song(song), m_events(events), m_counts(counts), m_scale(scale), m_offset(offset), m_now(offset) {}

    SongTick parse(Bytes body) {
        ByteReader in(body);
        while (!in.atEnd()) {
            const auto delta = in.variableLength();
            if (!delta) {
                break;
            }
            if (*delta != 0) {
                m_fileTicks = std::min(m_fileTicks + *delta, MaxFileTicks);
                m_now = songTick();
            }
            m_end = std::max(m_end, m_now);
            if (!event(in)) {
                break;
            }
        }
        return m_end;
    }

private:
    SongTick songTick() const {
        const std::int64_t tick = std::int64_t{m_offset} + m_scale.toSongTicks(m_fileTicks);
        return static_cast<SongTick>(std::min<std::int64_t>(tick, std::numeric_limits<SongTick>::max()));
    }

    // false at the end of the track or at damage.
    bool event(ByteReader& in) {
        auto status = in.peek();
        if (!status) {
            return false;
        }
        if (*status < 0x80) {
            if (m_running == 0) {
                return false;
            }
            status = m_running;
        } else {
            in.byte();
        }
        if (*status < 0xF0) {
            return channelMessage(in, *status);
        }
        if (*status == 0xFF) {
            return metaEvent(in);
        }
        if (*status == 0xF0 || *status == 0xF7) {
            return systemExclusive(in, *status);
        }
        return false;
    }

    bool channelMessage(ByteReader& in, std::uint8_t status) {
        const std::size_t dataBytes = (status & 0xE0) == 0xC0 ? 1 : 2;
        std::uint8_t message[3] = {status, 0, 0};
        for (std::size_t i = 1; i <= dataBytes; ++i) {
            const auto b = in.byte();
            if (!b || *b >= 0x80) {
                return false;
            }
            message[i] = *b;
        }
        m_running = status;
        add(Bytes(message, dataBytes + 1));
        return true;
    }

    bool metaEvent(ByteReader& in) {
        const auto type = in.byte();
        const auto length = in.variableLength();
        const auto data = length ? in.bytes(*length) : std::nullopt;
        if (!type || !data) {
            return false;
        }
        if (*type == 0x2F) {
            return false;
        }
        if (!m_events) {
            return true;
        }
        if (*type == 0x51 && data->size() >= 3 && !m_scale.isSmpte()) {
            const std::uint32_t micros = (std::uint32_t{(*data)[0]} << 16) | ((*data)[1] << 8) | (*data)[2];
            if (micros > 0) {
                m_song.tempos.push_back({m_now, micros});
            }
        } else if (*type == 0x58 && data->size() >= 2 && (*data)[0] > 0 && (*data)[1] < 8) {
            m_song.signatures.push_back({m_now, (*data)[0], static_cast<std::uint8_t>(1U << (*data)[1])});
        }
        return true;
    }

    // F0 messages are sent whole; an F7 escape sends its bytes as they stand.
    bool systemExclusive(ByteReader& in, std::uint8_t status) {
        const auto length = in.variableLength();
        const auto data = length ? in.bytes(*length) : std::nullopt;
        if (!data) {
            return false;
        }
        if (!m_events) {
            count((status == 0xF0 ? 1 : 0) + data->size());
            return true;
        }
        const std::size_t offset = m_song.bytes.size();
        if (status == 0xF0) {
            m_song.bytes.push_back(0xF0);
        }
        m_song.bytes.insert(m_song.bytes.end(), data->begin(), data->end());
        addEventFrom(offset);
        return true;
    }

    // Byte by byte: a call to copy two or three bytes costs more than the copy.
    void add(Bytes message) {
        if (!m_events) {
            count(message.size());
            return;
        }
        const std::size_t offset = m_song.bytes.size();
        for (const std::uint8_t b : message) {
            m_song.bytes.push_back(b);
        }
        addEventFrom(offset);
    }

    void count(std::size_t size) {
        if (size > 0) {
            ++m_counts.events;
            m_counts.bytes += size;
        }
    }

    // The message is the bytes appended since offset; an empty one is not sent.
    void addEventFrom(std::size_t offset) {
        if (m_song.bytes.size() > offset) {
            m_events->push_back(
                {m_now, static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(m_song.bytes.size() - offset)});
        }
    }

    Song& m_song;
    std::vector<SongEvent>* m_events;
    SongCounts& m_counts;
    const TickScale& m_scale;
    SongTick m_offset;
    SongTick m_now; // the song tick of m_fileTicks
    std::uint64_t m_fileTicks = 0;
    SongTick m_end = 0;
    std::uint8_t m_running = 0;
};

template <typename Points> void sortFromZero(Points& points, typename Points::value_type atZero) {
    std::stable_sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.tick < b.tick; });
    if (points.empty() || points.front().tick > 0) {
        points.insert(points.begin(), atZero);
    }
}

// Each track's events are in time order already, so merging the tracks pairwise, the earlier track first on a
// tie, gives the order of a stable sort by tick (events at one tick keep the order of their tracks and of each
// track) in n log(tracks) steps instead of n log(n). runEnds: where each track's events end, after a leading 0.
std::vector<SongEvent> mergeTracks(std::vector<SongEvent> events, std::vector<std::size_t> runEnds) {
    const auto byTick = [](const SongEvent& a, const SongEvent& b) { return a.tick < b.tick; };
    std::vector<SongEvent> merged(runEnds.size() > 2 ? events.size() : 0);
    while (runEnds.size() > 2) {
        std::vector<std::size_t> mergedEnds = {0};
        for (std::size_t i = 0; i + 1 < runEnds.size(); i += 2) {
            const auto first = events.begin() + static_cast<std::ptrdiff_t>(runEnds[i]);
            const auto middle = events.begin() + static_cast<std::ptrdiff_t>(runEnds[i + 1]);
            const std::size_t end = i + 2 < runEnds.size() ? runEnds[i + 2] : runEnds[i + 1];
            const auto last = events.begin() + static_cast<std::ptrdiff_t>(end);
            std::merge(first, middle, middle, last, merged.begin() + static_cast<std::ptrdiff_t>(runEnds[i]), byTick);
            mergedEnds.push_back(end);
        }
        events.swap(merged);
        runEnds = std::move(mergedEnds);
    }
    return events;
}

ReadResult failure(i18n::Text reason) {
    return {std::nullopt, i18n::translated(reason)};
}

// Calls read(body) for each track chunk, up to trackCount of them; returns how many there were.
template <typename Read>
int forEachTrack(Bytes data, std::uint16_t trackCount, std::size_t firstChunk, const Read& read) {
    std::size_t pos = firstChunk;
    int tracksRead = 0;
    while (pos + 8 <= data.size() && tracksRead < trackCount) {
        const std::uint32_t size = bigEndian32(data.subspan(pos + 4).first<4>());
        const std::size_t body = pos + 8;
        const std::size_t available = std::min<std::size_t>(size, data.size() - body);
        if (hasTag(data, pos, "MTrk")) {
            read(data.subspan(body, available));
            ++tracksRead;
        }
        pos = body + available;
    }
    return tracksRead;
}

// Two passes over the tracks: the first counts the events and message bytes, the second reads
// them into storage of exactly that size.
ReadResult readTracks(Bytes data, std::uint16_t format, std::uint16_t trackCount, const TickScale& scale,
                      std::size_t firstChunk) {
    Song song;
    SongCounts counts;
    const int tracks = forEachTrack(data, trackCount, firstChunk,
                                    [&](Bytes body) { TrackParser(song, nullptr, counts, scale, 0).parse(body); });
    if (tracks == 0) {
        return failure(i18n::text("platform/smf", "文件中没有音轨"));
    }
    std::vector<SongEvent> events;
    std::vector<std::size_t> trackEnds = {0};
    song.bytes.reserve(counts.bytes);
    events.reserve(counts.events);
    forEachTrack(data, trackCount, firstChunk, [&](Bytes body) {
        const SongTick offset = format == 2 ? song.length : 0;
        TrackParser parser(song, &events, counts, scale, offset);
        song.length = std::max(song.length, parser.parse(body));
        if (events.size() > trackEnds.back()) {
            trackEnds.push_back(events.size());
        }
    });
    song.events = mergeTracks(std::move(events), std::move(trackEnds));
    sortFromZero(song.tempos, TempoPoint{});
    sortFromZero(song.signatures, SignaturePoint{});
    return {std::move(song), {}};
}

constexpr std::size_t HeaderBytes = 12;

// Enough of a file's start to tell a MIDI file from anything else: "MThd", or a RIFF RMID file.
bool looksLikeMidi(Bytes start) {
    return hasTag(start, 0, "MThd") || (hasTag(start, 0, "RIFF") && hasTag(start, 8, "RMID"));
}

// The rest of the file after its first bytes, in one read where the size is known, else in
// blocks; stops one byte past the limit, so that a file that grows meanwhile is refused too.
void readRest(std::ifstream& file, std::vector<std::uint8_t>& data, std::uintmax_t expected) {
    std::size_t block = expected > data.size() ? static_cast<std::size_t>(expected) - data.size() + 1 : 65536;
    while (file && data.size() <= MaxSongFileBytes) {
        const std::size_t used = data.size();
        block = std::min<std::size_t>(block, MaxSongFileBytes + 1 - used);
        data.resize(used + block);
        file.read(reinterpret_cast<char*>(data.data() + used), static_cast<std::streamsize>(block));
        data.resize(used + static_cast<std::size_t>(file.gcount()));
        block = 65536;
    }
}

ReadResult tooLarge() {
    return {std::nullopt,
            i18n::format(i18n::text("platform/smf", "文件大于 %1 MiB，不是可以播放的乐曲"), MaxSongFileBytes >> 20)};
}

} // namespace

ReadResult readSong(Bytes data) {
    const auto inner = midiDataOf(data);
    if (!inner) {
        return failure(i18n::text("platform/smf", "RIFF 文件中没有 MIDI 数据"));
    }
    data = *inner;
    if (!hasTag(data, 0, "MThd") || data.size() < 14) {
        return failure(i18n::text("platform/smf", "不是标准 MIDI 文件"));
    }
    const std::uint32_t headerLength = bigEndian32(data.subspan(4).first<4>());
    if (headerLength < 6) {
        return failure(i18n::text("platform/smf", "MIDI 文件头已损坏"));
    }
    const std::uint16_t format = bigEndian16(data.subspan(8).first<2>());
    const std::uint16_t tracks = bigEndian16(data.subspan(10).first<2>());
    const auto scale = TickScale::fromDivision(bigEndian16(data.subspan(12).first<2>()));
    if (!scale) {
        return failure(i18n::text("platform/smf", "MIDI 文件的时间单位无效"));
    }
    const std::size_t firstChunk = std::min<std::size_t>(std::size_t{8} + headerLength, data.size());
    return readTracks(data, format, tracks, *scale, firstChunk);
}

// The first bytes are checked before the size, and the size before the rest is read.
ReadResult readSongFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return failure(i18n::text("platform/smf", "无法打开文件"));
    }
    std::vector<std::uint8_t> data(HeaderBytes);
    file.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()));
    data.resize(static_cast<std::size_t>(file.gcount()));
    if (file.bad()) {
        return failure(i18n::text("platform/smf", "无法读取文件"));
    }
    if (!looksLikeMidi(data)) {
        return failure(i18n::text("platform/smf", "不是标准 MIDI 文件"));
    }
    std::error_code error;
    const std::uintmax_t expected = std::filesystem::file_size(path, error);
    if (!error && expected > MaxSongFileBytes) {
        return tooLarge();
    }
    readRest(file, data, error ? 0 : expected);
    if (file.bad()) {
        return failure(i18n::text("platform/smf", "无法读取文件"));
    }
    if (data.size() > MaxSongFileBytes) {
        return tooLarge();
    }
    return readSong(data);
}

} // namespace merovin::smf
