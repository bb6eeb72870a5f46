/*
 * Tests PlayOrder over a FakeList of keys a to e. Rows are 1-based and 0 means no row, shown by
 * key() as "-". The order keeps track of the current row by its key, so tests reorder, remove, add
 * and rename keys between calls. Shuffles draw from a seeded generator, or from a scripted
 * sequence where the exact order is checked.
 */
#include "player/PlayOrder.h"
#include "PlayerFixture.h"

#include <algorithm>
#include <random>

namespace merovin::test {
namespace {

class PlayOrderTest : public ::testing::Test {
public:
    FakeList list;
    std::mt19937 generator{7};
    // The fixed seed makes every shuffle repeatable; each draw lies in [0, 1).
    PlayOrder order{list, [this] { return std::uniform_real_distribution<double>(0.0, 1.0)(generator); }};

    PlayOrderTest() { list.keys = {"a", "b", "c", "d", "e"}; }

    std::string key(std::int32_t row) const { return row == 0 ? "-" : list.keyAt(row); }
    std::vector<std::string> nextKeys(int count, bool shuffle, bool wrap) {
        std::vector<std::string> keys;
        for (int i = 0; i < count; ++i) {
            keys.push_back(key(order.next(shuffle, wrap)));
        }
        return keys;
    }
};

using Keys = std::vector<std::string>;

TEST_F(PlayOrderTest, ListOrderStepsForwardAndBackWithWrapping) {
    struct Case {
        std::int32_t current;
        bool wrap;
        Keys forward;
        Keys back;
    };
    // Row 3 is c: next gives d, e, then wraps to a, b. From d without wrap, next stops after e,
    // while previous wraps past a to e regardless.
    const Case cases[] = {
        {3, true, {"d", "e", "a", "b"}, {"b", "a", "e", "d"}},
        {4, false, {"e", "-", "-"}, {"c", "b", "a", "e"}},
        {0, true, {"a", "b"}, {"e", "d"}}, // no current row: next starts at the first, previous at the last
    };
    for (const Case& c : cases) {
        // The current row is reset before each direction so both walks start from the same place.
        order.setCurrent(c.current);
        EXPECT_EQ(nextKeys(static_cast<int>(c.forward.size()), false, c.wrap), c.forward) << c.current;
        order.setCurrent(c.current);
        Keys back;
        for (std::size_t i = 0; i < c.back.size(); ++i) {
            back.push_back(key(order.previous(false)));
        }
        EXPECT_EQ(back, c.back) << c.current;
    }
}

TEST_F(PlayOrderTest, ListOrderFollowsTheCurrentRowThroughSortingAndRemoval) {
    order.setCurrent(2); // b
    // In reversed order b sits at row 4, so the row after it is a at row 5.
    list.keys = {"e", "d", "c", "b", "a"};
    EXPECT_EQ(key(order.next(false, true)), "a") << "the row after b in the new order";
    list.keys = {"e", "d", "c", "b"}; // the current row a is removed at row 5, the end
    EXPECT_EQ(key(order.next(false, false)), "-");
    order.setCurrent(2); // d
    // d at row 2 is removed, so c now sits at row 2 and comes next.
    list.keys = {"e", "c", "b"};
    EXPECT_EQ(key(order.next(false, true)), "c") << "the row that took the removed row's place";
    order.setCurrent(2); // c
    // c at row 2 is removed; previous gives e at row 1, the row before its place.
    list.keys = {"e", "b"};
    EXPECT_EQ(key(order.previous(false)), "e");
    // On an empty list both directions give 0 rather than a row.
    list.keys.clear();
    EXPECT_EQ(order.next(false, true), 0);
    EXPECT_EQ(order.previous(false), 0);
}

TEST_F(PlayOrderTest, AShufflePlaysEveryRowOnceBeforeAnyRepeatsAndNeverTheSameSongTwiceInARow) {
    // restart(2) opens a round with b, so b counts as played in that round.
    order.restart(2);
    Keys played{"b"};
    const Keys rest = nextKeys(4, true, false);
    played.insert(played.end(), rest.begin(), rest.end());
    EXPECT_EQ(key(order.next(true, false)), "-") << "the round is over";
    Keys sorted = played;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, list.keys) << "the round starts with the chosen row and holds every row once";

