/*
 * Renders songs into sample buffers through FluidSynthOutput and renderOffline, then measures the
 * audio. It checks onset times against the tempo map, exact repeatability across fresh outputs
 * after a GS song, sound from a corpus file, peaks under full scale in a dense arrangement, the
 * PeakLimiter's recovery, and the message for a missing SoundFont. Fixture tests skip when the
 * default General MIDI SoundFont is absent.
 */
#include "OfflineRender.h"
#include "SongBuilder.h"
#include "platform/smf/SmfReader.h"
#include "platform/smf/TempoMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace merovin::test {
namespace {

// Every test builds its output from these options, with an empty driver list so that no sound
// server is tried.
FluidSynthOptions offline() {
    FluidSynthOptions options;
    options.audioDrivers = std::vector<std::string>{};
    return options;
}

class FluidRender : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipped rather than failed, since the renders need a real SoundFont.
        if (!std::filesystem::exists(DefaultSoundFontPath)) {
            GTEST_SKIP() << "no General MIDI SoundFont at " << DefaultSoundFontPath << " (install fluid-soundfont-gm)";
        }
    }
};

// Short woodblock hits on the drum channel, quiet in between, across a tempo change.
smf::Song hitsAcrossATempoChange() {
    // Hits at ticks 0, 768, 1536 and 3072. The tempo halves at 1536, so the last 1536-tick gap
    // lasts twice as long as the 0–1536 stretch.
    return songOf({{0, {0x99, 76, 127}},
                   {96, {0x89, 76, 0}},
                   {768, {0x99, 76, 127}},
                   {864, {0x89, 76, 0}},
                   {1536, {0x99, 76, 127}},
                   {1632, {0x89, 76, 0}},
                   {3072, {0x99, 76, 127}},
                   {3168, {0x89, 76, 0}}},
                  {{0, 500000}, {1536, 1000000}});
}

TEST_F(FluidRender, NotesSoundAtTheTimesTheTempoMapGives) {
    const smf::Song song = hitsAcrossATempoChange();
    FluidSynthOutput output(offline());
    ASSERT_TRUE(output.problem().empty()) << output.problem();
    const auto audio = renderOffline(output, song);
    const auto found = onsets(audio, 0.01F, 0.1);

    const smf::TempoMap map(song.tempos);
    const std::vector<double> expected = {map.secondsAt(0), map.secondsAt(768), map.secondsAt(1536),
                                          map.secondsAt(3072)};
    EXPECT_DOUBLE_EQ(expected[3], 3.0) << "one second at 120, then two quarters at 60";
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Each hit must be heard within 4 ms of the time the tempo map gives; the quiet between
        // hits keeps the onsets separate.
        EXPECT_NEAR(found[i], expected[i], 0.004) << i;
    }
}

smf::Song gsSongWithBankChanges() {
    // A SysEx, then a bank select (controller 0) and a program change on channel 1, then a note.
    return songOf({{0, {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7}},
                   {10, {0xB0, 0x00, 0x08}},
                   {10, {0xC0, 0x04}},
                   {20, {0x90, 60, 100}},
                   {400, {0x80, 60, 0}}});
}

smf::Song gmSong() {
    return songOf({{0, {0xC0, 0x04}}, {0, {0xB0, 0x07, 0x64}}, {0, {0x90, 64, 100}}, {600, {0x80, 64, 0}}});
}

// Three separate outputs: GM alone, the GS song, then GM again. The comparison demands identical
// samples, so any state the GS song left behind would show up.
TEST_F(FluidRender, AGmSongAfterAGsSongSoundsAsItDoesAlone) {
    std::vector<float> alone;
    {
        FluidSynthOutput output(offline());
        alone = renderOffline(output, gmSong());
    }
    {
        FluidSynthOutput output(offline());
        renderOffline(output, gsSongWithBankChanges());
    }
    FluidSynthOutput output(offline());
    const auto afterGs = renderOffline(output, gmSong());
    ASSERT_EQ(afterGs.size(), alone.size());
    EXPECT_EQ(afterGs, alone);
}

// Reusing one output does change the GM render, so the exact comparison above is able to detect
// leaked state.
TEST_F(FluidRender, OneSynthReusedWouldLeakTheGsState) {
    std::vector<float> alone;
    {
        FluidSynthOutput output(offline());
        alone = renderOffline(output, gmSong());
    }
    FluidSynthOutput reused(offline());
    renderOffline(reused, gsSongWithBankChanges());
    EXPECT_NE(renderOffline(reused, gmSong()), alone) << "the comparison above can see leaked state";
}

