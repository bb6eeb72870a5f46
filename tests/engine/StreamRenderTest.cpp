/*
 * Compares a FluidSynthOutput driven by a HandHost, block by block, with the offline render of the
 * same song, and checks the stream's rate, clock, discarding of pending messages and registration
 * with the host. Every synthesizer here is built from noDriver(). The fixture skips every test
 * when the General MIDI SoundFont is not installed.
 */
#include "HandHost.h"
#include "OfflineRender.h"
#include "SongBuilder.h"
#include "platform/smf/TempoMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace merovin::test {
namespace {

// The audio-driver list is empty, so in these tests sound comes only from HandHost blocks or
// renderOffline.
FluidSynthOptions noDriver() {
    FluidSynthOptions options;
    options.audioDrivers = std::vector<std::string>{};
    return options;
}

class StreamRender : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipped rather than failed, because the SoundFont is a system package.
        if (!std::filesystem::exists(DefaultSoundFontPath)) {
            GTEST_SKIP() << "no General MIDI SoundFont at " << DefaultSoundFontPath << " (install fluid-soundfont-gm)";
        }
    }
};

// Turns a tick into seconds through the tempo map, then rounds to the output clock's tick. The
// time point counts from the clock's epoch, and the stream's clock starts there too: 4800 frames
// at 48 kHz read as 100 ms in the second test.
MidiOutput::Clock::time_point timeOf(const smf::TempoMap& map, smf::SongTick tick) {
    return MidiOutput::Clock::time_point(
        std::chrono::round<MidiOutput::Clock::duration>(std::chrono::duration<double>(map.secondsAt(tick))));
}

// Renders song through a stream in blocks, handing each event over `ahead` frames before its
// block (as the sequencer does within its lead), and returns the left channel.
std::vector<float> renderThroughStream(const smf::Song& song, int blockFrames, std::int64_t ahead, double tail) {
    HandHost host;
    FluidSynthOutput output(noDriver(), &host);
    const smf::TempoMap map(song.tempos);
    // Song length plus the tail, in frames. For example, a 2 s song with a 0.5 s tail at 44100 Hz
    // gives 110250 frames.
    const auto end = std::llround((map.secondsAt(song.length) + tail) * RenderRate);
    std::vector<float> left;
    std::size_t next = 0;
    while (static_cast<std::int64_t>(left.size()) < end) {
        // The final block is cut short, so the result is exactly end frames long and can be
        // compared with the offline render.
        const int frames = static_cast<int>(std::min<std::int64_t>(blockFrames, end - std::ssize(left)));
        // Events are handed over up to `ahead` frames past the coming block. With 2048 frames
        // rendered, blocks of 1024 and ahead 1323, the horizon is 4395, so an event at frame 4000
        // is sent before the block 2048..3072 renders.
        const std::int64_t horizon = host.framesRendered() + frames + ahead;
        while (next < song.events.size() &&
               std::llround(map.secondsAt(song.events[next].tick) * RenderRate) < horizon) {
            EXPECT_TRUE(output.sendAt(timeOf(map, song.events[next].tick), song.message(song.events[next])));
            ++next;
        }
        const auto block = host.block(frames);
        left.insert(left.end(), block.begin(), block.end());
    }
    return left;
}

TEST_F(StreamRender, EventsTakeEffectAtTheirFrameSoTheStreamEqualsTheOfflineRender) {
    const smf::Song song = hitsAndChords();
    FluidSynthOutput offline(noDriver());
    const auto expected = renderOffline(offline, song);
    // Ensures the song is audible, so that the equality below cannot pass on two silent buffers.
    ASSERT_FALSE(onsets(expected, 0.01F, 0.05).empty());
    struct Case {
        int blockFrames;
        std::int64_t ahead;
    };
    // The cases cover handover within the block only, one lead's worth ahead, small blocks with
    // the whole song sent almost at once, and large blocks.
    for (const Case c : {Case{1024, 0}, Case{1024, 1323}, Case{441, 100000}, Case{4096, 5000}}) {
        // Requires the exact same samples, not just close ones, whatever the block size or lead.
        EXPECT_EQ(renderThroughStream(song, c.blockFrames, c.ahead, 0.5), expected)
            << "blocks of " << c.blockFrames << ", handed over " << c.ahead << " frames ahead";
    }
}

TEST_F(StreamRender, TheSynthesizerRendersAtTheStreamsRateAndKeepsTimeOnItsClock) {
    HandHost host(48000.0);
    FluidSynthOutput output(noDriver(), &host);
    EXPECT_EQ(output.sampleRate(), 48000.0);
    host.block(4800);
    EXPECT_EQ(output.now().time_since_epoch(), std::chrono::milliseconds(100));
    EXPECT_EQ(output.lead(), FluidSynthOutput::HostLead);
    const std::uint8_t hit[] = {0x99, 76, 127};
    // The note is due 1 s after the epoch, while 100 ms has already been rendered. It should
    // therefore sound about 43200 frames into left, which is 48000 once the 4800 earlier frames
    // are added.
    output.sendAt(MidiOutput::Clock::time_point(std::chrono::seconds(1)), hit);
    std::vector<float> left;
    while (left.size() < 96000) {
        const auto block = host.block(960);
        left.insert(left.end(), block.begin(), block.end());
    }
    const auto first = std::find_if(left.begin(), left.end(), [](float s) { return std::fabs(s) > 0.001F; });
    ASSERT_NE(first, left.end());
    // At 44.1 kHz the sum would come near 44100, far outside the 200-frame allowance left for the
    // attack.
    EXPECT_NEAR(static_cast<double>(first - left.begin()) + 4800, 48000, 200) << "one second at 48 kHz, not at 44.1";
}

TEST_F(StreamRender, DiscardedMessagesAreNeverHeardAndWhatIsSentAtOnceStillIs) {
    HandHost host;
    FluidSynthOutput output(noDriver(), &host);
    const std::uint8_t hit[] = {0x99, 76, 127};
    output.sendAt(MidiOutput::Clock::time_point(std::chrono::milliseconds(20)), hit);
    // The note is due at 20 ms but is discarded first, so the following second must stay near
    // silent.
    output.discardPending();
    auto left = host.block(44100);
    EXPECT_TRUE(std::all_of(left.begin(), left.end(), [](float s) { return std::fabs(s) < 1e-4F; }))
        << "a stopped song";
    // send is not timed and is not affected by the earlier discard, so the hit shows up within the
    // next 4410 frames.
    output.send(hit);
    left = host.block(4410);
    EXPECT_TRUE(std::any_of(left.begin(), left.end(), [](float s) { return std::fabs(s) > 0.001F; }));
}

TEST_F(StreamRender, ASynthesizerIsHandedToTheStreamWhileItLives) {
    HandHost host;
    {
        FluidSynthOutput output(noDriver(), &host);
        // While the output lives, the host's source is the output itself, and it is cleared again
        // when the output is destroyed.
        EXPECT_EQ(host.source, &output);
    }
    EXPECT_EQ(host.source, nullptr);
}

} // namespace
} // namespace merovin::test
