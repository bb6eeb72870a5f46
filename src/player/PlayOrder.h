#pragma once

#include "player/PlayerList.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace merovin {

// Yields r with 0 <= r < 1.
using RandomSource = std::function<double()>;

// The rows that play all, previous and next step through: the list's own order, or a shuffle
// that plays every row once before any row repeats. The current row is followed by its key, so
// rows sorted, added or removed meanwhile do not lose the place.
class PlayOrder {
public:
    PlayOrder(const PlayerList& list, RandomSource random) : m_list(list), m_random(std::move(random)) {}

    // Makes a row current (0: none). A shuffle round goes on while the row is its current one.
    void setCurrent(std::int32_t row);
    // Makes the row with this key current, wherever the list now holds it.
    void follow(const std::string& key);
    // Makes a row current and ends the shuffle round, so that the next step begins a new one.
    void restart(std::int32_t row);
    // A row's key changed with its file's name; the row keeps its place in the order.
    void rename(const std::string& from, const std::string& to);
    // The row after the current one, which becomes current; 0 past the end when wrap is false,
    // and when the list is empty.
    std::int32_t next(bool shuffle, bool wrap);
    // The row before the current one, wrapping at the start; it becomes current. 0 for an empty list.
    std::int32_t previous(bool shuffle);

private:
    std::int32_t rowOf(const std::string& key, std::int32_t hint) const;
    std::int32_t currentRow() const { return rowOf(m_currentKey, m_currentRow); }
    void setCurrentKey(const std::string& key, std::int32_t row);
    std::int32_t nextInList(bool wrap);
    std::int32_t previousInList();
    std::int32_t nextInShuffle(bool wrap);
    std::int32_t previousInShuffle();
    bool roundHoldsCurrent() const;
    void newRound(const std::string& first);
    std::size_t pick(std::size_t count) const;

    const PlayerList& m_list;
    RandomSource m_random;
    std::string m_currentKey; // empty: no current row (a row's key is never empty)
    std::int32_t m_currentRow = 0;
    std::vector<std::string> m_round;
    std::ptrdiff_t m_at = -1; // the current row's place in the round; -1 before its first row
};

} // namespace merovin
