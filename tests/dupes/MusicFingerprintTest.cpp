/*
 * Checks MusicFingerprinter. Calling it on file bytes gives an optional fingerprint, and opening()
 * gives a fingerprint of the first ten seconds together with a flag saying whether that covers the
 * whole song. The Cases table rewrites one song: encodings that play identically (format, event
 * order, running status, division, tempo-map layout, text metas, RIFF wrapping) must match the
 * original, and each audible change must not. Further tests cover bytes without music, truncated
 * tracks, the exact ten-second boundary, format 2 and SMPTE divisions.
 */
#include "dupes/MusicFingerprint.h"

#include "dupes/SongBytes.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>

namespace merovin::testing {
namespace {

using smf::test::smf;

// A SysEx message whose sixth byte the "another SysEx" case changes, so SysEx content must count
// toward the fingerprint.
const ByteVector GmReset = {0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7};

// The song every case is compared with: format 1 at 96 ticks to the quarter, 120 beats a minute,
// then 60 from the second beat; a title, a program change, a SysEx, two notes on channel 1 and one
// on channel 2 that overlap.
ByteVector melody() {
    // At 96 ticks a quarter and 500,000 µs, the first note lasts ticks 0–48, which is 0–250 ms.
    // The second lasts ticks 48–144: 250 ms to 500 ms, plus 48 ticks at the slower 1,000,000 µs
    // tempo, ending at 1000 ms.
    return track({{0, GmReset},
                  {0, {0xC0, 0x05}},
                  {0, {0x90, 0x3C, 0x64}},
                  {48, {0x80, 0x3C, 0x40}},
                  {0, {0x90, 0x3E, 0x64}},
                  {96, {0x80, 0x3E, 0x40}}});
}

ByteVector bass() {
    // The channel-2 note runs ticks 0–192: 500 ms before the tempo change at tick 96 and 1000 ms
    // after it, so it ends at 1500 ms, overlapping both melody notes.
    return track({{0, {0x91, 0x30, 0x50}}, {192, {0x81, 0x30, 0x00}}});
}

ByteVector original() {
    // Format 1 with the conductor track first, holding the title, the starting tempo and a change
    // at tick 96.
    return smf(1, 96, {track({{0, meta(0x03, "Canon")}, {0, tempo(500000)}, {96, tempo(1000000)}}), melody(), bass()});
}

// name becomes the test name, make builds the variant's bytes, and same says whether its
// fingerprint must equal the original's.
struct Case {
    const char* name;
    std::function<ByteVector()> make;
    bool same;
};

const Case Cases[] = {
    {"format 0, simultaneous events in another order",
     [] {
         // The deltas place events at the original's ticks 0, 48, 96, 144 and 192, but the tick-0
         // events are reversed, so simultaneous events must not depend on their file order.
         return smf(0, 96,
                    {track({{0, {0x91, 0x30, 0x50}},
                            {0, {0x90, 0x3C, 0x64}},
                            {0, {0xC0, 0x05}},
                            {0, GmReset},
                            {0, tempo(500000)},
                            {0, meta(0x03, "Canon")},
                            {48, {0x80, 0x3C, 0x40}},
                            {0, {0x90, 0x3E, 0x64}},
                            {48, tempo(1000000)},
                            {48, {0x80, 0x3E, 0x40}},
                            {48, {0x81, 0x30, 0x00}}})});
     },
     true},
    {"running status and note-on with velocity 0 for note-off",
     [] {
         // Running status reuses the previous status, and a note-on with velocity 0 must count as
         // the original's note-off with velocity 0x40.
         return smf(1, 96,
                    {track({{0, meta(0x03, "Canon")}, {0, tempo(500000)}, {96, tempo(1000000)}}),
                     track({{0, GmReset},
                            {0, {0xC0, 0x05}},
                            {0, {0x90, 0x3C, 0x64}},
                            {48, {0x3C, 0x00}},
                            {0, {0x3E, 0x64}},
                            {96, {0x3E, 0x00}}}),
                     track({{0, {0x91, 0x30, 0x50}}, {192, {0x30, 0x00}}})});
     },
     true},
    {"other note-off velocities",
     [] {
         // Changing only a note-off velocity leaves the music the same.
         auto bytes = original();
         for (std::size_t i = 0; i + 2 < bytes.size(); ++i) {
             if (bytes[i] == 0x80 && bytes[i + 1] == 0x3C) {
                 bytes[i + 2] = 0x7F;
             }
         }
         return bytes;
     },
     true},
    {"five times the division, same tempo map",
     [] {
         // Every tick count is multiplied by five (48→240, 96→480, 192→960), so each event falls
         // at the same millisecond.
         return smf(1, 480,
                    {track({{0, meta(0x03, "Canon")}, {0, tempo(500000)}, {480, tempo(1000000)}}),
                     track({{0, GmReset},
                            {0, {0xC0, 0x05}},
                            {0, {0x90, 0x3C, 0x64}},
                            {240, {0x80, 0x3C, 0x40}},
                            {0, {0x90, 0x3E, 0x64}},
                            {480, {0x80, 0x3E, 0x40}}}),
                     track({{0, {0x91, 0x30, 0x50}}, {960, {0x81, 0x30, 0x00}}})});
     },
     true},
    {"another tempo map that places every event at the same millisecond",
     [] {
         // At 250,000 microseconds a quarter everything takes twice the ticks.
         return smf(1, 96,
                    {track({{0, tempo(250000)}, {192, tempo(500000)}}),
                     track({{0, GmReset},
                            {0, {0xC0, 0x05}},
                            {0, {0x90, 0x3C, 0x64}},
                            {96, {0x80, 0x3C, 0x40}},
                            {0, {0x90, 0x3E, 0x64}},
                            {192, {0x80, 0x3E, 0x40}}}),
                     track({{0, {0x91, 0x30, 0x50}}, {384, {0x81, 0x30, 0x00}}})});
     },
     true},
    {"the tempo map in the last track",
     [] {
         // A format-1 tempo map applies to all tracks wherever it sits, and the missing title
         // changes nothing.
         return smf(1, 96, {melody(), bass(), track({{0, tempo(500000)}, {96, tempo(1000000)}})});
     },
     true},
    {"tempo changes in two tracks, the earlier change in the later track",
     [] {
         // The change at tick 96 comes in an earlier track than the tick-0 tempo, so tempo events
         // must be merged by tick, not taken in track order.
         return smf(1, 96,
                    {track({{96, tempo(1000000)}}),
                     track({{0, tempo(500000)},
                            {0, GmReset},
                            {0, {0xC0, 0x05}},
                            {0, {0x90, 0x3C, 0x64}},
                            {48, {0x80, 0x3C, 0x40}},
                            {0, {0x90, 0x3E, 0x64}},
                            {96, {0x80, 0x3E, 0x40}}}),
                     bass()});
     },
     true},
    {"retitled, with track names, text, markers and lyrics",
     [] {
         // Title, text, marker, lyric and time-signature metas are all ignored. The lyric splits
         // the 48-tick delta into 24 + 24 without moving the note-off.
         return smf(1, 96,
                    {track({{0, meta(0x03, "Kanon in D")},
                            {0, meta(0x01, "sequenced by someone")},
                            {0, tempo(500000)},
                            {0, {0xFF, 0x58, 0x04, 0x04, 0x02, 0x18, 0x08}},
                            {96, tempo(1000000)},
                            {0, meta(0x06, "verse")}}),
                     track({{0, meta(0x03, "Piano")},
                            {0, GmReset},
                            {0, {0xC0, 0x05}},
                            {0, {0x90, 0x3C, 0x64}},
                            {24, meta(0x05, "la")},
                            {24, {0x80, 0x3C, 0x40}},
                            {0, {0x90, 0x3E, 0x64}},
                            {96, {0x80, 0x3E, 0x40}}}),
                     bass()});
     },
     true},
    {"inside a RIFF RMID file", [] { return riff(original()); }, true},
    {"one note a semitone higher",
     [] {
         // Both the note-on and the note-off of key 0x3E move up, so only the pitch differs.
         auto bytes = original();
         for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
             if ((bytes[i] == 0x90 || bytes[i] == 0x80) && bytes[i + 1] == 0x3E) {
                 bytes[i + 1] = 0x3F;
             }
         }
         return bytes;
     },
     false},
    {"one note louder",
     [] {
         // Unlike note-off velocity, note-on velocity is part of the fingerprint.
         auto bytes = original();
         for (std::size_t i = 0; i + 2 < bytes.size(); ++i) {
             if (bytes[i] == 0x90 && bytes[i + 1] == 0x3E) {
                 bytes[i + 2] = 0x65;
             }
         }
         return bytes;
     },
     false},
    {"a faster tempo",
     [] {
         // Same ticks, but 480,000 µs a quarter makes the first beat 480 ms instead of 500, so
         // every later time moves.
         return smf(1, 96, {track({{0, tempo(480000)}, {96, tempo(1000000)}}), melody(), bass()});
     },
     false},
    {"one note missing",
     [] {
         // Drops the second melody note (and the title, which does not matter on its own).
         return smf(1, 96,
                    {track({{0, tempo(500000)}, {96, tempo(1000000)}}),
                     track({{0, GmReset}, {0, {0xC0, 0x05}}, {0, {0x90, 0x3C, 0x64}}, {48, {0x80, 0x3C, 0x40}}}),
                     bass()});
     },
     false},
    {"the same note played twice at once",
     [] {
         // The doubled bass plays the same note twice at once; the duplicate must not be merged
         // away.
         return smf(1, 96, {track({{0, tempo(500000)}, {96, tempo(1000000)}}), melody(), bass(), bass()});
     },
     false},
    {"another channel",
     [] {
         // Moves the bass's note-on and note-off to the next channel, so the channel counts.
         auto bytes = original();
         for (auto& b : bytes) {
             if (b == 0x91 || b == 0x81) {
                 b = static_cast<std::uint8_t>(b + 1);
             }
         }
         return bytes;
     },
     false},
    {"another SysEx",
     [] {
         // Alters the SysEx content while its length and position stay the same.
         auto bytes = original();
         for (std::size_t i = 0; i + 5 < bytes.size(); ++i) {
             if (bytes[i] == 0xF0 && bytes[i + 5] == 0x01) {
                 bytes[i + 5] = 0x03;
             }
         }
         return bytes;
     },
     false},
    {"a tempo change in the last track a tick later",
     [] {
         // One tick at 500,000 µs over 96 ticks is about 5.2 ms, so the tempo change and every
         // later event move.
         return smf(1, 96, {melody(), bass(), track({{0, tempo(500000)}, {97, tempo(1000000)}})});
     },
     false},
    {"a note a millisecond later",
     [] {
         // At 480 ticks a quarter and 500,000 microseconds, two ticks are 2.08 ms.
         return smf(1, 480,
                    {track({{0, tempo(500000)}, {480, tempo(1000000)}}),
                     track({{0, GmReset},
                            {0, {0xC0, 0x05}},
                            {0, {0x90, 0x3C, 0x64}},
                            {242, {0x80, 0x3C, 0x40}},
                            {0, {0x90, 0x3E, 0x64}},
                            {478, {0x80, 0x3E, 0x40}}}),
                     track({{0, {0x91, 0x30, 0x50}}, {960, {0x81, 0x30, 0x00}}})});
     },
     false},
};

// Parameterized over Cases; each instance compares one variant with original().
class FingerprintPairs : public ::testing::TestWithParam<Case> {};

TEST_P(FingerprintPairs, SameMusicGivesTheSameFingerprint) {
    MusicFingerprinter fingerprint;
    const auto base = fingerprint(original());
    const auto other = fingerprint(GetParam().make());
    // Both songs hold music, so an empty optional would fail here rather than compare equal.
    ASSERT_TRUE(base && other);
    EXPECT_EQ(*base == *other, GetParam().same);
}

// Spaces, commas and hyphens become underscores, since gtest parameter names may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Variants, FingerprintPairs, ::testing::ValuesIn(Cases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name) {
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
});

