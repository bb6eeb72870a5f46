/*
 * Plays songs through the player fixture with a SoundFont choice set. It checks which font stack
 * the fake engine receives for each row's standard, what the ports tooltip lists, how a font that
 * fails to load is reported once per choice, and which fonts the engine is told to keep.
 */
#include "PlayerFixture.h"

namespace merovin::test {
namespace {

// Songs a.mid (GS), b.mid (XG) and c.mid (unscanned) with a SoundFont chosen for each standard.
class SoundFontPlay : public PlayerFixture {
public:
    const SoundFontChoice choice{{"/fonts/general.sf2", "/fonts/gs.sf2", "/fonts/xg.sf2"},
                                 {"/usr/default-GM.sf2", "/usr/FluidR3_GS.sf2", ""}};

    // Adds an unmarked third row, c.mid. Only paths in soundFontFiles load in the fake world, so
    // erasing one makes its layer fail.
    SoundFontPlay() {
        list.keys.push_back("/music/c.mid");
        files.insert("/music/c.mid");
        world.songs["/music/c.mid"] = FakeSong{7680};
        list.standards = {{"/music/a.mid", SongStandard::Gs}, {"/music/b.mid", SongStandard::Xg}};
        world.soundFontFiles = {"/fonts/general.sf2", "/fonts/gs.sf2", "/fonts/xg.sf2", "/usr/default-GM.sf2",
                                "/usr/FluidR3_GS.sf2"};
        player.setSoundFonts(choice);
    }
    // Stopping first means each Play starts from idle with the selected row.
    void playRow(int row) {
        list.selected = row;
        player.PlayStop_Click();
        player.PlayPlay_Click();
    }
    std::vector<std::string> lastStackPaths() const {
        std::vector<std::string> paths;
        for (const SoundFontLayer& layer : world.soundFontStacks.back())
            paths.push_back(layer.path);
        return paths;
    }
};

TEST_F(SoundFontPlay, EachSongIsSetUpWithTheStackItsRowsMarksChoose) {
    struct Case {
        int row;
        std::vector<std::string> stack;
    };
    for (const Case& c :
         {Case{0, {"/fonts/general.sf2", "/fonts/gs.sf2"}}, Case{1, {"/fonts/general.sf2", "/fonts/xg.sf2"}},
          Case{2, {"/fonts/general.sf2"}}, Case{0, {"/fonts/general.sf2", "/fonts/gs.sf2"}}}) {
        playRow(c.row);
        ASSERT_TRUE(playing()) << c.row;
        EXPECT_EQ(lastStackPaths(), c.stack) << c.row;
    }
    player.PlayStop_Click();
    player.InitMusicEngine(false);
    EXPECT_EQ(lastStackPaths(), std::vector<std::string>{"/fonts/general.sf2"}) << "no song: the general one";
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SoundFontPlay, ThePortsTooltipNamesTheFontsTheSongPlaysWithAndAMidiPortNamesNone) {
    playRow(0);
    // The first line names the base font and the second the overlay, which takes priority.
    EXPECT_EQ(player.view().musicPortSoundFonts, "音色库：/fonts/general.sf2\n叠加（优先）：/fonts/gs.sf2");
    playRow(2);
    EXPECT_EQ(player.view().musicPortSoundFonts, "音色库：/fonts/general.sf2");

    player.PlayStop_Click();
    world.ports = {"MIDI port"};
    player.InitMusicEngine(false);
    // With a MIDI port chosen, the tooltip is empty.
    player.MusicPort_Click(1);
    EXPECT_EQ(player.view().musicPortSoundFonts, "");
}

TEST_F(SoundFontPlay, AChosenFileThatFailsIsNamedOnceAndItsDefaultServesInstead) {
    world.soundFontFiles.erase("/fonts/gs.sf2");
    playRow(0);
    ASSERT_EQ(dialogs.messages.size(), 1U);
    // The single message names both the failing choice and the default that replaced it.
    EXPECT_NE(dialogs.messages[0].find("/fonts/gs.sf2"), std::string::npos) << dialogs.messages[0];
    EXPECT_NE(dialogs.messages[0].find("/usr/FluidR3_GS.sf2"), std::string::npos) << dialogs.messages[0];
    EXPECT_TRUE(playing());
    EXPECT_EQ(player.view().musicPortSoundFonts, "音色库：/fonts/general.sf2\n叠加（优先）：/usr/FluidR3_GS.sf2");

    playRow(2);
    playRow(0);
    EXPECT_EQ(dialogs.messages.size(), 1U) << "said once, however many songs ask for it";

    // Setting the choice again, even unchanged, clears the record of failures already reported.
    player.setSoundFonts(choice);
    playRow(0);
    EXPECT_EQ(dialogs.messages.size(), 2U) << "a new choice hears of it again";
}

TEST_F(SoundFontPlay, TheEngineIsToldWhichFontsTheChoiceStillNeeds) {
    // The six paths are the choice and then the defaults, each in general, GS, XG order, with the
    // empty XG default included.
    const std::vector<std::string> kept = {"/fonts/general.sf2",  "/fonts/gs.sf2",       "/fonts/xg.sf2",
                                           "/usr/default-GM.sf2", "/usr/FluidR3_GS.sf2", ""};
    EXPECT_EQ(world.keptSoundFonts, kept);
}

} // namespace
} // namespace merovin::test
