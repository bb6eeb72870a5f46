/*
 * Exercises the transport actions against the fixture's fake engine: refused plays, a fresh load
 * and start, pause and resume, stop, double-click and pop-up play, and the messages for a file or
 * port that cannot be used. Expected engine calls are compared as strings in the order the fake
 * world records them. Busy lives on the work object. Play and double-click are refused while it is
 * set, and Stop clears it even when nothing plays.
 */
#include "PlayerFixture.h"

namespace merovin::test {
namespace {

class Transport : public PlayerFixture {};

TEST_F(Transport, PlayIsRefusedWithoutRowsWhileBusyOrWithoutASelection) {
    struct Case {
        const char* what;
        std::function<void(Transport&)> arrange;
    };
    // Each case spoils one precondition. After the checks, the loop restores keys, selection, Busy
    // and the files, so the next case starts from the fixture's state.
    const Case cases[] = {
        {"empty list", [](Transport& t) { t.list.keys.clear(); }},
        {"busy", [](Transport& t) { t.work.Busy = true; }},
        {"no selection", [](Transport& t) { t.list.selected = -1; }},
        {"file gone", [](Transport& t) { t.files.clear(); }},
    };
    for (const auto& c : cases) {
        Transport& self = *this;
        const auto keys = list.keys;
        c.arrange(self);
        player.PlayPlay_Click();
        EXPECT_FALSE(player.engine().MusicSegment) << c.what;
        EXPECT_FALSE(player.view().musicTimerOn) << c.what;
        EXPECT_EQ(world.count("play 0"), 0) << c.what;
        // A refused play is silent: no message appears and no song name is shown.
        EXPECT_TRUE(dialogs.messages.empty()) << c.what;
        EXPECT_TRUE(player.view().musicNameCaption.empty()) << c.what;
        list.keys = keys;
        list.selected = 0;
        work.Busy = false;
        files = {"/music/a.mid", "/music/b.mid"};
    }
}

TEST_F(Transport, PlayLoadsTheSelectedFileIntoAFreshEngineAndStarts) {
    world.musicTime = 5000;
    player.PlayPlay_Click();

    const auto& view = player.view();
    EXPECT_EQ(player.playerFile(), "/music/a.mid");
    EXPECT_EQ(view.musicNameCaption, "a");
    EXPECT_EQ(view.musicNameTooltip, "/music/a.mid");
    EXPECT_TRUE(view.musicTimerOn);
    EXPECT_FALSE(view.playPlayEnabled);
    EXPECT_FALSE(view.musicPortEnabled);
    // Play sleeps once, for 128 milliseconds on the fake clock.
    EXPECT_EQ(clock.sleeps, std::vector<int>{128});
    // StateStartTime records the engine clock at start, so later positions are measured from 5000
    // rather than 0.
    EXPECT_EQ(player.state().StateStartTime, 5000);
    EXPECT_EQ(player.state().PlayStartClock, clock.now);
    // A new root is created and initialised, the first port is selected, and the file is loaded as
    // a standard MIDI file allowed to set its own signature and tempo. Play then starts at tick 0.
    const std::vector<std::string> expected = {"createRoot",
                                               "initialise",
                                               "selectPort 0 1024",
                                               "setAutomaticInstrumentDownload",
                                               "setMasterVolume -128",
                                               "loadSegment /music/a.mid",
                                               "treatAsStandardMidiFile",
                                               "letSongSetTimeSignature",
                                               "letSongSetTempo",
                                               "setStartPoint 0",
                                               "play 0"};
    EXPECT_EQ(world.calls, expected);
}

TEST_F(Transport, PauseThenPlayResumesOneTickAfterThePausePointAndKeepsCounting) {
    player.PlayPlay_Click();
    tickFor(3.0F);
    player.PlayPause_Click();

    EXPECT_TRUE(player.state().Paused);
    EXPECT_FALSE(player.view().musicTimerOn);
    EXPECT_TRUE(player.view().playPlayEnabled);
    EXPECT_FALSE(player.view().musicPortEnabled);
    EXPECT_EQ(world.count("stop segment"), 1);
    const std::string shownAtPause = player.view().timePass;
    const MusicTime reached = player.state().LastMusicTime - player.state().StateStartTime;

    clock.now += 50.0F; // a long pause does not count as played time
    player.PlayPlay_Click();
    EXPECT_FALSE(player.state().Paused);
    // Resume starts one tick past the point reached, and that tick becomes StartOffset for later
    // position sums.
    EXPECT_EQ(player.state().StartOffset, reached + 1);
    EXPECT_EQ(world.calls.back(), "play " + std::to_string(reached + 1));
    EXPECT_EQ(world.rootsCreated, 2) << "a resume does not reload";

    playFor(0.128F);
    playFor(0.128F);
    // The labels compare correctly as strings because their digits align. The result is above the
    // pause point yet under 4 seconds, so the 50-second gap was not counted.
    EXPECT_GT(player.view().timePass, shownAtPause);
    EXPECT_LT(player.view().timePass, "0:00:04.000");
}

TEST_F(Transport, PauseWhileIdleOrPausedDoesNothing) {
    player.PlayPause_Click();
    EXPECT_TRUE(world.calls.empty());
    player.PlayPlay_Click();
    tickFor(1.0F);
    player.PlayPause_Click();
    // A second pause must change neither the call log nor PlayedSeconds.
    const auto state = player.state();
    const auto calls = world.calls.size();
    player.PlayPause_Click();
    EXPECT_EQ(world.calls.size(), calls);
    EXPECT_TRUE(player.state().Paused);
    EXPECT_EQ(player.state().PlayedSeconds, state.PlayedSeconds);
}

TEST_F(Transport, StopResetsTheDisplayTempoAndSignatureButKeepsTheFile) {
    player.PlayPlay_Click();
    tickFor(2.0F);
    ASSERT_EQ(player.view().musicSpeed, "120.00");
    player.PlayStop_Click();

    const auto& view = player.view();
    // Stop releases the root, performance and segment, empties every label and the slider, and
    // clears tempo and signature, but PlayerFile stays a.mid.
    EXPECT_FALSE(player.engine().MusicRoot || player.engine().MusicPerformance || player.engine().MusicSegment);
    EXPECT_FALSE(view.musicTimerOn);
    EXPECT_TRUE(view.playPlayEnabled);
    EXPECT_TRUE(view.musicPortEnabled);
    EXPECT_EQ(view.timePass, "0:00:00.000");
    EXPECT_EQ(view.timeEnd, "0:00:00.000");
    EXPECT_EQ(view.sliderForeLeft, -4485.0F);
    EXPECT_TRUE(view.musicNameCaption.empty() && view.musicNameTooltip.empty());
    EXPECT_EQ(view.musicSpeed, "");
    EXPECT_EQ(view.musicTempo, "");
    EXPECT_EQ(player.playerFile(), "/music/a.mid");
    EXPECT_EQ(world.playingId, 0);
}

TEST_F(Transport, StopWhileIdleOnlyClearsBusy) {
    work.Busy = true;
    player.PlayStop_Click();
    EXPECT_FALSE(work.Busy);
    EXPECT_TRUE(world.calls.empty());
    EXPECT_TRUE(player.engine().MusicPerformance) << "the idle engine of the window's set-up stays";
}

TEST_F(Transport, DoubleClickOnAnotherRowRestartsWithThatFile) {
    player.PlayPlay_Click();
    tickFor(2.0F);
    list.selected = 1;
    // Double-clicking while a.mid plays restarts with the selected b.mid from tick 0.
    player.MusicTable_DblClick();

    EXPECT_EQ(player.playerFile(), "/music/b.mid");
    EXPECT_EQ(player.view().musicNameCaption, "b");
    EXPECT_EQ(world.calls.back(), "play 0");
    EXPECT_FALSE(work.Busy);
    EXPECT_EQ(player.view().timePass, "0:00:00.000");
}

TEST_F(Transport, DoubleClickWhileBusyDoesNothing) {
    work.Busy = true;
    player.MusicTable_DblClick();
    EXPECT_TRUE(work.Busy);
    EXPECT_FALSE(player.engine().MusicSegment);
}

TEST_F(Transport, PopUpPlayWhilePlayingRestartsTheLoadedSongWithoutReloading) {
    player.PlayPlay_Click();
    tickFor(2.0F);
    list.selected = 1;
    // Pop-up Play while playing stops the state and replays the loaded a.mid from 0, ignoring the
    // new selection. StateStartTime is reset to the current engine clock.
    player.PopPlay_Click();

    EXPECT_EQ(world.count("loadSegment /music/a.mid"), 1);
    EXPECT_EQ(world.count("loadSegment /music/b.mid"), 0);
    EXPECT_EQ(world.count("stop state"), 1);
    EXPECT_EQ(world.calls.back(), "play 0");
    EXPECT_EQ(player.playerFile(), "/music/a.mid") << "PlayerFile names the song that is loaded";
    EXPECT_EQ(player.state().StateStartTime, world.musicTime);
}

TEST_F(Transport, PlayWhilePausedResumesTheLoadedSongWhateverIsSelected) {
    player.PlayPlay_Click();
    tickFor(1.0F);
    player.PlayPause_Click();
    // Even with no selection, Play resumes, because the paused song is already loaded.
    list.selected = -1;
    player.PlayPlay_Click();
    EXPECT_TRUE(playing());
    EXPECT_EQ(player.playerFile(), "/music/a.mid");
}

TEST_F(Transport, AFileThatCannotBeLoadedIsNamedInAMessageAndThePlayerStaysIdle) {
    files.insert("/music/broken.mid");
    list.keys.push_back("/music/broken.mid");
    list.selected = 2;
    player.PlayPlay_Click();

    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_NE(dialogs.messages[0].find("/music/broken.mid"), std::string::npos);
    // The message names the file and says that it is not a MIDI file.
    EXPECT_NE(dialogs.messages[0].find("不是 MIDI 文件"), std::string::npos);
    EXPECT_FALSE(player.engine().MusicSegment);
    EXPECT_FALSE(player.view().musicTimerOn);
    EXPECT_TRUE(player.view().playPlayEnabled && player.view().musicPortEnabled);
    EXPECT_TRUE(player.view().musicNameCaption.empty());
}

TEST_F(Transport, APortThatCannotOpenIsNamedAndThePlayerStaysIdle) {
    world.ports = {"Broken Port"};
    // Re-initialising with one named port lets MusicPort_Click(1) pick it. The Unavailable status
    // then makes Play fail with a message naming the port and the reason.
    player.InitMusicEngine(false);
    player.MusicPort_Click(1);
    world.status = {MusicOutputStatus::Kind::Unavailable, "device busy"};
    player.PlayPlay_Click();

    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_NE(dialogs.messages[0].find("Broken Port"), std::string::npos);
    EXPECT_NE(dialogs.messages[0].find("device busy"), std::string::npos);
    EXPECT_FALSE(player.engine().MusicSegment);
    EXPECT_FALSE(player.view().musicTimerOn);
    EXPECT_EQ(world.count("play 0"), 0);
}

TEST_F(Transport, ASilentDefaultOutputIsReportedOnceAndTheSongStillKeepsTime) {
    // A Silent status is only a warning: the song plays and keeps time, and the message appears
    // once across two plays.
    world.status = {MusicOutputStatus::Kind::Silent, "fluid-soundfont-gm"};
    player.PlayPlay_Click();
    EXPECT_TRUE(player.view().musicTimerOn);
    player.PlayStop_Click();
    player.PlayPlay_Click();

    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_NE(dialogs.messages[0].find("fluid-soundfont-gm"), std::string::npos);
    tickFor(2.0F);
    EXPECT_EQ(player.view().timeEnd, "0:03:20.000");
}

TEST_F(Transport, StopEndsALongCommandEvenWhileNothingPlays) {
    // BeginWork sets Busy, which Play refuses and Stop clears.
    work.BeginWork();
    player.PlayPlay_Click();
    EXPECT_FALSE(player.engine().MusicSegment) << "Play refuses while busy";
    player.PlayStop_Click();
    EXPECT_FALSE(work.Busy);
}

} // namespace
} // namespace merovin::test
