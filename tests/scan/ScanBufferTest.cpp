/*
 * These tests drive scanMidiBuffer on byte strings built with smf and rmid. They check exact
 * pattern matching at any offset, header and RMID recognition, title selection for plain and
 * karaoke sources, the raw title bytes kept in the record, and NotMidi. Two randomized tests then
 * require field-by-field agreement with referenceScan.
 */
#include "scan/ScanBuffer.h"

#include "MidiBytes.h"
#include "ReferenceScan.h"
#include "scan/SystemCodes.h"
#include "text/TitleText.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace merovin {
namespace {

using namespace std::string_literals;
using testing::rmid;
using testing::smf;

// This helper scans with no custom codes and the plain title source.
ScanRecord scanBytes(std::string_view bytes) {
    ScanRecord record;
    scanMidiBuffer(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), record);
    return record;
}

// Keys come out in index order, so expected lists follow SystemCodeKeys.
std::vector<std::string> foundKeys(const ScanRecord& record) {
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < SystemCodeCount; ++i) {
        if (record.Found[i]) {
            keys.emplace_back(SystemCodeKeys[i]);
        }
    }
    return keys;
}

const auto Gm = "\xF0\x05\x7E\x7F\x09\x01\xF7"s;

// Each accepted sequence appears next to near-misses that differ in one byte. This shows matching
// is exact, except where an entry lists several accepted values at one position. The last cases
// show that a leading extra F0 does not hide a match, that repeats count once, and that a pattern
// cut short by the end of the data is not found.
TEST(ScanBuffer, FindsEachSystemCodeExactlyAsStored) {
    const struct {
        std::string body;
        std::vector<std::string> keys;
    } cases[] = {
        {Gm, {"gm"}},
        {"\xF0\x05\x7E\x7F\x09\x03\xF7"s, {"gm2"}},
        {"\xF0\x0A\x41\x10\x42\x12\x40\x00\x7F\x00\x41\xF7"s, {"gs"}},
        {"\xF0\x0A\x41\x11\x42\x12\x40\x00\x7F\x00\x41\xF7"s, {}},
        {"\xF0\x08\x43\x1A\x4C\x00\x00\x7E\x00\xF7"s, {"xg"}},
        {"\xF0\x08\x43\x10\x4C\x00\x00\x7E\x00\xF7"s, {"xg"}},
        {"\xF0\x08\x43\x1F\x4C\x00\x00\x7E\x00\xF7"s, {"xg"}},
        {"\xF0\x08\x43\x7F\x4C\x00\x00\x7E\x00\xF7"s, {}},
        {"\xF0\x08\x43\x00\x4C\x00\x00\x7E\x00\xF7"s, {}},
        {"\xF0\x08\x43\x20\x4C\x00\x00\x7E\x00\xF7"s, {}},
        {"\xF0\x09\x00\x20\x63\x00\x00\x00\x00\x7F\xF7"s, {"cme"}},
        {"\xF0\x0A\x41\x10\x42\x12\x00\x00\x7F\x00\x01\xF7"s, {"sc88s"}},
        {"\xF0\x0A\x41\x10\x42\x12\x00\x00\x7F\x01\x00\xF7"s, {"sc88d"}},
        {"\xF0\x0C\x41\x10\x00\x48\x12\x00\x00\x00\x00\x00\x00\xF7"s, {"native"}},
        {"\xF0\x08\x43\x10\x55\x00\x00\x0B\x00\xF7"s, {"tt1"}},
        {"\xF0\x08\x43\x10\x55\x00\x00\x08\x01\xF7"s, {"tt1"}},
        {"\xF0\x08\x43\x10\x55\x00\x00\x09\x01\xF7"s, {}},
        {"\xF0\x06\x43\x71\x7E\x09\x01\xF7"s, {"tg300"}},
        {"\xF0\x7E\x7F\x09\x01\xF7"s, {}}, // no length byte
        {"\xF0"s + Gm, {"gm"}},            // starts at the second F0
        {Gm + Gm + "\xF0\x05\x7E\x7F\x09\x03\xF7"s, {"gm", "gm2"}},
        {Gm.substr(0, 6), {}}, // cut off by the end of the file
    };
    for (const auto& c : cases) {
        const auto record = scanBytes(smf(c.body));
        EXPECT_EQ(foundKeys(record), c.keys) << ::testing::PrintToString(c.body);
        EXPECT_EQ(record.CodeCount, static_cast<int>(c.keys.size()));
        // For a plain SMF the music size is the whole buffer's length.
        EXPECT_EQ(record.MusicSize, static_cast<std::int64_t>(smf(c.body).size()));
    }
}

