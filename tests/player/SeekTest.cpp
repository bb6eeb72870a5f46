/*
 * Covers the progress slider. Dragging only previews a time, releasing restarts the song at the
 * chosen fraction, and a paused song moves without playing. The callsAfter helper isolates the
 * engine calls that one action makes. The file also checks the space-bar toggle and the caption
 * joining elapsed and total time.
 */
#include "PlayerFixture.h"
#include "player/ProgressCaption.h"
#include "player/ProgressMath.h"
#include "player/TimeLabel.h"

namespace merovin::test {
namespace {

// a.mid is 307200 ticks at 120 beats per minute: 200 seconds, 1536 ticks a second.
class Seek : public PlayerFixture {
protected:
    // Clears the fake world's call log first, so the returned list holds only what the action
    // called.
    std::vector<std::string> callsAfter(const std::function<void()>& action) {
        world.calls.clear();
        action();
        return world.calls;
    }
};

TEST_F(Seek, DraggingMovesOnlyTheTimeLabel) {
    player.PlayPlay_Click();
    tickFor(2.0F);
    const PlayerView before = player.view();
    // Half of the 200-second song previews as 1:40, and the slider keeps its place.
    const auto calls = callsAfter([&] { player.FrameSlider_Drag(0.5F); });

    EXPECT_TRUE(calls.empty()) << "the song does not move while dragging";
    EXPECT_EQ(player.view().timeDragged, "0:01:40.000");
    EXPECT_EQ(progressCaption(player.view()), "0:01:40 / 0:03:20");
    EXPECT_EQ(player.view().sliderForeLeft, before.sliderForeLeft);
    playFor(0.128F);
    EXPECT_EQ(progressCaption(player.view()), "0:01:40 / 0:03:20") << "the ticks leave the dragged time";
}

TEST_F(Seek, ReleaseSilencesThenRestartsAtTheTargetAndTheClockFollows) {
    player.PlayPlay_Click();
    tickFor(2.0F);
    player.FrameSlider_Drag(0.3F);
    // 0.75 of 307200 ticks is 230400, which shows as 150 seconds; the earlier drag to 0.3 is
    // discarded.
    const auto calls = callsAfter([&] { player.FrameSlider_Release(0.75F); });

    // The segment is stopped before the start point moves, then played from the target.
    EXPECT_EQ(calls, (std::vector<std::string>{"stop segment", "setStartPoint 230400", "play 230400"}));
    EXPECT_EQ(player.view().timeDragged, "");
    EXPECT_EQ(player.view().timePass, "0:02:30.000");
    EXPECT_TRUE(playing());
    playFor(1.0F);
    // One second later the position is the target plus 1536 ticks: StartOffset added to the engine
    // ticks since the restart.
    EXPECT_EQ(player.state().LastMusicTime - player.state().StateStartTime + player.state().StartOffset, 230400 + 1536);
    EXPECT_EQ(player.view().timePass, "0:02:31.000");
    EXPECT_EQ(player.view().timeEnd, "0:03:20.000") << "the estimate stays true after the jump";
    // The slider has moved to roughly three quarters of its travel or beyond.
    EXPECT_GT(player.view().sliderForeLeft, -4485.0F * 0.25F - 1.0F);
}

TEST_F(Seek, TheBarIsClampedToTheSong) {
    player.PlayPlay_Click();
    tickFor(1.2F);
    // A negative fraction seeks to tick 0, and a fraction past 1 previews the full length.
    EXPECT_EQ(callsAfter([&] { player.FrameSlider_Release(-0.2F); }),
              (std::vector<std::string>{"stop segment", "setStartPoint 0", "play 0"}));
    EXPECT_EQ(player.view().timePass, "0:00:00.000");
    player.FrameSlider_Drag(1.5F);
    EXPECT_EQ(player.view().timeDragged, "0:03:20.000");
}

TEST_F(Seek, APausedSongMovesButStaysPausedAndResumesAtTheTarget) {
    player.PlayPlay_Click();
    tickFor(2.0F);
    player.PlayPause_Click();
    ASSERT_TRUE(player.state().Paused);
    // While paused, a release makes no engine calls and only moves the time and the slider to tick
    // 153600.
    EXPECT_TRUE(callsAfter([&] { player.FrameSlider_Release(0.5F); }).empty());
    EXPECT_TRUE(player.state().Paused);
    EXPECT_EQ(player.view().timePass, "0:01:40.000");
    EXPECT_EQ(player.view().sliderForeLeft, sliderLeftAt(153600, 307200));

    // Resuming then starts at the sought tick itself, not one past it as after a plain pause.
    EXPECT_EQ(callsAfter([&] { player.PlayPlay_Click(); }),
              (std::vector<std::string>{"setStartPoint 153600", "play 153600"}));
    playFor(1.0F);
    EXPECT_EQ(player.view().timePass, "0:01:41.000");
}

TEST_F(Seek, AfterATempoChangeTheTimeFollowsThePaceSoFar) {
    // The tempo halves after one second, so the preview scales the pace so far: elapsed seconds
    // times 153600 over the position reached.
    world.songs["/music/a.mid"].tempos = {{0, 120.0}, {1536, 60.0}};
    player.PlayPlay_Click();
    tickFor(1.0F);
    tickFor(2.0F, 60.0);
    ASSERT_TRUE(player.state().TempoChanged);
    const PlayerState& state = player.state();
    const MusicTime position = state.LastMusicTime - state.StateStartTime + state.StartOffset;
    const float elapsed = state.PlayedSeconds + state.RunSeconds;
    player.FrameSlider_Drag(0.5F);
    std::string expected;
    ShowTimeLabel(elapsed * 153600.0F / static_cast<float>(position), expected);
    EXPECT_EQ(player.view().timeDragged, expected);
}

TEST_F(Seek, WithoutASongTheBarDoesNothing) {
    // With no song, neither drag nor release touches the engine or the labels.
    EXPECT_TRUE(callsAfter([&] {
                    player.FrameSlider_Drag(0.5F);
                    player.FrameSlider_Release(0.5F);
                }).empty());
    EXPECT_EQ(player.view().timeDragged, "");
    EXPECT_EQ(player.view().timePass, "0:00:00.000");
}

TEST_F(Seek, SpacePausesAPlayingSongResumesAPausedOneAndLeavesAStoppedPlayerAlone) {
    player.PauseOrResume();
    EXPECT_FALSE(player.engine().MusicSegment);
    EXPECT_TRUE(world.calls.empty());
    player.PlayPlay_Click();
    tickFor(1.0F);
    player.PauseOrResume();
    EXPECT_TRUE(player.state().Paused);
    player.PauseOrResume();
    EXPECT_TRUE(playing());
}

TEST(ProgressCaption, ElapsedBesideTheLengthOnceItIsKnown) {
    // Before the length is known, the caption is the elapsed time alone. A dragged time takes the
    // place of the elapsed one, and milliseconds are dropped.
    struct Case {
        const char* timePass;
        const char* timeEnd;
        const char* timeDragged;
        const char* caption;
    } cases[] = {
        {"0:00:00.000", "0:00:00.000", "", "0:00:00"},
        {"0:00:00.640", "0:00:00.000", "", "0:00:00"},
        {"0:01:05.250", "0:03:20.000", "", "0:01:05 / 0:03:20"},
        {"0:01:05.250", "1:03:20.000", "0:40:00.000", "0:40:00 / 1:03:20"},
    };
    for (const Case& c : cases) {
        PlayerView view;
        view.timePass = c.timePass;
        view.timeEnd = c.timeEnd;
        view.timeDragged = c.timeDragged;
        EXPECT_EQ(progressCaption(view), c.caption);
    }
}

} // namespace
} // namespace merovin::test
