/*
 * Tests the SMF reader on hand-built files. It covers format 1 merging with ticks rescaled to 768
 * per quarter, the order of events that share a tick, both SysEx forms, format 2 patterns played
 * in turn, SMPTE time, RIFF-wrapped files, damaged and unplayable input, and reading by path. It
 * also checks that memory is sized to the parsed content and that large files are refused by first
 * bytes or size. It ends with the tempo map's conversions between ticks and seconds. The messages
 * and ticks helpers flatten a song into lists that compare in one expectation.
 */
#include "platform/smf/SmfReader.h"
#include "SmfBuilder.h"
#include "platform/smf/SongFileLimit.h"
#include "platform/smf/TempoMap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace merovin::smf::test {
namespace {

// Copies each event's message out of the song so whole songs can be compared as plain byte lists.
std::vector<ByteVector> messages(const Song& song) {
    std::vector<ByteVector> out;
    for (const auto& e : song.events) {
        const auto m = song.message(e);
        out.emplace_back(m.begin(), m.end());
    }
    return out;
}

std::vector<SongTick> ticks(const Song& song) {
    std::vector<SongTick> out;
    for (const auto& e : song.events) {
        out.push_back(e.tick);
    }
    return out;
}

TEST(SmfReader, Format1MergesTracksRescalesTicksAndReadsTheMaps) {
    const ByteVector conductor = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,       // 120 bpm
                                  0x00, 0xFF, 0x58, 0x04, 0x06, 0x03, 0x18, 0x08, // 6/8
                                  0x83, 0x60, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40, // at 480: 60 bpm
                                  0x00, 0xFF, 0x2F, 0x00};
    const ByteVector notes = {0x00, 0x90, 0x3C, 0x64,       // note on
                              0x83, 0x60, 0x3C, 0x00,       // running status, at 480
                              0x00, 0xC1, 0x05,             // program change: one data byte
                              0x81, 0x70, 0x80, 0x3C, 0x40, // at 720
                              0x00, 0xFF, 0x2F, 0x00};
    // At division 480 each file tick becomes 768/480 song ticks, so 480 becomes 768 and 720
    // becomes 1152.
    const auto result = readSong(smf(1, 480, {conductor, notes}));
    ASSERT_TRUE(result.song) << result.error;
    const Song& song = *result.song;

    EXPECT_EQ(ticks(song), (std::vector<SongTick>{0, 768, 768, 1152}));
    // The running-status event comes out with its 0x90 status restored, so each message is
    // complete on its own.
    EXPECT_EQ(messages(song),
              (std::vector<ByteVector>{{0x90, 0x3C, 0x64}, {0x90, 0x3C, 0x00}, {0xC1, 0x05}, {0x80, 0x3C, 0x40}}));
    EXPECT_EQ(song.length, 1152);
    ASSERT_EQ(song.tempos.size(), 2U);
    EXPECT_EQ(song.tempos[1].tick, 768);
    // The change at file tick 480 takes effect exactly at song tick 768. 500000 and 1000000
    // microseconds per quarter give 120 and 60.
    EXPECT_DOUBLE_EQ(tempoAt(song, 767), 120.0);
    EXPECT_DOUBLE_EQ(tempoAt(song, 768), 60.0);
    // The stored exponent 3 reads back as the denominator 8.
    EXPECT_EQ(signatureAt(song, 100).numerator, 6);
    EXPECT_EQ(signatureAt(song, 100).denominator, 8);
}

// Events at one tick go out in the order of their tracks, then of each track: a program change in a later
// track must not overtake the notes it follows. Five tracks (one without events) take several merge rounds.
TEST(SmfReader, EventsAtOneTickKeepTheOrderOfTracksAndOfEachTrack) {
    // Each track presses keys 60 and 62 at tick 0, the second by running status. It releases 60
    // after 0x60 = 96 file ticks, which is 768 song ticks at division 96.
    const auto track = [](std::uint8_t channel) {
        const auto on = static_cast<std::uint8_t>(0x90 | channel);
        return ByteVector{0x00, on, 0x3C, 0x64, 0x00, 0x3E, 0x64, 0x60, on, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00};
    };
    const ByteVector empty = {0x00, 0xFF, 0x2F, 0x00};
    const auto result = readSong(smf(1, 96, {track(3), empty, track(1), track(2), track(0)}));
    ASSERT_TRUE(result.song) << result.error;
    std::vector<int> channelsAndKeys;
    for (const auto& message : messages(*result.song)) {
        // The channel times 1000 plus the key, so 3060 is channel 3, key 60.
        channelsAndKeys.push_back((message[0] & 0x0F) * 1000 + message[1]);
    }
    // Tracks are taken in file order 3, 1, 2, 0, the empty track adding nothing, and each track
    // keeps its own order within a tick.
    EXPECT_EQ(channelsAndKeys, (std::vector<int>{3060, 3062, 1060, 1062, 2060, 2062, 60, 62, 3060, 1060, 2060, 60}));
    EXPECT_EQ(ticks(*result.song), (std::vector<SongTick>{0, 0, 0, 0, 0, 0, 0, 0, 768, 768, 768, 768}));
}