// The first pattern of each code is stored one after another, with two filler bytes between them.
// All ten codes must then be counted once each.
TEST(ScanBuffer, AllTenCodesCount) {
    std::string body;
    for (std::size_t code = 0; code < SystemCodeCount; ++code) {
        for (const auto& pattern : SystemCodePatterns) {
            if (pattern.code == code) {
                body += std::string(pattern.bytes) + "\x00\x90"s;
                break;
            }
        }
    }
    const auto record = scanBytes(smf(body));
    EXPECT_EQ(record.CodeCount, 10);
    EXPECT_EQ(foundKeys(record).size(), 10u);
}

// Leading padding from 0 to 79 bytes moves the pattern through every offset, and padding % 7
// varies what follows it. The six-byte prefix must never count at any offset.
TEST(ScanBuffer, FindsPatternsAtEveryOffsetAcrossBlockBoundaries) {
    for (std::size_t padding = 0; padding < 80; ++padding) {
        const auto body = std::string(padding, '\x40') + Gm + std::string(padding % 7, '\x10');
        EXPECT_EQ(scanBytes(smf(body)).CodeCount, 1) << padding;
        const auto cut = std::string(padding, '\x40') + Gm.substr(0, 6);
        EXPECT_EQ(scanBytes(smf(cut)).CodeCount, 0) << padding;
    }
}

// A header length other than 6, or a wrong fourth letter, gives nothing. Eight header bytes are
// enough for MusicSize to be the 11-byte length. An RMID size is used as declared, up to
// 4294967280. A first chunk other than the data chunk, or a form other than RMID, is not
// unwrapped. The 34-byte wrapper, 20 bytes plus a 14-byte SMF, is too short and read as raw bytes.
TEST(ScanBuffer, RecognisesOnlyTheExactHeaderAndRmidContainer) {
    const struct {
        std::string bytes;
        std::int64_t musicSize;
        int codeCount;
    } cases[] = {
        {smf(Gm), static_cast<std::int64_t>(smf(Gm).size()), 1},
        {"MThd\0\0\0\x08\0\0\0\1\0\x60"s + Gm, 0, 0},
        {"MThX\0\0\0\6\0\0\0\1\0\x60"s + Gm, 0, 0},
        {"MThd\0\0\0\6\0\0\0"s, 11, 0},
        {rmid(smf(Gm)), static_cast<std::int64_t>(smf(Gm).size()), 1},
        {rmid(smf(Gm), 1000), 1000, 1},
        {rmid(smf(""), 0xFFFFFFF0u), 4294967280, 0},
        {rmid(smf(""), 22, Gm), 22, 1},                        // chunks after the data are searched too
        {"RIFF\x10\0\0\0RMIDLIST\x0E\0\0\0"s + smf(Gm), 0, 0}, // first chunk is not the data
        {"RIFF\x10\0\0\0WAVEdata\x0E\0\0\0"s + smf(Gm), 0, 0},
        {rmid("MThd\0\0\0\6\0\0\0\1\0\x60"s).substr(0, 34), 0, 0}, // too short for RIFF
        {rmid("MThd\0\0\0\6\0\0\0\1\0\x60\0"s), 15, 0},            // 35 bytes is enough
    };
    for (const auto& c : cases) {
        const auto record = scanBytes(c.bytes);
        EXPECT_EQ(record.MusicSize, c.musicSize) << ::testing::PrintToString(c.bytes);
        EXPECT_EQ(record.CodeCount, c.codeCount) << ::testing::PrintToString(c.bytes);
    }
}