TEST(MusicFingerprint, NoMusicGivesNone) {
    // The first three are no file, a bare header tag and arbitrary bytes.
    const ByteVector cases[] = {
        {},
        {'M', 'T', 'h', 'd'},
        ByteVector(100, 0x41),
        smf(1, 96, {}),                                         // no track
        smf(1, 0, {track({{0, {0x90, 0x3C, 0x64}}})}),          // division 0
        smf(1, 96, {track({{0, meta(0x03, "only a title")}})}), // no message
        smf(1, 96, {track({{0, {0x3C, 0x64}}})}),               // running status without a status
        riff(ByteVector(20, 0)),                                // RIFF without MIDI data
    };
    MusicFingerprinter fingerprint;
    for (const auto& bytes : cases) {
        // The size is printed to tell which case failed.
        EXPECT_FALSE(fingerprint(bytes)) << bytes.size();
    }
}

// A download cut short plays the notes before the cut; a player and the search agree on them.
TEST(MusicFingerprint, DamagedTrackKeepsTheEventsBeforeTheDamage) {
    const ByteVector whole =
        smf(0, 96, {track({{0, {0x90, 0x3C, 0x64}}, {96, {0x80, 0x3C, 0x00}}, {0, {0x90, 0x3E, 0x64}}})});
    const ByteVector before = smf(0, 96, {track({{0, {0x90, 0x3C, 0x64}}, {96, {0x80, 0x3C, 0x00}}})});
    // Five bytes take off the four-byte end-of-track that track() appends and the final byte of
    // the last note-on, leaving it incomplete.
    ByteVector damaged = whole;
    damaged.resize(damaged.size() - 5); // inside the last note-on
    MusicFingerprinter fingerprint;
    EXPECT_EQ(fingerprint(damaged), fingerprint(before));
    // The third note, which the damage cut, does count when present.
    EXPECT_NE(fingerprint(whole), fingerprint(before));
}

