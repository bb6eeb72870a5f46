/*
 * Runs the Sequencer in real time against outputs that record or count what it sends. The tests
 * check send times against the song's TempoMap, the state it sends when starting mid-song, how
 * musicTime advances, and what stop sends. RecordingOutput's vector is read only after waitFor has
 * seen the run end or the expected count, which is the fence between threads. FloodOutput blocks
 * the sequencer's thread inside send so stop can be called while a batch is in progress.
 */
#include "RecordingOutput.h"
#include "SongBuilder.h"
#include "platform/smf/TempoMap.h"

#include <gtest/gtest.h>

#include <thread>

namespace merovin::test {
namespace {

using namespace std::chrono_literals;

// Real time is the subject here; each wait is bounded and short.
template <typename Predicate> bool waitFor(Predicate done, std::chrono::milliseconds limit = 3000ms) {
    // Polls every millisecond. It returns false on timeout, so a failing ASSERT_TRUE ends the test
    // instead of hanging it.
    const auto until = Sequencer::Clock::now() + limit;
    while (!done()) {
        if (Sequencer::Clock::now() > until) {
            return false;
        }
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// At 120 beats per minute there are 1536 ticks per second, then 3072 after tick 768. So the events
// come at 0, 0.25, 0.5, 0.625 and 0.75 s.
const smf::Song TempoChangeSong = songOf({{0, {0x90, 60, 100}},
                                          {384, {0x80, 60, 0}},
                                          {768, {0x90, 62, 100}},
                                          {1152, {0x80, 62, 0}},
                                          {1536, {0x90, 64, 100}}},
                                         {{0, 500000}, {768, 250000}}); // 120 then 240 beats per minute

TEST(Sequencer, SendsEveryEventInOrderAtItsTimeOnTheTempoMapAndEnds) {
    auto recorder = std::make_unique<RecordingOutput>();
    auto& out = *recorder;
    Sequencer sequencer(std::move(recorder));
    // Run number 7 with music time starting at 1000; playingRun reports 7 as soon as play returns.
    sequencer.play(std::make_shared<const smf::Song>(TempoChangeSong), 0, true, 7, 1000);
    EXPECT_EQ(sequencer.playingRun(), 7U);
    ASSERT_TRUE(waitFor([&] { return sequencer.playingRun() == 0; }));

    ASSERT_EQ(out.count.load(), TempoChangeSong.events.size());
    const smf::TempoMap map(TempoChangeSong.tempos);
    const auto origin = sequencer.runOrigin();
    for (std::size_t i = 0; i < out.sent.size(); ++i) {
        const auto& event = TempoChangeSong.events[i];
        const auto message = TempoChangeSong.message(event);
        EXPECT_EQ(out.sent[i].bytes, std::vector<std::uint8_t>(message.begin(), message.end()));
        // Lateness is the send time since the run's origin minus the tempo map's time for the
        // tick; up to half a millisecond early is tolerated.
        const double late = std::chrono::duration<double>(out.sent[i].at - origin).count() - map.secondsAt(event.tick);
        EXPECT_GE(late, -0.0005) << i;
        EXPECT_LT(late, 0.050) << i; // loose: precision is a benchmark, order and tempo are the test
    }
    // The start value plus the song's length of 1536 ticks.
    EXPECT_EQ(sequencer.musicTime(), 1000 + 1536);
}

// Starting at tick 500 resends the SysEx, program, controller and pitch bend already in force. It
// drops the note at tick 0 and its release at 300, and plays the note at 800 as normal.
TEST(Sequencer, StartingMidwaySendsTheStateInForceButNoNotes) {
    const smf::Song song = songOf({{0, {0xF0, 0x41, 0x10, 0x42, 0x12, 0xF7}},
                                   {0, {0xC0, 5}},
                                   {0, {0x90, 60, 100}},
                                   {100, {0xB0, 7, 90}},
                                   {200, {0xE0, 0, 80}},
                                   {300, {0x80, 60, 0}},
                                   {800, {0x90, 61, 100}}});
    auto recorder = std::make_unique<RecordingOutput>();
    auto& out = *recorder;
    Sequencer sequencer(std::move(recorder));
    sequencer.play(std::make_shared<const smf::Song>(song), 500, true, 1, 0);
    ASSERT_TRUE(waitFor([&] { return sequencer.playingRun() == 0; }));

    const std::vector<std::vector<std::uint8_t>> expected = {
        {0xF0, 0x41, 0x10, 0x42, 0x12, 0xF7}, {0xC0, 5}, {0xB0, 7, 90}, {0xE0, 0, 80}, {0x90, 61, 100}};
    ASSERT_EQ(out.sent.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(out.sent[i].bytes, expected[i]) << i;
    }
    const double wait = std::chrono::duration<double>(out.sent.back().at - sequencer.runOrigin()).count();
    // 800 minus 500 is 300 ticks, which is about 0.195 s at 1536 ticks per second.
    EXPECT_NEAR(wait, 300 / 1536.0, 0.02) << "the first note comes 300 ticks after the start point";
}

TEST(Sequencer, MusicTimeCountsThroughALongRest) {
    // 76800 / 1536 = 50 s between note-on and note-off.
    const smf::Song song = songOf({{0, {0x90, 60, 100}}, {76800, {0x80, 60, 0}}}); // 50 s at 120
    Sequencer sequencer(std::make_unique<RecordingOutput>());
    sequencer.play(std::make_shared<const smf::Song>(song), 0, true, 2, 100);
    // 768 / 4 = 192 ticks past the starting 100, which is 0.125 s of playing.
    ASSERT_TRUE(waitFor([&] { return sequencer.musicTime() > 100 + 768 / 4; })) << "an eighth of a second in";
    sequencer.stop();
}

TEST(Sequencer, StopSilencesEveryChannelAtOnce) {
    const smf::Song song = songOf({{0, {0x90, 60, 100}}, {76800, {0x80, 60, 0}}});
    auto recorder = std::make_unique<RecordingOutput>();
    auto& out = *recorder;
    Sequencer sequencer(std::move(recorder));
    sequencer.play(std::make_shared<const smf::Song>(song), 0, true, 3, 0);
    // The note-on at tick 0 has been sent, so the song is playing.
    ASSERT_TRUE(waitFor([&] { return out.count.load() == 1; }));
    sequencer.stop();
    // playingRun reads 0 immediately, before the silencing messages have all been sent.
    EXPECT_EQ(sequencer.playingRun(), 0U);
    // 16 channels with 3 controller messages each.
    ASSERT_TRUE(waitFor([&] { return out.count.load() == 1 + 48; }));

    // For each channel in order: all notes off (123), sustain pedal off (64), then all sound off
    // (120).
    for (int channel = 0; channel < 16; ++channel) {
        const auto status = static_cast<std::uint8_t>(0xB0 + channel);
        const auto* first = &out.sent[1 + static_cast<std::size_t>(channel) * 3];
        EXPECT_EQ(first[0].bytes, (std::vector<std::uint8_t>{status, 0x7B, 0}));
        EXPECT_EQ(first[1].bytes, (std::vector<std::uint8_t>{status, 0x40, 0}));
        EXPECT_EQ(first[2].bytes, (std::vector<std::uint8_t>{status, 0x78, 0}));
    }
    const std::int32_t restingAt = sequencer.musicTime();
    std::this_thread::sleep_for(20ms);
    // After stop, music time must not advance.
    EXPECT_EQ(sequencer.musicTime(), restingAt) << "music time rests while nothing plays";
}

// Counts what it is sent on a clock that stands still, so every event of a song at one tick is due
// at once. At the note numbered HoldAt it waits for the test to let it go on.
class FloodOutput : public MidiOutput {
public:
    // Holding at the 1000th note-on puts the stop in the middle of sending the tick-0 flood.
    static constexpr std::size_t HoldAt = 1000;
    std::atomic<std::size_t> notes{0};
    std::atomic<bool> held{false};
    std::atomic<bool> released{false};
    std::atomic<std::size_t> silenced{0}; // all-sound-off messages

    // A clock fixed at one hour, so every event at tick 0 is already due when the song starts.
    Clock::time_point now() const override { return Clock::time_point(std::chrono::hours(1)); }
    void send(std::span<const std::uint8_t> message) override {
        // Counts all-sound-off messages (controller 120) on any channel and wakes the test, which
        // waits for 16.
        if (message.size() == 3 && (message[0] & 0xF0) == 0xB0 && message[1] == 0x78) {
            silenced.fetch_add(1);
            silenced.notify_all();
        }
        // Only note-ons are counted. At the HoldAt-th one, send blocks the sequencer's thread
        // until the test sets released.
        if ((message[0] & 0xF0) != 0x90 || notes.fetch_add(1) + 1 != HoldAt) {
            return;
        }
        held.store(true);
        held.notify_all();
        released.wait(false);
    }
};

// count notes at tick 0, and one far later so that the song still plays when they are sent.
smf::Song floodAtTheStart(std::size_t count) {
    // songOf puts the note-off's bytes at offset 0 with length 3, and 768000 ticks keeps the song
    // playing for 500 s.
    smf::Song song = songOf({{768'000, {0x80, 60, 0}}});
    // The shared note-on bytes go at offset 3, which the inserted events reference.
    song.bytes.insert(song.bytes.end(), {0x90, 60, 100});
    // The copies go in front, so the events stay in tick order and all of them point at the same 3
    // bytes.
    song.events.insert(song.events.begin(), count, smf::SongEvent{0, 3, 3});
    return song;
}

// Stop while a flood of events shares one moment: no more than a batch is sent after it.
TEST(Sequencer, StopEndsAFloodOfSimultaneousEventsWithinOneBatch) {
    auto flood = std::make_unique<FloodOutput>();
    auto& out = *flood;
    Sequencer sequencer(std::move(flood));
    sequencer.play(std::make_shared<const smf::Song>(floodAtTheStart(200'000)), 0, true, 4, 0);
    // Blocks until the sequencer is held inside send at note 1000, so stop lands mid-flood.
    out.held.wait(false);
    sequencer.stop();
    out.released.store(true);
    out.released.notify_all();
    // Waits for the 16 all-sound-off messages, after which the flood must be over.
    std::size_t silenced = out.silenced.load();
    while (silenced < 16) {
        out.silenced.wait(silenced);
        silenced = out.silenced.load();
    }
    EXPECT_LE(out.notes.load(), FloodOutput::HoldAt + Sequencer::BatchSize);
}

} // namespace
} // namespace merovin::test
