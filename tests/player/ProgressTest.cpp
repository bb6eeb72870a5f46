/*
 * Drives the player through the fixture's fake engine world, clock, file set and song list, and
 * checks how timer ticks update the elapsed and total labels, the slider, the tempo and signature
 * captions, and the list's length cells. Further cases cover a tick at the end of a song, after
 * the file vanishes, across midnight and while paused, with repeat on and off. a.mid at one tempo
 * has an exact length of 0:03:20.
 */
#include "PlayerFixture.h"
#include "player/TimeLabel.h"

namespace merovin::test {
namespace {

class Progress : public PlayerFixture {};

TEST_F(Progress, TheFirstTickCountsFromZeroAndShowsNothingYet) {
    // The engine clock is far from zero at start. The first tick still shows an empty slider and
    // no elapsed time, and it stores the clock as LastMusicTime.
    world.musicTime = 90000;
    player.PlayPlay_Click();
    playFor(0.128F);
    EXPECT_EQ(player.view().sliderForeLeft, -4485.0F);
    EXPECT_EQ(player.view().timePass, "0:00:00.000");
    EXPECT_EQ(player.state().LastMusicTime, world.musicTime);
}

TEST_F(Progress, AConstantTempoSongShowsItsExactLengthAfterTheFirstSecond) {
    player.PlayPlay_Click();
    tickFor(0.8F);
    EXPECT_EQ(player.view().timeEnd, "0:00:00.000") << "no estimate in the first second";
    // The list's length cell stays empty until an estimate exists.
    EXPECT_TRUE(list.timeCells.empty());
    tickFor(0.4F);

    // After the first second the length comes from the constant tempo, and the cell gets the same
    // value without milliseconds.
    EXPECT_EQ(player.view().timeEnd, "0:03:20.000");
    EXPECT_EQ(list.timeCells["/music/a.mid"], "0:03:20");
    EXPECT_EQ(player.view().musicSpeed, "120.00");
    EXPECT_EQ(player.view().musicTempo, "4/4");
    EXPECT_EQ(player.view().timePass.substr(0, 9), "0:00:01.4");
    EXPECT_GT(player.view().sliderForeLeft, -4485.0F);
}

TEST_F(Progress, AFilledTimeCellIsKeptWhilePlaying) {
    // A cell that already has text, even an impossible time, is not overwritten during playback.
    list.timeCells["/music/a.mid"] = "9:99:99";
    player.PlayPlay_Click();
    tickFor(2.0F);
    EXPECT_EQ(list.timeCells["/music/a.mid"], "9:99:99");
}

TEST_F(Progress, ATempoChangeSwitchesToExtrapolationFromElapsedTime) {
    // Tick 3072 is two seconds in at 120 beats a minute; there the tempo halves and the signature
    // turns to 6/8.
    world.songs["/music/a.mid"].tempos = {{0, 120.0}, {3072, 60.0}};
    world.songs["/music/a.mid"].signatures = {{0, {0, 4, 4, 4}}, {3072, {3072, 6, 8, 4}}};
    player.PlayPlay_Click();
    tickFor(1.6F);
    // Before the change is reached, the estimate is still the exact one-tempo length.
    EXPECT_EQ(player.view().timeEnd, "0:03:20.000");
    tickFor(1.0F);
    ASSERT_TRUE(player.state().TempoChanged);
    EXPECT_EQ(player.view().musicSpeed, "60.00");
    EXPECT_EQ(player.view().musicTempo, "6/8");

    const auto& state = player.state();
    const MusicTime position = state.LastMusicTime - state.StateStartTime;
    playFor(0.128F, 60.0);
    const float elapsed = state.PlayedSeconds + state.RunSeconds;
    std::string expected;
    // After the change, the length is extrapolated from the pace so far and never shown below the
    // elapsed time, which is the same rule as lengthFromProgress.
    ShowTimeLabel(std::max(307200.0F * elapsed / static_cast<float>(position), elapsed), expected);
    EXPECT_EQ(player.view().timeEnd, expected);
    // FirstTempo keeps the starting tempo instead of following the change.
    EXPECT_EQ(player.state().FirstTempo, 120.0);
}

TEST_F(Progress, TheEndOfTheSongStopsAndWritesTheLastEstimate) {
    player.PlayPlay_Click();
    tickFor(2.0F);
    // The stale text shows that the end of the song rewrites a filled cell, unlike ticks during
    // playback.
    list.timeCells["/music/a.mid"] = "stale";
    // With repeat off, the end stops the player instead of restarting.
    player.setPlayRoll(false);
    world.endSong();
    playFor(0.128F);

    EXPECT_EQ(list.timeCells["/music/a.mid"], "0:03:20");
    EXPECT_FALSE(player.engine().MusicSegment);
    EXPECT_FALSE(player.view().musicTimerOn);
    EXPECT_EQ(player.view().timeEnd, "0:00:00.000");
}

TEST_F(Progress, ASongThatEndsWithinItsFirstSecondGetsAZeroLength) {
    player.setPlayRoll(false);
    list.selected = 1;
    player.PlayPlay_Click();
    tickFor(0.5F);
    // b.mid ends after half a second, before any estimate exists, so its cell gets zero.
    world.endSong();
    playFor(0.128F);
    EXPECT_EQ(list.timeCells["/music/b.mid"], "0:00:00");
}

TEST_F(Progress, RepeatPlaysTheSelectedRowAgainFromAFreshLoad) {
    player.PlayPlay_Click();
    tickFor(1.2F);
    // Repeat is on by default, so the end reloads the selected row and plays it from tick 0.
    world.endSong();
    playFor(0.128F);

    EXPECT_TRUE(playing());
    EXPECT_EQ(world.count("loadSegment /music/a.mid"), 2);
    EXPECT_EQ(world.calls.back(), "play 0");
    EXPECT_EQ(player.view().timePass, "0:00:00.000");
}

TEST_F(Progress, AVanishedFileStopsThePlayerAndRepeatMovesToTheSelectedRow) {
    player.PlayPlay_Click();
    tickFor(0.5F);
    // With repeat on, losing the playing file moves playback to the selected row, b.mid.
    files.erase("/music/a.mid");
    list.selected = 1;
    playFor(0.128F);
    EXPECT_EQ(player.playerFile(), "/music/b.mid");
    EXPECT_EQ(world.calls.back(), "play 0");

    player.setPlayRoll(false);
    // With repeat off and no files left, the tick stops the player and forgets the file.
    files.clear();
    playFor(0.128F);
    EXPECT_TRUE(player.playerFile().empty());
    EXPECT_FALSE(player.engine().MusicSegment);
}

TEST_F(Progress, ElapsedTimeKeepsGrowingAcrossMidnight) {
    // The clock starts one second before midnight. After two seconds the time of day has wrapped
    // below 2, while elapsed time keeps growing.
    clock.now = 86399.0F;
    player.PlayPlay_Click();
    tickFor(2.0F);
    EXPECT_LT(clock.secondsSinceMidnight(), 2.0F);
    EXPECT_EQ(player.view().timePass.substr(0, 8), "0:00:02.");
    EXPECT_GT(player.state().RunSeconds, 1.9F);
}

TEST_F(Progress, ATickWhilePausedChangesNothing) {
    player.PlayPlay_Click();
    tickFor(1.5F);
    player.PlayPause_Click();
    const auto before = player.view().timePass;
    const auto cells = list.timeCells;
    // Five seconds of ticks while paused leave the labels, cells and segment as they were.
    playFor(5.0F);
    EXPECT_TRUE(player.state().Paused);
    EXPECT_TRUE(player.engine().MusicSegment);
    EXPECT_EQ(player.view().timePass, before);
    EXPECT_EQ(list.timeCells, cells);
}

TEST_F(Progress, PauseAtTheVeryEndStopsInsteadOfLeavingAStalePause) {
    player.PlayPlay_Click();
    tickFor(1.5F);
    // Pausing after the file has vanished stops the player, so no pause is left behind and the
    // next Play begins at tick 0.
    files.erase("/music/a.mid");
    player.PlayPause_Click();
    EXPECT_FALSE(player.state().Paused);
    EXPECT_FALSE(player.engine().MusicSegment);

    files.insert("/music/a.mid");
    player.PlayPlay_Click();
    EXPECT_EQ(world.calls.back(), "play 0") << "the next song starts from its beginning";
}

TEST_F(Progress, ASegmentShorterThanOneTickCountsAsOne) {
    // A zero-length segment is stored as one tick, and the slider then sits full at 0.
    world.songs["/music/a.mid"].length = 0;
    player.PlayPlay_Click();
    tickFor(1.5F);
    EXPECT_EQ(player.state().SegmentLength, 1);
    EXPECT_EQ(player.view().sliderForeLeft, 0.0F);
}

TEST_F(Progress, RepeatAndRandomToggle) {
    EXPECT_TRUE(player.view().playRollChecked);
    player.PlayRoll_Click();
    EXPECT_FALSE(player.view().playRollChecked);
    player.PlayRandom_Click();
    // Two clicks on random end checked, so random also starts checked, like repeat.
    player.PlayRandom_Click();
    EXPECT_TRUE(player.view().playRandomChecked);
}

} // namespace
} // namespace merovin::test
