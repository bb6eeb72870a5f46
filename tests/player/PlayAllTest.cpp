/*
 * Tests the Player's play-all, next and previous commands over four songs a to d. A song ends when
 * the test clears the playing state and runs one timer tick, and now() reads the letter of the
 * song playing. The cases cover repeat (setPlayRoll) and shuffle (setPlayRandom) with scripted
 * random numbers. Others cover files that are missing or fail to load, an output that cannot play,
 * a busy work state, and a list sorted while play-all runs.
 */
#include "PlayerFixture.h"

#include <algorithm>

namespace merovin::test {
namespace {

// Four songs a, b, c, d; repeat and shuffle off unless a test switches them on.
class PlayAll : public PlayerFixture {
public:
    PlayAll() {
        list.keys = {"/music/a.mid", "/music/b.mid", "/music/c.mid", "/music/d.mid"};
        // All four paths exist as files; c and d are added to the songs the loader knows, while a
        // and b come from the fixture.
        files = {list.keys.begin(), list.keys.end()};
        world.songs["/music/c.mid"] = FakeSong{7680};
        world.songs["/music/d.mid"] = FakeSong{7680};
        player.setPlayRoll(false);
        player.setPlayRandom(false);
    }

    // Offset 7 skips "/music/", so "/music/c.mid" gives "c"; "-" means nothing plays or the player
    // is paused.
    std::string now() const { return playing() ? player.playerFile().substr(7, 1) : "-"; }
    std::string selectedName() const { return list.selected < 0 ? "none" : list.keys[list.selected].substr(7, 1); }
    // Clearing the playing state alone changes nothing; the following timer tick is what notices
    // the end and starts the next song.
    void endSong() {
        world.endSong();
        playFor(0.128F);
    }
    // The song that plays now and after each of the next count song ends.
    std::vector<std::string> songs(int count) {
        std::vector<std::string> names{now()};
        for (int i = 0; i < count; ++i) {
            endSong();
            names.push_back(now());
        }
        return names;
    }
};

using Names = std::vector<std::string>;

TEST_F(PlayAll, PlaysFromTheSelectedRowOrTheFirstToTheEndSelectingEachSong) {
    struct Case {
        int selected;
        Names expected;
    };
    // With row 1 (b) selected, play-all runs b, c, d and stops; with no selection it starts at a.
    // The last entry checks that nothing follows.
    for (const Case& c : {Case{1, {"b", "c", "d", "-", "-"}}, Case{-1, {"a", "b", "c", "d", "-"}}}) {
        list.selected = c.selected;
        player.PlayAll_Click();
        Names selections{selectedName()};
        Names played{now()};
        for (std::size_t i = 1; i < c.expected.size(); ++i) {
            endSong();
            played.push_back(now());
            selections.push_back(selectedName());
        }
        EXPECT_EQ(played, c.expected) << c.selected;
        // The selection follows the song, checked at the first and third song of each run.
        EXPECT_EQ(selections.front(), c.expected.front());
        EXPECT_EQ(selections[2], c.expected[2]);
        EXPECT_FALSE(player.playingAll());
        EXPECT_FALSE(player.view().musicTimerOn);
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(PlayAll, WithRepeatItStartsOverAtTheFirstRowAfterTheLast) {
    player.setPlayRoll(true);
    list.selected = 3;
    player.PlayAll_Click();
    // Starting at d, repeat wraps to a and keeps going, and play-all stays on.
    EXPECT_EQ(songs(5), (Names{"d", "a", "b", "c", "d", "a"}));
    EXPECT_TRUE(player.playingAll());
}

TEST_F(PlayAll, StopEndsPlayAllAndTheRepeatRuleAppliesAgain) {
    player.setPlayRoll(true);
    player.PlayAll_Click();
    endSong();
    ASSERT_EQ(now(), "b");
    player.PlayStop_Click();
    EXPECT_FALSE(player.playingAll());
    player.PlayPlay_Click();
    // After Stop, play-all is gone, so a song's end falls back to repeat and replays the selected
    // row b.
    EXPECT_EQ(songs(2), (Names{"b", "b", "b"})) << "repeat plays the selected row again";

    player.PlayAll_Click();
    player.MusicTable_DblClick();
    EXPECT_FALSE(player.playingAll()) << "a double click is a Stop and a Play";
}

TEST_F(PlayAll, StopEndsARunningAddLoopButNotTheOrderWhenASongEnds) {
    player.PlayAll_Click();
    // BeginWork sets Busy, and the Stop issued at the song's end clears it without ending
    // play-all.
    work.BeginWork();
    endSong();
    EXPECT_FALSE(work.Busy) << "the end-of-song Stop clears Busy as before";
    EXPECT_EQ(now(), "b");
    EXPECT_TRUE(player.playingAll());
}

TEST_F(PlayAll, ShufflePlaysEveryRowOnceBeforeAnyRepeats) {
    player.setPlayRandom(true);
    list.selected = 2;
    // The first round puts c first; the next round would open with its last song, so that one is swapped away.
    randoms = {0.99, 0.0, 0.5, 0.0};
    player.PlayAll_Click();
    const Names round = songs(3);
    EXPECT_EQ(round.front(), "c");
    Names sorted = round;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (Names{"a", "b", "c", "d"}));
    endSong();
    // Each round of four sorted must hold every song once, and the round boundary must not repeat
    // a song.
    EXPECT_EQ(now(), "-") << "without repeat play all ends with the round";

    player.setPlayRoll(true);
    player.PlayAll_Click();
    const Names twoRounds = songs(7);
    for (std::size_t start : {0U, 4U}) {
        Names part(twoRounds.begin() + static_cast<std::ptrdiff_t>(start),
                   twoRounds.begin() + static_cast<std::ptrdiff_t>(start) + 4);
        std::sort(part.begin(), part.end());
        EXPECT_EQ(part, (Names{"a", "b", "c", "d"})) << start;
    }
    EXPECT_NE(twoRounds[3], twoRounds[4]);
}

TEST_F(PlayAll, MissingAndDamagedFilesArePassedOverQuietlyWhileSomethingPlays) {
    files.erase("/music/c.mid");
    // b is still a file but the loader has no song for it, so loading fails; c no longer exists.
    world.songs.erase("/music/b.mid"); // there, but it cannot be loaded
    player.PlayAll_Click();
    // a plays, then b fails and c is missing, so d follows; no message is shown while something
    // played.
    EXPECT_EQ(songs(2), (Names{"a", "d", "-"}));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(selectedName(), "d");
}

TEST_F(PlayAll, WhenNothingCanPlayOneMessageNamesTheLastDamagedFile) {
    struct Case {
        const char* what;
        std::function<void(PlayAll&)> arrange;
        std::size_t messages;
    };
    // With no files there is nothing to report; with b and d failing to load, one message names d,
    // the last failure. Repeat is on, so play-all must still stop rather than loop.
    const Case cases[] = {
        {"all missing", [](PlayAll& t) { t.files.clear(); }, 0},
        {"b and d damaged, the rest missing",
         [](PlayAll& t) {
             t.files = {"/music/b.mid", "/music/d.mid"};
             t.world.songs.clear();
         },
         1},
    };
    for (const Case& c : cases) {
        c.arrange(*this);
        dialogs.messages.clear();
        player.setPlayRoll(true);
        player.PlayAll_Click();
        EXPECT_FALSE(player.playingAll()) << c.what;
        EXPECT_FALSE(player.engine().MusicSegment) << c.what;
        ASSERT_EQ(dialogs.messages.size(), c.messages) << c.what;
        if (c.messages == 1) {
            EXPECT_NE(dialogs.messages.front().find("/music/d.mid"), std::string::npos) << dialogs.messages.front();
        }
    }
}

TEST_F(PlayAll, AnOutputThatCannotPlayEndsPlayAllAtOnceWithOneMessage) {
    // With the output unavailable, play of a fails, so play-all stops at once without trying b.
    world.status = {MusicOutputStatus::Kind::Unavailable, "device busy"};
    player.PlayAll_Click();
    EXPECT_FALSE(player.playingAll());
    EXPECT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(world.count("loadSegment /music/b.mid"), 0);
}

TEST_F(PlayAll, NextAndPreviousStepThroughTheListWrappingAtTheEnds) {
    list.selected = 3;
    Names played;
    // From d, next wraps to a then b; previous gives a, wraps to d, then c. Each entry joins the
    // playing letter and the selected letter.
    for (auto step : {&Player::PlayNext_Click, &Player::PlayNext_Click, &Player::PlayPre_Click, &Player::PlayPre_Click,
                      &Player::PlayPre_Click}) {
        (player.*step)();
        played.push_back(now() + selectedName());
    }
    EXPECT_EQ(played, (Names{"aa", "bb", "aa", "dd", "cc"}));
    EXPECT_FALSE(player.playingAll());
    player.PlayStop_Click();
    list.selected = 0;
    player.PlayPre_Click();
    EXPECT_EQ(now(), "d") << "when idle, the step starts from the selected row";
}

TEST_F(PlayAll, StepsAndPlayAllAreRefusedWhileBusyOrOnAnEmptyList) {
    for (auto command : {&Player::PlayAll_Click, &Player::PlayNext_Click, &Player::PlayPre_Click}) {
        // Each command is tried once while Busy and once on an empty list; neither may load a
        // segment or leave play-all on.
        work.Busy = true;
        (player.*command)();
        EXPECT_FALSE(player.engine().MusicSegment);
        work.Busy = false;
        const auto keys = list.keys;
        list.keys.clear();
        (player.*command)();
        EXPECT_FALSE(player.engine().MusicSegment);
        EXPECT_FALSE(player.playingAll());
        list.keys = keys;
    }
}

TEST_F(PlayAll, NextDuringPlayAllMovesItOnAndPauseKeepsIt) {
    player.PlayAll_Click();
    player.PlayNext_Click();
    EXPECT_EQ(now(), "b");
    // Pause keeps play-all on, so the next end still advances from b to c.
    player.PlayPause_Click();
    EXPECT_TRUE(player.playingAll());
    player.PlayPlay_Click();
    EXPECT_EQ(songs(1), (Names{"b", "c"}));
}

TEST_F(PlayAll, AVanishedSongMovesOnButAPauseThatFindsItGoneEndsPlayAll) {
    player.PlayAll_Click();
    // a's file is removed while it plays; the next tick moves on to b.
    files.erase("/music/a.mid");
    playFor(0.128F);
    EXPECT_EQ(now(), "b");
    EXPECT_TRUE(player.playingAll());
    files.erase("/music/b.mid");
    player.PlayPause_Click();
    EXPECT_EQ(now(), "-");
    EXPECT_FALSE(player.playingAll()) << "no play all left waiting behind an idle player";
}

TEST_F(PlayAll, SortingTheListWhilePlayAllRunsGoesOnAfterThePlayingRowInTheNewOrder) {
    player.PlayAll_Click();
    // The list is reordered while a plays; the song after a in the new order is b.
    list.keys = {"/music/d.mid", "/music/c.mid", "/music/a.mid", "/music/b.mid"};
    EXPECT_EQ(songs(1), (Names{"a", "b"}));
}

TEST_F(PlayAll, ShuffledNextAndPreviousWalkOneRound) {
    player.setPlayRandom(true);
    // Nothing plays yet, so the first entry is "-"; shuffled next starts a round at the selected
    // row a.
    Names forward{now()};
    for (int i = 0; i < 3; ++i) {
        player.PlayNext_Click();
        forward.push_back(now());
    }
    Names sorted = forward;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (Names{"-", "b", "c", "d"})) << "the round begins at the selected row a";
    // Previous retraces the round, going back to the song before the last.
    player.PlayPre_Click();
    EXPECT_EQ(now(), forward[2]);
}

} // namespace
} // namespace merovin::test