// Songs that part after ten seconds share an opening; their whole fingerprints tell them apart.
TEST(MusicFingerprint, OpeningHoldsTheFirstTenSeconds) {
    MusicFingerprinter fingerprint;
    // Both songs play a note each second and differ only in the note at 19 s, past the ten-second
    // opening.
    const auto one = longSong(70, "One");
    const auto other = longSong(71, "Other");
    const auto openOne = fingerprint.opening(one);
    const auto openOther = fingerprint.opening(other);
    ASSERT_TRUE(openOne && openOther);
    EXPECT_FALSE(openOne->whole);
    EXPECT_EQ(openOne->fingerprint, openOther->fingerprint);
    EXPECT_NE(fingerprint(one), fingerprint(other));
    // An opening that is not whole is not the whole song's fingerprint, even where its notes form
    // a prefix.
    EXPECT_NE(openOne->fingerprint, fingerprint(one));

    // original() ends at 1.5 s, so its opening is the whole song and equals its full fingerprint.
    const auto openShort = fingerprint.opening(original());
    ASSERT_TRUE(openShort);
    EXPECT_TRUE(openShort->whole);
    EXPECT_EQ(openShort->fingerprint, fingerprint(original()));
}

// At 96 ticks to a quarter of 500,000 microseconds, tick 1920 is ten seconds and 1919 the last
// millisecond before (9,995 ms). In format 2 the opening is the whole song.
TEST(MusicFingerprint, OpeningEndsAtTenSeconds) {
    // A note from tick 0 to lateTick, then lateKey from lateTick for one beat; the two calls below
    // differ only in lateKey.
    const auto song = [](std::uint16_t format, std::uint32_t lateTick, std::uint8_t lateKey) {
        return smf(format, 96,
                   {track({{0, {0x90, 0x3C, 0x64}},
                           {lateTick, {0x80, 0x3C, 0x00}},
                           {0, {0x90, lateKey, 0x64}},
                           {96, {0x80, lateKey, 0x00}}})});
    };
    const struct {
        std::uint16_t format;
        std::uint32_t lateTick;
        bool sameOpening;
    } cases[] = {{0, 1919, false}, {0, 1920, true}, {1, 1920, true}, {2, 1920, false}};
    MusicFingerprinter fingerprint;
    for (const auto& c : cases) {
        const auto a = fingerprint.opening(song(c.format, c.lateTick, 0x40));
        const auto b = fingerprint.opening(song(c.format, c.lateTick, 0x41));
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->fingerprint == b->fingerprint, c.sameOpening) << c.format << " " << c.lateTick;
        EXPECT_EQ(a->whole, c.format == 2) << c.format << " " << c.lateTick;
    }
}