TEST(SmfReader, SysExInBothFormsIsSentAsTheFileMeansIt) {
    // The normal SysEx is sent with F0 put back in front of its five stored bytes; the F7 escape
    // sends only its two stored bytes.
    const ByteVector track = {0x00, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7, // GM on
                              0x00, 0xF7, 0x02, 0xF8, 0xFA,                   // escape: raw bytes
                              0x00, 0xFF, 0x2F, 0x00};
    const auto result = readSong(smf(0, 96, {track}));
    ASSERT_TRUE(result.song);
    EXPECT_EQ(messages(*result.song), (std::vector<ByteVector>{{0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}, {0xF8, 0xFA}}));
}

TEST(SmfReader, Format2PlaysItsPatternsOneAfterAnother) {
    const ByteVector pattern = {0x00, 0x90, 0x40, 0x40, 0x60, 0x80, 0x40, 0x00, 0x00, 0xFF, 0x2F, 0x00};
    // The second pattern starts where the first ends, at 768, so its note-on shares that tick with
    // the first note-off.
    const auto result = readSong(smf(2, 96, {pattern, pattern}));
    ASSERT_TRUE(result.song);
    EXPECT_EQ(ticks(*result.song), (std::vector<SongTick>{0, 768, 768, 1536}));
    EXPECT_EQ(result.song->length, 1536);
}

TEST(SmfReader, SmpteDivisionCountsRealTimeAt120) {
    // 25 frames of 40 ticks: 1000 ticks a second; tempo events do not apply.
    const ByteVector track = {0x00, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40, 0x87,
                              0x68, 0x90, 0x40, 0x40, 0x00, 0xFF, 0x2F, 0x00};
    // The high byte 0xE7 is -25 as a signed byte. The delta 0x87 0x68 is 7*128+104 = 1000 ticks,
    // one second, which at a fixed 120 is two quarters or 1536 song ticks.
    const auto result = readSong(smf(0, 0xE728, {track}));
    ASSERT_TRUE(result.song);
    EXPECT_EQ(ticks(*result.song), std::vector<SongTick>{1536}) << "one second is two quarters at 120";
    EXPECT_DOUBLE_EQ(tempoAt(*result.song, 0), 120.0);
}

TEST(SmfReader, RiffRmidIsUnwrapped) {
    const ByteVector inner = smf(0, 96, {{0x00, 0x90, 0x40, 0x40, 0x00, 0xFF, 0x2F, 0x00}});
    // The RIFF size is left at zero, the form is RMID, and a one-byte LIST chunk is padded to even
    // length before the data chunk that holds the SMF. Its size fits in one byte because the inner
    // file is short.
    ByteVector riff = {'R', 'I', 'F', 'F', 0,   0,   0,   0,   'R',
                       'M', 'I', 'D', 'L', 'I', 'S', 'T', 1,   0,
                       0,   0,   'x', 0,   'd', 'a', 't', 'a', static_cast<std::uint8_t>(inner.size()),
                       0,   0,   0};
    riff.insert(riff.end(), inner.begin(), inner.end());
    const auto result = readSong(riff);
    ASSERT_TRUE(result.song) << result.error;
    EXPECT_EQ(result.song->events.size(), 1U);
}

