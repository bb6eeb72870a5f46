/*
 * Drives InitMusicEngine, MusicPort_Click and PlayPlay_Click on a Player over the fake engine. It
 * checks the calls the engine records, the port list and tooltip in the view, and the window title
 * while setup yields to events. The fixture has already set the engine up once and cleared the
 * call record. Each test that sets ports runs setup again so the new port list is read.
 */
#include "PlayerFixture.h"

namespace merovin::test {
namespace {

class EngineSetup : public PlayerFixture {};

TEST_F(EngineSetup, WithoutPortsTheListHoldsOnlyTheDefaultOutput) {
    const auto& view = player.view();
    ASSERT_EQ(view.musicPortEntries.size(), 1U);
    EXPECT_EQ(view.musicPortEntries[0], "请选择播放端口(默认：DX模仿)");
    EXPECT_EQ(view.musicPortSelected, 0);
    // The tooltip repeats the selected entry, so with nothing but the default output it is that
    // entry's text.
    EXPECT_EQ(view.musicPortTooltip, view.musicPortEntries[0]);
    EXPECT_EQ(world.selectedPort, 0);
}

TEST_F(EngineSetup, SetUpBuildsAFreshEngineInOrderAndShowsTheNoticeMeanwhile) {
    world.ports = {"FLUID Synth:0", "Midi Through:0"};
    std::string titleDuringYield;
    // FakeEvents runs the hook once, at the first processEvents, which captures the title while
    // setup is in progress.
    events.hook = [&] { titleDuringYield = player.view().windowTitle; };
    player.InitMusicEngine(false);

    EXPECT_EQ(titleDuringYield, "Merovin 系统初始化，请稍候……");
    EXPECT_EQ(player.view().windowTitle, "Merovin");
    // The root comes first, then the performance is initialised and given a port before it is
    // configured; port 0 is the default output.
    const std::vector<std::string> expected = {"createRoot", "initialise", "selectPort 0 1024",
                                               "setAutomaticInstrumentDownload", "setMasterVolume -128"};
    EXPECT_EQ(world.calls, expected);
    // Entry 0 is always the default output and port names follow in port order, so list entry n is
    // port n.
    const std::vector<std::string> entries = {"请选择播放端口(默认：DX模仿)", "FLUID Synth:0", "Midi Through:0"};
    EXPECT_EQ(player.view().musicPortEntries, entries);
    const auto& engine = player.engine();
    EXPECT_TRUE(engine.MusicRoot && engine.MusicLoader && engine.MusicPerformance);
    // A freshly built engine carries no segment or segment state over from before.
    EXPECT_FALSE(engine.MusicSegment || engine.MusicSegmentState);
}

// The window is drawn with the notice before each slow step, and the steps run away from it.
TEST_F(EngineSetup, TheNoticeIsDrawnBeforeTheEngineIsSetUpOrASongReadAndTheWorkRunsAside) {
    events.log = &world.calls;
    events.title = [this] { return player.view().windowTitle; };
    world.ports = {"Port one"};
    player.InitMusicEngine(false);
    // FakeEvents logs "[" plus the current title when a drawn block starts, so this proves the
    // notice was already set.
    const std::string drawn = "[Merovin 系统初始化，请稍候……";
    // Setup runs as two drawn blocks: root creation and initialise, then port selection and
    // configuration.
    const std::vector<std::string> setUp = {drawn,
                                            "createRoot",
                                            "initialise",
                                            "]",
                                            drawn,
                                            "selectPort 0 1024",
                                            "setAutomaticInstrumentDownload",
                                            "setMasterVolume -128",
                                            "]"};
    EXPECT_EQ(world.calls, setUp);
    EXPECT_EQ(player.view().windowTitle, "Merovin");

    world.calls.clear();
    player.PlayPlay_Click();
    // Play rebuilds the engine in the same two blocks, then reads the song in a third; calls after
    // that are not compared, hence the prefix check.
    std::vector<std::string> play = setUp;
    play.insert(play.end(), {drawn, "loadSegment /music/a.mid", "]"});
    ASSERT_GE(world.calls.size(), play.size());
    EXPECT_EQ(std::vector<std::string>(world.calls.begin(), world.calls.begin() + std::ssize(play)), play);
    EXPECT_EQ(player.view().windowTitle, "Merovin");
}

TEST_F(EngineSetup, PickingAPortRebuildsOnItAndKeepsTheList) {
    world.ports = {"Port one", "A very long port name that is wider than the list"};
    player.InitMusicEngine(false);
    // The ports change after the list is built; the click must use the list as shown, not re-read
    // the engine.
    world.ports = {"changed later"};

    // Entry 2 is the long port name; its full text goes into the tooltip.
    player.MusicPort_Click(2);
    EXPECT_EQ(world.selectedPort, 2);
    EXPECT_EQ(player.view().musicPortTooltip, "A very long port name that is wider than the list");
    EXPECT_EQ(player.view().musicPortEntries.size(), 3U);

    player.MusicPort_Click(0);
    EXPECT_EQ(world.selectedPort, 0);
    EXPECT_EQ(player.view().musicPortTooltip, "请选择播放端口(默认：DX模仿)");
}

TEST_F(EngineSetup, PlayAfterAPortChoiceRebuildsOnTheSamePort) {
    world.ports = {"Port one"};
    player.InitMusicEngine(false);
    player.MusicPort_Click(1);
    // Play rebuilds the engine, so exactly one more root is created, and the chosen port 1 is
    // selected again.
    const int roots = world.rootsCreated;
    player.PlayPlay_Click();
    EXPECT_EQ(world.rootsCreated, roots + 1);
    EXPECT_EQ(world.selectedPort, 1);
}

TEST_F(EngineSetup, APortChoiceDuringTheSetUpsYieldWins) {
    world.ports = {"Port one"};
    player.InitMusicEngine(false);
    // The hook clicks port 1 while the second setup yields; that choice must outlast the port the
    // setup itself selects.
    events.hook = [&] { player.MusicPort_Click(1); };
    player.InitMusicEngine(true);
    EXPECT_EQ(world.selectedPort, 1);
    EXPECT_TRUE(player.engine().MusicPerformance);
    EXPECT_EQ(player.view().windowTitle, "Merovin");
}

} // namespace
} // namespace merovin::test
