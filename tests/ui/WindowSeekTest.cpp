/*
 * Tests seeking on the song window's progress bar by pressing, dragging and clicking on it, using
 * a hand clock and a fake engine. SetUp starts one song playing and ticks twice. tick advances the
 * hand clock and the engine's music time together, then fires the music timer, so each check sees
 * the label and slider the timer would show. The engine's recorded calls show whether a seek
 * reached it.
 */
#include "SongWindowFixture.h"

#include <QTest>

namespace merovin {
namespace {

using test::SongWindowTest;

// The bar is 314 pixels wide; the songs last 200 seconds at 120 beats per minute.
class WindowSeek : public SongWindowTest {
protected:
    void SetUp() override {
        SongWindowTest::SetUp();
        addSongs(1);
        focusRow(1, true);
        // Return on the focused row starts the song.
        QTest::keyClick(&window->table(), Qt::Key_Return);
        ASSERT_EQ(playing(), "song0.mid");
        tick(0.5F); // the first tick only reads where the song is
        tick(1.0F);
    }
    // The song plays on for seconds, then the music timer ticks.
    void tick(float seconds) {
        handClock.now += seconds;
        // Music time runs 1536 units per second, so a 200 second song ends at 307200.
        engine.world.musicTime += static_cast<MusicTime>(seconds * 1536.0F);
        QMetaObject::invokeMethod(&window->musicTimer(), "timeout");
    }
    QFrame& bar() { return *window->bottom().FrameSlider; }
    QString timeLabel() { return window->bottom().TimePass->text(); }
};

TEST_F(WindowSeek, ADragMovesOnlyTheTimeLabelAndTheSongJumpsOnRelease) {
    engine.world.calls.clear();
    QTest::mousePress(&bar(), Qt::LeftButton, {}, QPoint(157, 8));
    // A press at 157 of 314 pixels is half of 200 seconds, 100 seconds, shown as 0:01:40.
    EXPECT_EQ(timeLabel(), QStringLiteral("0:01:40 / 0:03:20"));
    QTest::mouseMove(&bar(), QPoint(235, 8));
    // 235 / 314 × 200 is about 149.7 seconds, shown as 0:02:29.
    EXPECT_EQ(timeLabel(), QStringLiteral("0:02:29 / 0:03:20"));
    tick(0.128F);
    EXPECT_EQ(timeLabel(), QStringLiteral("0:02:29 / 0:03:20")) << "the ticks leave the dragged time";
    EXPECT_TRUE(engine.world.calls.empty()) << "the song stays where it is while dragging";
    EXPECT_LT(window->bottom().SliderFore->x(), -290) << "the picture stays with the song while dragging";

    QTest::mouseRelease(&bar(), Qt::LeftButton, {}, QPoint(235, 8));
    // 235 / 314 × 307200 = 229911.08, cut to 229911.
    const MusicTime target = 229911; // 235 / 314 of the song
    // On release the engine stops the segment, moves the start point and plays from there, in that
    // order.
    EXPECT_EQ(engine.world.calls, (std::vector<std::string>{"stop segment", "setStartPoint " + std::to_string(target),
                                                            "play " + std::to_string(target)}));
    EXPECT_EQ(window->bottom().SliderFore->x(), -74) << "the picture jumps with the song";
    tick(2.0F);
    // 149.7 + 2 is about 151.7 seconds, shown as 0:02:31.
    EXPECT_EQ(timeLabel(), QStringLiteral("0:02:31 / 0:03:20"));
}

TEST_F(WindowSeek, AClickWhilePausedMovesTheSongAndItStaysPaused) {
    window->bottom().PlayPause->click();
    ASSERT_TRUE(window->form().player.state().Paused);
    engine.world.calls.clear();
    // While paused, a click only moves the label; the engine is told nothing until play.
    QTest::mouseClick(&bar(), Qt::LeftButton, {}, QPoint(157, 8));
    EXPECT_TRUE(window->form().player.state().Paused);
    EXPECT_TRUE(engine.world.calls.empty());
    EXPECT_FALSE(window->musicTimer().isActive());
    EXPECT_EQ(timeLabel(), QStringLiteral("0:01:40 / 0:03:20"));
    window->bottom().PlayPlay->click();
    // 157 / 314 × 307200 = 153600, the half-way point that was clicked.
    EXPECT_EQ(engine.world.calls, (std::vector<std::string>{"setStartPoint 153600", "play 153600"}));
}

TEST_F(WindowSeek, AfterStopTheBarDoesNothingAndTheTempoLabelsAreEmpty) {
    tick(1.0F);
    ASSERT_EQ(window->bottom().MusicTempo->text(), QStringLiteral("4/4"));
    window->bottom().PlayStop->click();
    EXPECT_EQ(window->bottom().MusicSpeed->text(), QString());
    EXPECT_EQ(window->bottom().MusicTempo->text(), QString());
    engine.world.calls.clear();
    QTest::mouseClick(&bar(), Qt::LeftButton, {}, QPoint(157, 8));
    EXPECT_TRUE(engine.world.calls.empty());
    // After stop, the label shows only the elapsed part, and the click leaves it at zero.
    EXPECT_EQ(timeLabel(), QStringLiteral("0:00:00"));
}

} // namespace
} // namespace merovin