// titleText drops surrounding spaces and the trailing NUL but keeps tabs, and all spaces become
// empty. A first name of length zero ends the search, so a later name is ignored. A text event is
// not a name. A title whose length runs past the buffer gives nothing, while one ending exactly on
// the last byte is kept.
TEST(ScanBuffer, TakesTheTitleFromTheFirstNameEventOnly) {
    const struct {
        std::string midi;
        std::string title;
    } cases[] = {
        {smf("\0\xFF\x03\x05Hello"s), "Hello"},
        {smf("\0\xFF\x03\x06  Hi  \0"s), "Hi"},
        {smf("\0\xFF\x03\x04\tHi\t"s), "\tHi\t"},
        {smf("\0\xFF\x03\x03   "s), ""},
        {smf("\0\xFF\x03\x00\0\xFF\x03\x05Later"s), ""},
        {smf("\0\xFF\x03\x04\xD6\xD0\xCE\xC4"s), "\xE4\xB8\xAD\xE6\x96\x87"},
        {smf("\0\xFF\x03\x03\x80\x41\xFF"s), "\xE2\x82\xAC"
                                             "A\xEF\xBF\xBD"},
        {smf("\0\xFF\x03\x06Hello"s), ""}, // runs past the end of the file
        {smf("\0\xFF\x03"s), ""},          // FF 03 in the last two bytes
        {smf("\0\xFF\x03\x01"s), ""},
        {smf("\0\xFF\x03\x01X"s), "X"}, // ends on the file's last byte
        {smf("\0\xFF\x01\x03"
             "abc\xFF\x03\x02ok"s),
         "ok"},
        {rmid(smf("\0\xFF\x03\x05Hello"s), 25), ""}, // past the declared MIDI data
        {rmid(smf("\0\xFF\x03\x05Hello"s), 31), "Hello"},
        {rmid(smf("\0\xFF\x03\x05Hello"s), 30), ""},
        {rmid(smf("\0\xFF\x03\x05Hello"s), 0xFFFFFFFFu), "Hello"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(titleText(scanBytes(c.midi).TitleBytes), c.title) << ::testing::PrintToString(c.midi);
    }
}

// The record keeps the name's bytes untouched, so that the text can be made again whenever the
// way titles are read changes.
TEST(ScanBuffer, KeepsTheTitleBytesAsTheFileHoldsThem) {
    const struct {
        std::string midi;
        std::string bytes;
    } cases[] = {
        {smf("\0\xFF\x03\x06  Hi  \0"s), "  Hi  "},
        {smf("\0\xFF\x03\x04\xD6\xD0\xCE\xC4"s), "\xD6\xD0\xCE\xC4"},
        {smf("\0\xFF\x03\x03\x80\x41\xFF"s), "\x80\x41\xFF"},
        {smf("\0\xFF\x03\x03   "s), "   "},
        {smf("\0\xFF\x03\x06Hello"s), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scanBytes(c.midi).TitleBytes, c.bytes) << ::testing::PrintToString(c.midi);
    }
}

// With TitleSource::Karaoke, the first text event beginning "@T" inside the MIDI data gives the
// title, without the "@T". When that text is empty, only spaces, cut off, or past the declared
// size, the track name is used and later "@T" lines are ignored. The plain source never looks at
// text events.
TEST(ScanBuffer, AKaraokeTitleIsTheFirstAtTTextInsideTheMidiDataElseTheTrackName) {
    const auto name = "\0\xFF\x03\x04Name"s;
    const struct {
        std::string midi;
        std::string karaoke; // the title of a .kar file
        std::string plain;   // the title of any other file
    } cases[] = {
        {smf(name + "\0\xFF\x01\x07@TSong!"s), "Song!", "Name"},
        {smf("\0\xFF\x01\x05Hello\0\xFF\x01\x05@TYes"s + name), "Yes", "Name"},
        {smf(name + "\0\xFF\x01\x02@T"s), "Name", "Name"},
        {smf(name + "\0\xFF\x01\x05@T   \0\xFF\x01\x05@TNo!"s), "Name", "Name"},
        {smf(name + "\0\xFF\x01\x08@TShort"s), "Name", "Name"}, // runs past the end of the file
        {rmid(smf(name + "\0\xFF\x01\x05@TOne"s), 38), "Name", "Name"},
        {rmid(smf(name + "\0\xFF\x01\x05@TOne"s), 39), "One", "Name"},
        {smf("\0\xFF\x01\x05@T\xB8\xE8 "s), "\xE6\xAD\x8C", ""}, // 歌 in GBK
    };
    for (const auto& c : cases) {
        ScanRecord record;
        scanMidiBuffer(reinterpret_cast<const unsigned char*>(c.midi.data()), c.midi.size(), record, {},
                       TitleSource::Karaoke);
        EXPECT_EQ(titleText(record.TitleBytes), c.karaoke) << ::testing::PrintToString(c.midi);
        EXPECT_EQ(titleText(scanBytes(c.midi).TitleBytes), c.plain) << ::testing::PrintToString(c.midi);
    }
}

// Failing the header marks NotMidi. This includes an RMID whose data starts with a track chunk. An
// RMID declaring size 0 is still MIDI, because the check reads bytes, not the declared size. The
// buffer itself needs only the eight header bytes, so ten bytes pass and seven do not. Any NotMidi
// record must keep MusicSize and CodeCount at zero.
TEST(ScanBuffer, MarksBytesWithoutAMidiHeaderNotMidi) {
    const auto header = "MThd\0\0\0\6"s;
    const struct {
        std::string bytes;
        bool notMidi;
    } cases[] = {
        {"", true},
        {"plain text, not a song at all\n", true},
        {"MThd\0\0\0\x08\0\0\0\1\0\x60"s + Gm, true},
        {rmid("MTrk\0\0\0\0"s + std::string(20, '\0'), 40), true},
        {smf(Gm), false},
        {rmid(smf(Gm), 0), false},
        {header + "\0\0", false},
        {header.substr(0, 7), true},
    };
    for (const auto& c : cases) {
        const auto record = scanBytes(c.bytes);
        EXPECT_EQ(record.NotMidi, c.notMidi) << ::testing::PrintToString(c.bytes);
        if (record.NotMidi) {
            EXPECT_EQ(record.MusicSize, 0);
            EXPECT_EQ(record.CodeCount, 0);
        }
    }
}

// The alphabet holds only bytes found in patterns and name events, so partial matches are
// frequent. Every third round inserts one whole pattern. Every fifth round wraps the song in RMID
// with a random declared size below 400, which puts titles and patterns past the declared data.
// The fixed seed makes a failure repeat, and ASSERT stops at the first mismatch with the bytes
// printed.
TEST(ScanBuffer, AgreesWithOneSearchPerPatternOnRandomBytes) {
    std::mt19937 random(20240613);
    const std::string alphabet = "\xF0\xFF\x03\x05\x7E\x7F\x09\x01\xF7\x08\x43\x10\x4C\x00\x55\x0B\x41\x42\x12\x20"s;
    for (int round = 0; round < 3000; ++round) {
        std::string body(random() % 300, '\0');
        for (auto& byte : body) {
            byte = alphabet[random() % alphabet.size()];
        }
        if (round % 3 == 0) {
            const auto& pattern = SystemCodePatterns[random() % SystemCodePatterns.size()].bytes;
            body.insert(random() % (body.size() + 1), pattern);
        }
        const auto bytes = round % 5 == 0 ? rmid(smf(body), static_cast<std::uint32_t>(random() % 400)) : smf(body);
        ScanRecord expected;
        testing::referenceScan(bytes, expected);
        const auto actual = scanBytes(bytes);
        ASSERT_EQ(actual.Found, expected.Found) << ::testing::PrintToString(bytes);
        ASSERT_EQ(actual.CodeCount, expected.CodeCount);
        ASSERT_EQ(actual.MusicSize, expected.MusicSize);
        ASSERT_EQ(actual.NotMidi, expected.NotMidi);
        ASSERT_EQ(actual.TitleBytes, expected.TitleBytes) << ::testing::PrintToString(bytes);
    }
}

// Long runs without a byte F0 or above, as in real songs, with a few patterns and name events
// anywhere: every run length and position the wide skipping steps over is compared.
TEST(ScanBuffer, AgreesWithOneSearchPerPatternOnLongSparseBytes) {
    // Only Found and TitleBytes are compared. Up to three inserted events are each a short name
    // one time in three, and a pattern otherwise.
    std::mt19937 random(20261213);
    for (int round = 0; round < 1500; ++round) {
        std::string body(random() % 2500, '\0');
        for (auto& byte : body) {
            byte = static_cast<char>(random() % 0x80);
        }
        for (auto events = random() % 4; events > 0; --events) {
            const std::string name = "\xFF\x03\x02"
                                     "ab";
            const std::string pattern(SystemCodePatterns[random() % SystemCodePatterns.size()].bytes);
            body.insert(random() % (body.size() + 1), random() % 3 == 0 ? name : pattern);
        }
        const auto bytes = smf(body);
        ScanRecord expected;
        testing::referenceScan(bytes, expected);
        const auto actual = scanBytes(bytes);
        ASSERT_EQ(actual.Found, expected.Found) << round;
        ASSERT_EQ(actual.TitleBytes, expected.TitleBytes) << round;
    }
}

} // namespace
} // namespace merovin