    std::string last = played.back();
    // Fifty wrapped rounds: each must hold all five keys once, and none may open with the song
    // that closed the round before.
    for (int round = 0; round < 50; ++round) {
        Keys keys = nextKeys(5, true, true);
        EXPECT_NE(keys.front(), last) << round;
        last = keys.back();
        std::sort(keys.begin(), keys.end());
        EXPECT_EQ(keys, list.keys) << round;
    }
}

TEST_F(PlayOrderTest, AShuffleTakesItsOrderFromTheRandomNumbers) {
    // Four draws cover a five-row shuffle, one draw per position from the last down to the second.
    std::deque<double> randoms{0.99, 0.0, 0.5, 0.0};
    PlayOrder scripted(list, [&randoms] {
        const double r = randoms.empty() ? 0.0 : randoms.front();
        randoms.pop_front();
        return r;
    });
    // From the end: e stays (0.99 of 5), d<->a (0 of 4), b<->c (0.5 of 3), c<->d (0 of 2).
    for (const char* expected : {"c", "d", "b", "a", "e"}) {
        EXPECT_EQ(key(scripted.next(true, false)), expected);
    }
}

TEST_F(PlayOrderTest, AShuffleRetracesWithPreviousAndPassesOverRemovedRows) {
    // The round opens with a; previous walks back through it and ends at a.
    order.restart(1);
    const Keys forward = nextKeys(3, true, false);
    EXPECT_EQ(key(order.previous(true)), forward[1]);
    EXPECT_EQ(key(order.previous(true)), forward[0]);
    EXPECT_EQ(key(order.previous(true)), "a");
    // Stepping forward again replays forward[0], so the next call continues after it.
    order.next(true, false); // forward[0] again

    // forward[1] is removed from the list; the round skips it and goes on to forward[2].
    list.keys.erase(std::find(list.keys.begin(), list.keys.end(), forward[1]));
    EXPECT_EQ(key(order.next(true, false)), forward[2]) << "a removed row is passed over";
    // z is added at the front during the round; it must not take a turn until the next round.
    list.keys.insert(list.keys.begin(), "z");
    Keys left = list.keys;
    // left is the single original row this round has not played yet.
    std::erase_if(left,
                  [&](const std::string& k) { return k == "z" || k == "a" || k == forward[0] || k == forward[2]; });
    ASSERT_EQ(left.size(), 1U);
    EXPECT_EQ(key(order.next(true, false)), left.front());
    EXPECT_EQ(key(order.next(true, false)), "-") << "a row added during a round waits for the next one";
    // The next round, with wrap on, includes z.
    Keys next = nextKeys(5, true, true);
    EXPECT_NE(std::find(next.begin(), next.end(), "z"), next.end());
}

TEST_F(PlayOrderTest, ARenamedRowKeepsItsTurnInTheShuffleRound) {
    order.restart(1);
    Keys played{"a"};
    for (const std::string& k : nextKeys(2, true, false)) {
        played.push_back(k);
    }
    // Each key is renamed in the order before the list changes, so the order can match its rows by
    // their new keys.
    for (std::string& k : list.keys) {
        order.rename(k, k + "2");
        k += "2";
    }
    Keys rest = nextKeys(2, true, false);
    EXPECT_EQ(key(order.next(true, false)), "-") << "the round ends after the rows it had left";
    for (const std::string& k : played) {
        // The rows played before the renaming, under their new names, complete the round.
        rest.push_back(k + "2");
    }
    std::sort(rest.begin(), rest.end());
    EXPECT_EQ(rest, (Keys{"a2", "b2", "c2", "d2", "e2"}));
}

} // namespace
} // namespace merovin::test