TEST(SmfReader, DamagedFilesLoadWhatCanBeReadOrFailWithAReason) {
    const ByteVector good = {0x00, 0x90, 0x40, 0x40, 0x60, 0x80, 0x40, 0x00, 0x00, 0xFF, 0x2F, 0x00};
    ByteVector truncated = smf(0, 96, {good});
    // Dropping 7 of the 12 track bytes leaves one note-on and a dangling delta, while the chunk
    // length still claims 12.
    truncated.resize(truncated.size() - 7);
    ByteVector lyingLength = smf(0, 96, {good});
    // Byte 21 is the low byte of the track chunk's length: 14 header bytes, 4 tag bytes, then
    // bytes 18 to 21.
    lyingLength[21] = 0xFF; // chunk length far beyond the file
    ByteVector junkAfter = smf(0, 96, {good});
    junkAfter.insert(junkAfter.end(), {'j', 'u', 'n', 'k', 0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3});
    ByteVector noStatus = smf(0, 96, {{0x00, 0x40, 0x40, 0x00, 0xFF, 0x2F, 0x00}});
    ByteVector illegalStatus = smf(0, 96, {{0x00, 0x90, 0x40, 0x40, 0x10, 0xF4, 0x00, 0x90, 0x41, 0x40}});
    // The delta runs to five bytes, one more than a variable-length number may have, so only the
    // note before it survives.
    ByteVector longVarLen = smf(0, 96, {{0x00, 0x90, 0x40, 0x40, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x90, 1, 1}});

    struct Case {
        const char* what;
        ByteVector data;
        std::size_t events;
    };
    const Case cases[] = {
        {"truncated track", truncated, 1},           {"lying chunk length", lyingLength, 2},
        {"junk after the last track", junkAfter, 2}, {"data byte without running status", noStatus, 0},
        {"illegal status byte", illegalStatus, 1},   {"five-byte delta", longVarLen, 1},
    };
    for (const auto& c : cases) {
        const auto result = readSong(c.data);
        // Every damaged case still loads, keeping only the events before the damage.
        ASSERT_TRUE(result.song) << c.what << ": " << result.error;
        EXPECT_EQ(result.song->events.size(), c.events) << c.what;
    }
}

TEST(SmfReader, FilesWithNothingToPlayFailWithAReason) {
    ByteVector zeroDivision = smf(0, 0, {EndOfTrack});
    ByteVector headerOnly = header(0, 1, 96);
    ByteVector notMidi = {'I', 'D', '3', 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    ByteVector shortHeader = chunk("MThd", {0, 0, 0});
    ByteVector riffWithoutData = {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'R', 'M', 'I', 'D'};
    // Each must give no song and a non-empty reason, including a header that promises one track
    // with none present.
    for (const auto& data : {zeroDivision, headerOnly, notMidi, shortHeader, riffWithoutData, ByteVector{}}) {
        const auto result = readSong(data);
        EXPECT_FALSE(result.song);
        EXPECT_FALSE(result.error.empty());
    }
}

// By path, the whole file is read (here one larger than any read block); a path that cannot be read as a file
// fails with a reason instead of throwing.
TEST(SmfReader, ReadingByPathGivesTheWholeFileOrAReason) {
    ByteVector track;
    // Velocities stay from 1 to 100, so every one of the 40000 events is a note-on, not a note-off
    // by zero velocity.
    for (int i = 0; i < 40000; ++i) {
        track.insert(track.end(), {0x10, 0x90, 0x3C, static_cast<std::uint8_t>(i % 100 + 1)});
    }
    track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
    const ByteVector file = smf(0, 96, {track});
    const auto folder = std::filesystem::path(::testing::TempDir()) / "merovin-smf-path";
    std::filesystem::create_directories(folder);
    const auto path = folder / "big.mid";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));

    const auto byPath = readSongFile(path.string());
    ASSERT_TRUE(byPath.song) << byPath.error;
    EXPECT_EQ(byPath.song->events.size(), 40000U);
    // Reading by path must yield the same bytes as reading the buffer directly.
    EXPECT_EQ(byPath.song->bytes, readSong(file).song->bytes);
    // A folder and a missing file both fail.
    for (const auto& unreadable : {folder, folder / "missing.mid"}) {
        const auto result = readSongFile(unreadable.string());
        EXPECT_FALSE(result.song);
        EXPECT_FALSE(result.error.empty());
    }
    std::filesystem::remove_all(folder);
}

