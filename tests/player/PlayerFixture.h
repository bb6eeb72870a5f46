/*
 * Supplies the fakes a Player is built on and the fixture that wires them together. FakeClock,
 * FakeList, FakeDialogs and FakeEvents record or script what the Player sees. PlayerFixture passes
 * them into PlayerServices with the fake music system, a set of existing files, a path function
 * that returns its input, and a queue of random numbers. The constructor sets the engine up once
 * and clears the call record. playFor then advances the clock and music time together before a
 * single timer tick.
 */
#pragma once

#include "FakeMusicEngine.h"
#include "platform/CancellingDialogs.h"
#include "player/Player.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <set>

namespace merovin::test {

class FakeClock : public PlayerClock {
public:
    float now = 36000.0F;
    std::vector<int> sleeps;
    // A time past a day wraps back once, so tests can cross midnight: 86400.5 reads as 0.5.
    float secondsSinceMidnight() override { return now >= 86400.0F ? now - 86400.0F : now; }
    // Sleeps are recorded, not performed, so tests run at once and can check the delays asked for.
    void sleepMilliseconds(int milliseconds) override { sleeps.push_back(milliseconds); }
};

class FakeList : public PlayerList {
public:
    std::vector<std::string> keys;
    int selected = 0; // index into keys; -1 for none
    std::map<std::string, std::string> timeCells;
    std::map<std::string, SongStandard> standards; // by key; General where absent

    std::int32_t rowCount() const override { return static_cast<std::int32_t>(keys.size()); }
    std::optional<std::string> selectedKey() const override {
        if (selected < 0 || selected >= rowCount()) {
            return std::nullopt;
        }
        return keys[static_cast<std::size_t>(selected)];
    }
    // Rows are 1-based with 0 for none: selected index 1 is row 2, and -1 or an index past the end
    // gives 0.
    std::int32_t selectedRow() const override { return selected >= 0 && selected < rowCount() ? selected + 1 : 0; }
    // at throws for row 0 or a row past the end.
    std::string keyAt(std::int32_t row) const override { return keys.at(static_cast<std::size_t>(row - 1)); }
    void selectRow(std::int32_t row) override {
        // An out-of-range row fails the test but is still stored as selected.
        EXPECT_TRUE(row >= 1 && row <= rowCount()) << row;
        selected = row - 1;
    }
    // A key no longer in the list has no cell; a listed key without a set cell reads as an empty
    // string.
    std::optional<std::string> timeCell(const std::string& key) const override {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            return std::nullopt;
        }
        const auto cell = timeCells.find(key);
        return cell == timeCells.end() ? std::string() : cell->second;
    }
    // Writes to keys no longer in the list are dropped, as for a removed row.
    void setTimeCell(const std::string& key, const std::string& text) override {
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) {
            timeCells[key] = text;
        }
    }
    SongStandard standardOf(const std::string& key) const override {
        const auto found = standards.find(key);
        return found == standards.end() ? SongStandard::General : found->second;
    }
};

class FakeDialogs : public CancellingDialogs {
public:
    std::vector<std::string> messages;
    // Every message box answers Ok and keeps only its text for tests to read.
    Answer messageBox(Icon, Buttons, const std::string&, const std::string& text) override {
        messages.push_back(text);
        return Answer::Ok;
    }
};

class FakeEvents : public EventYield {
public:
    std::function<void()> hook;
    int count = 0;
    // Where work run while drawn is bracketed, with the title drawn for it: "[TITLE" ... "]".
    std::vector<std::string>* log = nullptr;
    std::function<std::string()> title;

    void runWhileDrawn(const std::function<void()>& work) override {
        if (log) {
            log->push_back("[" + title());
        }
        work();
        if (log) {
            log->push_back("]");
        }
    }
    void processEvents() override {
        ++count;
        if (hook) {
            // The hook is moved out and cleared before it runs, so it fires once even if it sets a
            // new hook or yields again.
            auto once = std::move(hook);
            hook = nullptr;
            once();
        }
    }
};

// A player over fakes, with two songs in the list: a.mid (selected) and b.mid.
class PlayerFixture : public ::testing::Test {
public:
    FakeMusicSystem engine;
    // world refers into engine, which is declared just before it and so is built first.
    FakeMusicWorld& world = engine.world;
    FakeList list;
    WorkState work;
    FakeClock clock;
    FakeDialogs dialogs;
    FakeEvents events;
    std::set<std::string> files{"/music/a.mid", "/music/b.mid"};
    std::deque<double> randoms; // the random numbers to hand out, in order; 0 once they run out
    // player is declared last so every service it refers to is built before it.
    Player player{PlayerServices{engine, list, work, clock, dialogs, events,
                                 [this](const std::string& path) { return files.count(path) > 0; },
                                 [](const std::string& path) { return path; }, [this] { return nextRandom(); }}};

    PlayerFixture() {
        list.keys = {"/music/a.mid", "/music/b.mid"};
        world.songs["/music/a.mid"] = FakeSong{307200};
        world.songs["/music/b.mid"] = FakeSong{7680};
        player.InitMusicEngine(false);
        world.calls.clear();
    }

    // Lets the song play on for seconds at tempo, then runs one timer tick.
    void playFor(float seconds, double tempo = 120.0) {
        clock.now += seconds;
        // Music time advances by seconds × tempo / 60 quarter notes in ticks, truncated: 0.128 s
        // at 120 is 0.256 of a quarter.
        world.musicTime += static_cast<MusicTime>(seconds * tempo * TicksPerQuarter / 60.0);
        player.MusicTimer_Timer();
    }
    // Ticks every 128 ms for about seconds.
    void tickFor(float seconds, double tempo = 120.0) {
        // The float sum decides the count: for 0.5 s it ticks at 0, 0.128, 0.256 and 0.384, so
        // four ticks.
        for (float done = 0.0F; done < seconds; done += 0.128F) {
            playFor(0.128F, tempo);
        }
    }
    // Playing means a segment is loaded and the player is not paused.
    bool playing() const { return player.engine().MusicSegment && !player.state().Paused; }
    double nextRandom() {
        if (randoms.empty()) {
            return 0.0;
        }
        const double r = randoms.front();
        randoms.pop_front();
        return r;
    }
};

} // namespace merovin::test