// A song silent for its first ten seconds still has music: its opening is empty, not missing.
TEST(MusicFingerprint, SongSilentThroughItsOpeningHasAnEmptyOne) {
    // Tick 2000 at 96 ticks a quarter and 500,000 µs is about 10,417 ms, so nothing sounds within
    // the opening.
    const auto late = [](std::uint8_t key) {
        return smf(0, 96, {track({{2000, {0x90, key, 0x64}}, {96, {0x80, key, 0x00}}})});
    };
    MusicFingerprinter fingerprint;
    const auto a = fingerprint.opening(late(0x40));
    const auto b = fingerprint.opening(late(0x41));
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(a->whole);
    EXPECT_EQ(a->fingerprint, b->fingerprint);
    // The whole fingerprints still see the differing key.
    EXPECT_NE(fingerprint(late(0x40)), fingerprint(late(0x41)));
}

// Format 2 plays its patterns one after another, each with the tempo it sets.
TEST(MusicFingerprint, FormatTwoPatternsFollowEachOther) {
    // The second pattern starts where the first ends, at tick 96, and its 250,000 µs tempo makes
    // its 96-tick note last 250 ms.
    const ByteVector patterns = smf(2, 96,
                                    {track({{0, {0x90, 0x3C, 0x64}}, {96, {0x80, 0x3C, 0x00}}}),
                                     track({{0, tempo(250000)}, {0, {0x90, 0x3E, 0x64}}, {96, {0x80, 0x3E, 0x00}}})});
    const ByteVector oneTrack = smf(0, 96,
                                    {track({{0, {0x90, 0x3C, 0x64}},
                                            {96, {0x80, 0x3C, 0x00}},
                                            {0, tempo(250000)},
                                            {0, {0x90, 0x3E, 0x64}},
                                            {96, {0x80, 0x3E, 0x00}}})});
    // Without the tempo change, the second note lasts 500 ms instead of 250.
    const ByteVector slower = smf(
        0, 96,
        {track(
            {{0, {0x90, 0x3C, 0x64}}, {96, {0x80, 0x3C, 0x00}}, {0, {0x90, 0x3E, 0x64}}, {96, {0x80, 0x3E, 0x00}}})});
    MusicFingerprinter fingerprint;
    EXPECT_EQ(fingerprint(patterns), fingerprint(oneTrack));
    EXPECT_NE(fingerprint(patterns), fingerprint(slower));
}

// Each SMPTE rate counts its own frames; 29 stands for 29.97 frames a second.
TEST(MusicFingerprint, SmpteDivisionsAgreeOnTheSameMoments) {
    const auto song = [](std::uint16_t division, std::uint32_t ticks) {
        return smf(0, division, {track({{0, {0x90, 0x3C, 0x64}}, {ticks, {0x80, 0x3C, 0x00}}})});
    };
    MusicFingerprinter fingerprint;
    // One second: 25 frames of 40 ticks, 24 frames of 10 ticks, 100 ticks at 120 a quarter of 50.
    const auto oneSecond = fingerprint(song(0xE728, 1000));
    EXPECT_EQ(oneSecond, fingerprint(song(0xE80A, 240)));
    EXPECT_EQ(oneSecond, fingerprint(song(50, 100)));
    // 30 frames at 29.97 a second take 1001 ms: 2002 ticks of half a millisecond.
    const auto thirtyFrames = fingerprint(song(0xE301, 30));
    // A single millisecond, 1000 against 1001, is enough to tell the fingerprints apart.
    EXPECT_NE(oneSecond, thirtyFrames);
    EXPECT_EQ(thirtyFrames, fingerprint(song(1000, 2002)));
}

} // namespace
} // namespace merovin::testing