// The song holds exactly what was parsed, whatever share of the file its events are: a long text
// event or a damaged tail takes no room for events that are not there.
TEST(SmfReader, TheSongTakesTheMemoryOfWhatWasParsedNotOfTheFileSize) {
    // The length 0x83 0x86 0x50 is 3*16384 + 6*128 + 80 = 50000.
    ByteVector text = {0x00, 0xFF, 0x01, 0x83, 0x86, 0x50}; // a 50,000-byte text event
    text.insert(text.end(), 50000, 'a');
    text.insert(text.end(), {0x00, 0x90, 0x3C, 0x64, 0x60, 0x80, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00});
    // There are five events: a SysEx, an escape carrying two raw bytes, a program change, a
    // control change, and one more by running status. The track stops at the chunk end without an
    // end-of-track event.
    ByteVector sysex = {0x00, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7, 0x00, 0xF7, 0x02, 0xF3,
                        0x01, 0x00, 0xC0, 0x05, 0x10, 0xB0, 0x07, 0x64, 0x08, 0x07, 0x50};
    ByteVector damaged = {0x00, 0x91, 0x40, 0x64, 0x10, 0x40, 0x00};
    damaged.insert(damaged.end(), 30000, 0xF4); // an undefined status: the track ends there
    const struct {
        const char* name;
        ByteVector file;
        std::size_t events;
    } cases[] = {
        {"a long text event", smf(0, 96, {text}), 2},
        {"SysEx, an escape and running status", smf(1, 96, {sysex, text}), 5 + 2},
        {"a damaged tail", smf(1, 96, {damaged, sysex}), 2 + 5},
    };
    for (const auto& c : cases) {
        const auto result = readSong(c.file);
        ASSERT_TRUE(result.song) << c.name << ": " << result.error;
        const Song& song = *result.song;
        EXPECT_EQ(song.events.size(), c.events) << c.name;
        // Capacity equal to size shows the vectors hold only what was parsed, not room reserved
        // from the file size.
        EXPECT_EQ(song.events.capacity(), song.events.size()) << c.name;
        EXPECT_EQ(song.bytes.capacity(), song.bytes.size()) << c.name;
    }
}

// Files made sparse: their size costs nothing on disk, and reading one whole would take seconds
// and gigabytes.
class LargeFiles : public ::testing::Test {
protected:
    std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "merovin-smf-large";
    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string sparse(const char* name, const ByteVector& start, std::uintmax_t size) {
        const auto path = folder / name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(start.data()), static_cast<std::streamsize>(start.size()));
        // resize_file extends the file with zeros past the written start, which the file system
        // can keep sparse.
        std::filesystem::resize_file(path, size);
        return path.string();
    }
};

TEST_F(LargeFiles, AForeignFileIsRefusedByItsFirstBytesAndASongAboveTheLimitByItsSize) {
    const ByteVector midi = header(0, 1, 96);
    const ByteVector foreign = {'P', 'K', 0x03, 0x04, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const struct {
        const char* name;
        ByteVector start;
        std::uintmax_t size;
        std::string error;
    } cases[] = {
        {"archive.mid", foreign, std::uintmax_t{2} << 30, "不是标准 MIDI 文件"},
        {"huge.mid", midi, MaxSongFileBytes + 1, "文件大于 64 MiB，不是可以播放的乐曲"},
    };
    for (const auto& c : cases) {
        // Each case expects its exact reason text. The archive case is refused for its first
        // bytes, the huge song for its size alone.
        const auto result = readSongFile(sparse(c.name, c.start, c.size));
        EXPECT_FALSE(result.song) << c.name;
        EXPECT_EQ(result.error, c.error) << c.name;
    }
}

TEST(TempoMap, SecondsAndTicksFollowTheTempoChanges) {
    // 768 ticks are one quarter. The first quarter, at 500000 µs, lasts 0.5 s, and the half
    // quarter to 1152, at 1000000 µs, adds 0.5 s more.
    const TempoMap map({{0, 500000}, {768, 1000000}});
    EXPECT_DOUBLE_EQ(map.secondsAt(768), 0.5);
    EXPECT_DOUBLE_EQ(map.secondsAt(1152), 1.0);
    EXPECT_EQ(map.tickAt(0.25), 384);
    EXPECT_EQ(map.tickAt(1.0), 1152);
    // A negative time clamps to tick 0.
    EXPECT_EQ(map.tickAt(-1.0), 0);
    // Ticks to seconds and back must be exact, including on each side of the tempo change.
    for (SongTick tick : {0, 1, 767, 768, 769, 5000}) {
        EXPECT_EQ(map.tickAt(map.secondsAt(tick)), tick);
    }
}

} // namespace
} // namespace merovin::smf::test