TEST_F(FluidRender, ACorpusSongRendersSound) {
    const auto path = std::filesystem::path(MEROVIN_CORPUS_DIR) / "freedoom";
    std::filesystem::path song;
    // Takes the first .mid the directory walk yields; if none exists, song stays empty and the
    // read below fails the assertion.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
        if (entry.path().extension() == ".mid") {
            song = entry.path();
            break;
        }
    }
    auto loaded = smf::readSongFile(song.string());
    ASSERT_TRUE(loaded.song);
    auto& shortSong = *loaded.song;
    // Keeps only events up to tick 768 × 8 so that the render stays short; this relies on the
    // events being sorted by tick.
    while (!shortSong.events.empty() && shortSong.events.back().tick > 768 * 8) {
        shortSong.events.pop_back();
    }
    shortSong.length = std::min(shortSong.length, 768 * 8);
    FluidSynthOutput output(offline());
    const auto audio = renderOffline(output, shortSong);
    // Only requires that some sound is found.
    EXPECT_FALSE(onsets(audio, 0.01F, 0.0).empty()) << song;
}

// Every channel at full volume and expression, four-note chords at full velocity: a dense
// arrangement whose voices add up past full scale at the synthesizer's gain.
smf::Song denseSongAtFullVolume() {
    smf::Song song = songOf({});
    // Appends the raw bytes to song.bytes and records an event holding their offset and length.
    const auto add = [&song](smf::SongTick tick, std::vector<std::uint8_t> bytes) {
        song.events.push_back(
            {tick, static_cast<std::uint32_t>(song.bytes.size()), static_cast<std::uint32_t>(bytes.size())});
        song.bytes.insert(song.bytes.end(), bytes.begin(), bytes.end());
    };
    for (std::uint8_t ch = 0; ch < 16; ++ch) {
        // A different program on each channel, then volume (controller 7) and expression
        // (controller 11) at full, then a chord offset by ch % 3.
        add(0, {static_cast<std::uint8_t>(0xC0 | ch), static_cast<std::uint8_t>(ch * 5)});
        add(0, {static_cast<std::uint8_t>(0xB0 | ch), 7, 127});
        add(0, {static_cast<std::uint8_t>(0xB0 | ch), 11, 127});
        for (const std::uint8_t note : {48, 52, 55, 60})
            add(0, {static_cast<std::uint8_t>(0x90 | ch), static_cast<std::uint8_t>(note + ch % 3), 127});
    }
    for (std::uint8_t ch = 0; ch < 16; ++ch)
        add(1536, {static_cast<std::uint8_t>(0xB0 | ch), 123, 0});
    song.length = 1536;
    return song;
}

TEST_F(FluidRender, ADenseSongAtFullVolumeStaysUnderFullScale) {
    FluidSynthOutput output(offline());
    output.setMasterVolume(-128);
    const auto audio = renderOffline(output, denseSongAtFullVolume());
    float peak = 0.0F;
    for (const float sample : audio)
        peak = std::max(peak, std::fabs(sample));
    // The peak must lie between 0.5 and 1.0: held under full scale, but not scaled down to quiet.
    EXPECT_LT(peak, 1.0F) << "the sound server would clip it";
    EXPECT_GT(peak, 0.5F) << "loud songs stay loud";
}

TEST(PeakLimiter, SoundUnderTheCeilingPassesUnchangedEvenAfterALoudBurst) {
    constexpr int Rate = 1000;
    PeakLimiter limiter(Rate);
    // 8000 interleaved samples are 4000 stereo frames at 1000 a second; the call below reads the
    // two channels one sample apart with a stride of 2.
    std::vector<float> audio(static_cast<std::size_t>(Rate) * 8, 0.5F); // interleaved, four seconds
    // Only the first 100 frames, in both channels, are over the ceiling.
    for (std::size_t i = 0; i < 200; ++i)
        audio[i] = 1.8F;
    limiter.process(audio.data(), audio.data() + 1, Rate * 4, 2);
    for (std::size_t i = 0; i < 200; ++i)
        ASSERT_LE(audio[i], PeakLimiter::Ceiling + 1e-6F) << i;
    EXPECT_LT(audio[200], 0.5F) << "the gain recovers gradually";
    // Four seconds are long enough for the gain to come back to exactly 1.
    EXPECT_EQ(audio.back(), 0.5F) << "and returns fully to unity";
}

TEST(FluidOutput, AMissingSoundFontIsReportedWithItsPackage) {
    FluidSynthOptions options = offline();
    // The SoundFont path does not exist, so loading fails; the problem text must name the package
    // that installs the default one.
    options.soundFonts = {{"/nonexistent/none.sf2", ""}};
    FluidSynthOutput output(options);
    EXPECT_FALSE(output.hasSoundFont());
    EXPECT_NE(output.problem().find("fluid-soundfont-gm"), std::string::npos);
}

} // namespace
} // namespace merovin::test
