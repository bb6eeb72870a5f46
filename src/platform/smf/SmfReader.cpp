#include "platform/smf/SmfReader.h"

#include "platform/smf/ByteReader.h"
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

// The SMF inside a RIFF RMID file: the body of its "data" chunk, cut at the file's end.
std::optional<Bytes> unwrapRiff(Bytes data) {
    std::size_t pos = 12;
    while (pos + 8 <= data.size()) {
        const std::uint32_t size = littleEndian32(data.subspan(pos + 4).first<4>());
        const std::size_t body = pos + 8;
        const std::size_t available = std::min<std::size_t>(size, data.size() - body);
        if (hasTag(data, pos, "data")) {
            return data.subspan(body, available);
        }
        pos = body + available + (size & 1U);
    }
    return std::nullopt;
}

// Reads one track into the song; stops quietly at the first damage.
class TrackParser {
public:
    TrackParser(Song& song, std::vector<SongEvent>& events, const TickScale& scale, SongTick offset)
        : m_song(song), m_events(events), m_scale(scale), m_offset(offset), m_now(offset) {}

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
        const std::size_t offset = m_song.bytes.size();
        for (const std::uint8_t b : message) {
            m_song.bytes.push_back(b);
        }
        addEventFrom(offset);
    }

    // The message is the bytes appended since offset; an empty one is not sent.
    void addEventFrom(std::size_t offset) {
        if (m_song.bytes.size() > offset) {
            m_events.push_back(
                {m_now, static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(m_song.bytes.size() - offset)});
        }
    }

    Song& m_song;
    std::vector<SongEvent>& m_events;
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

ReadResult failure(const char* reason) {
    return {std::nullopt, reason};
}

ReadResult readTracks(Bytes data, std::uint16_t format, std::uint16_t trackCount, const TickScale& scale,
                      std::size_t firstChunk) {
    Song song;
    std::vector<SongEvent> events;
    std::vector<std::size_t> trackEnds = {0};
    // No message is longer than the track bytes it comes from; an event takes at least two of them, most take
    // three or four.
    song.bytes.reserve(data.size() - firstChunk);
    events.reserve((data.size() - firstChunk) / 3);
    std::size_t pos = firstChunk;
    int tracksRead = 0;
    while (pos + 8 <= data.size() && tracksRead < trackCount) {
        const std::uint32_t size = bigEndian32(data.subspan(pos + 4).first<4>());
        const std::size_t body = pos + 8;
        const std::size_t available = std::min<std::size_t>(size, data.size() - body);
        if (hasTag(data, pos, "MTrk")) {
            const SongTick offset = format == 2 ? song.length : 0;
            TrackParser parser(song, events, scale, offset);
            song.length = std::max(song.length, parser.parse(data.subspan(body, available)));
            if (events.size() > trackEnds.back()) {
                trackEnds.push_back(events.size());
            }
            ++tracksRead;
        }
        pos = body + available;
    }
    if (tracksRead == 0) {
        return failure("文件中没有音轨");
    }
    song.events = mergeTracks(std::move(events), std::move(trackEnds));
    sortFromZero(song.tempos, TempoPoint{});
    sortFromZero(song.signatures, SignaturePoint{});
    return {std::move(song), {}};
}

// In one read where the file's size is known; a file that grows meanwhile, or one without a size, is read on to
// its end in blocks.
std::vector<std::uint8_t> readAll(std::ifstream& file, const std::string& path) {
    std::error_code error;
    const auto expected = std::filesystem::file_size(path, error);
    std::vector<std::uint8_t> data;
    std::size_t block = error ? std::size_t{65536} : static_cast<std::size_t>(expected) + 1;
    while (file) {
        const std::size_t used = data.size();
        data.resize(used + block);
        file.read(reinterpret_cast<char*>(data.data() + used), static_cast<std::streamsize>(block));
        data.resize(used + static_cast<std::size_t>(file.gcount()));
        block = 65536;
    }
    return data;
}

} // namespace

ReadResult readSong(Bytes data) {
    if (hasTag(data, 0, "RIFF") && hasTag(data, 8, "RMID")) {
        const auto inner = unwrapRiff(data);
        if (!inner) {
            return failure("RIFF 文件中没有 MIDI 数据");
        }
        data = *inner;
    }
    if (!hasTag(data, 0, "MThd") || data.size() < 14) {
        return failure("不是标准 MIDI 文件");
    }
    const std::uint32_t headerLength = bigEndian32(data.subspan(4).first<4>());
    if (headerLength < 6) {
        return failure("MIDI 文件头已损坏");
    }
    const std::uint16_t format = bigEndian16(data.subspan(8).first<2>());
    const std::uint16_t tracks = bigEndian16(data.subspan(10).first<2>());
    const auto scale = TickScale::fromDivision(bigEndian16(data.subspan(12).first<2>()));
    if (!scale) {
        return failure("MIDI 文件的时间单位无效");
    }
    const std::size_t firstChunk = std::min<std::size_t>(std::size_t{8} + headerLength, data.size());
    return readTracks(data, format, tracks, *scale, firstChunk);
}

ReadResult readSongFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return failure("无法打开文件");
    }
    const auto data = readAll(file, path);
    if (file.bad()) {
        return failure("无法读取文件");
    }
    return readSong(data);
}

} // namespace merovin::smf
