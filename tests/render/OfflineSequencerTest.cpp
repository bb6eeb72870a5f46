/*
 * Checks that the offline sequencer renders a song exactly as a reference render does, for any
 * piece size. It also checks that after the song it renders a tail lasting until silence and at
 * most three seconds. Each test is skipped when the default General MIDI SoundFont is missing.
 */
#include "platform/render/OfflineSequencer.h"
#include "../engine/OfflineRender.h"
#include "../engine/SongBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace merovin::test {
namespace {

class OfflineSequencerTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(DefaultSoundFontPath)) {
            GTEST_SKIP() << "no General MIDI SoundFont at " << DefaultSoundFontPath << " (install fluid-soundfont-gm)";
        }
    }
};

// Interleaved stereo, in pieces of the given size; the fraction seen after each piece.
std::vector<float> renderAll(OfflineSequencer& sequencer, int piece, std::vector<double>* fractions = nullptr) {
    std::vector<float> all;
    // Room for piece stereo frames; only the frames that render reports are kept, as the last
    // piece may be short.
    std::vector<float> buffer(static_cast<std::size_t>(piece) * 2);
    while (!sequencer.finished()) {
        const int frames = sequencer.render(buffer.data(), piece);
        all.insert(all.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(frames) * 2);
        if (fractions) {
            fractions->push_back(sequencer.fraction());
        }
    }
    return all;
}

// The render is the one the audio stream gives in playback, sample for sample, whatever the
// pieces it is asked for.
TEST_F(OfflineSequencerTest, EventsTakeEffectAtTheirFramesAsInPlayback) {
    const smf::Song song = hitsAndChords();
    FluidSynthOutput reference(FluidSynthOptions{});
    const std::vector<float> expected = renderOffline(reference, song, 0.0);
    // One frame, an uneven 300 and 44100 put events inside pieces, across their edges and many to
    // a piece.
    for (const int piece : {1, 300, 44100}) {
        SCOPED_TRACE(piece);
        FluidSynthOutput synth(FluidSynthOptions{});
        OfflineSequencer sequencer(synth, song);
        const std::vector<float> rendered = renderAll(sequencer, piece);
        ASSERT_GE(rendered.size() / 2, expected.size());
        // The reference has one value per song frame, and the offline render may run longer by its
        // tail.
        ASSERT_EQ(static_cast<std::size_t>(sequencer.songFrames()), expected.size());
        std::size_t differing = 0;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // Only the left channel, at even indices, is compared, and the values must match
            // exactly.
            differing += rendered[i * 2] != expected[i] ? 1 : 0;
        }
        EXPECT_EQ(differing, 0u);
    }
}

TEST_F(OfflineSequencerTest, TheTailLastsUntilSilenceAndAtMostThreeSeconds) {
    struct Case {
        std::string name;
        smf::Song song;
        double minTail;
        double maxTail;
    };
    // A released note decays within the cap; a held organ note never falls silent and is cut at
    // exactly three seconds; program changes alone sound nothing, so there is no tail.
    const Case cases[] = {
        {"released note rings out", songOf({{0, {0x90, 60, 100}}, {768, {0x80, 60, 0}}}), 0.05, 2.9},
        {"held organ note is cut", songOf({{0, {0xC0, 16}}, {0, {0x90, 60, 100}}, {768, {0xB0, 7, 100}}}), 3.0, 3.0},
        {"nothing sounds", songOf({{0, {0xC0, 0}}, {768, {0xC0, 1}}}), 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FluidSynthOutput synth(FluidSynthOptions{});
        OfflineSequencer sequencer(synth, c.song);
        std::vector<double> fractions;
        const std::vector<float> rendered = renderAll(sequencer, 4096, &fractions);
        const double tail = static_cast<double>(std::ssize(rendered) / 2 - sequencer.songFrames()) / synth.sampleRate();
        EXPECT_GE(tail, c.minTail);
        EXPECT_LE(tail, c.maxTail);
        // Progress never goes backwards and ends at exactly 1.
        EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
        EXPECT_EQ(fractions.back(), 1.0);
    }
}

} // namespace
} // namespace merovin::test
