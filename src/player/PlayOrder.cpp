/*
 * Steps through list rows in list order or in shuffle rounds, holding the current row as a key
 * plus the row it was last seen at, so sorting, adding and removing rows keep the place. List
 * steps resolve the key to a row and move one step. Shuffle steps walk m_round, a shuffled
 * snapshot of the list's keys, passing over keys no longer in the list and building a new round
 * whenever the key at m_at is not the current one.
 */
#include "player/PlayOrder.h"

#include <algorithm>
#include <utility>

namespace merovin {

void PlayOrder::setCurrent(std::int32_t row) {
    // Row 0 or below stores an empty key, which setCurrentKey turns into no current row.
    setCurrentKey(row >= 1 ? m_list.keyAt(row) : std::string(), row);
}

void PlayOrder::follow(const std::string& key) {
    if (key != m_currentKey) {
        // A new key gets hint 0, so the next lookup searches the whole list; the same key keeps
        // its hint.
        setCurrentKey(key, 0);
    }
}

void PlayOrder::restart(std::int32_t row) {
    setCurrent(row);
    // An empty round with m_at at -1 makes roundHoldsCurrent false, so the next shuffle step
    // builds a new round.
    m_round.clear();
    m_at = -1;
}

void PlayOrder::rename(const std::string& from, const std::string& to) {
    if (m_currentKey == from) {
        m_currentKey = to;
    }
    // Every occurrence is replaced, so the renamed row keeps its place in the round.
    std::replace(m_round.begin(), m_round.end(), from, to);
}

std::int32_t PlayOrder::next(bool shuffle, bool wrap) {
    return shuffle ? nextInShuffle(wrap) : nextInList(wrap);
}

std::int32_t PlayOrder::previous(bool shuffle) {
    return shuffle ? previousInShuffle() : previousInList();
}

void PlayOrder::setCurrentKey(const std::string& key, std::int32_t row) {
    m_currentKey = key;
    m_currentRow = key.empty() ? 0 : row;
}

// The hint is where the key was last seen; a search of the whole list follows a sorted row.
std::int32_t PlayOrder::rowOf(const std::string& key, std::int32_t hint) const {
    const std::int32_t count = m_list.rowCount();
    if (key.empty()) {
        return 0;
    }
    // The hint is checked first; only a stale or missing hint costs a scan of the list.
    if (hint >= 1 && hint <= count && m_list.keyAt(hint) == key) {
        return hint;
    }
    for (std::int32_t row = 1; row <= count; ++row) {
        if (m_list.keyAt(row) == key) {
            return row;
        }
    }
    return 0;
}

// A current row that was removed leaves its place to the row that followed it.
std::int32_t PlayOrder::nextInList(bool wrap) {
    const std::int32_t count = m_list.rowCount();
    const std::int32_t found = currentRow();
    std::int32_t row = 1;
    if (found != 0) {
        row = found + 1;
    } else if (!m_currentKey.empty()) {
        // The key is gone but m_currentRow is where it sat, so the row now there, the former
        // follower, plays next: row 3 removed, the old row 4 is now row 3 and is returned.
        row = std::max(m_currentRow, 1);
    }
    if (row > count) {
        if (!wrap || count < 1) {
            return 0;
        }
        row = 1;
    }
    setCurrent(row);
    return row;
}

std::int32_t PlayOrder::previousInList() {
    const std::int32_t count = m_list.rowCount();
    const std::int32_t found = currentRow();
    std::int32_t row = count;
    if (found != 0) {
        row = found - 1;
    } else if (!m_currentKey.empty()) {
        // For a removed current row, the one before its old place: removed from row 3, row 2 is
        // returned.
        row = m_currentRow - 1;
    }
    // Stepping before row 1, or a stale row beyond a shrunken list, wraps to the last row; an
    // empty list gives 0, which setCurrent makes no current row.
    if (row < 1 || row > count) {
        row = count;
    }
    setCurrent(row);
    return row;
}

bool PlayOrder::roundHoldsCurrent() const {
    return m_at >= 0 && static_cast<std::size_t>(m_at) < m_round.size() &&
           m_round[static_cast<std::size_t>(m_at)] == m_currentKey;
}

// Every row of the list in a random order; first, when it is in the list, leads the round.
void PlayOrder::newRound(const std::string& first) {
    const std::int32_t count = m_list.rowCount();
    m_round.clear();
    for (std::int32_t row = 1; row <= count; ++row) {
        m_round.push_back(m_list.keyAt(row));
    }
    // Fisher-Yates shuffle: each position from the last down to the second swaps with one at
    // pick(i), an index from 0 to i-1.
    for (std::size_t i = m_round.size(); i > 1; --i) {
        std::swap(m_round[i - 1], m_round[pick(i)]);
    }
    m_at = -1;
    // A found first goes to the front with m_at 0, so the round counts it as played; otherwise
    // m_at stays -1 and the next step takes index 0.
    const auto lead = std::find(m_round.begin(), m_round.end(), first);
    if (!first.empty() && lead != m_round.end()) {
        std::iter_swap(m_round.begin(), lead);
        m_at = 0;
    }
}

std::int32_t PlayOrder::nextInShuffle(bool wrap) {
    // A round whose m_at ran past its end is kept, so the wrap handling below decides what follows
    // rather than a fresh round replaying at once.
    const bool roundIsOver = !m_round.empty() && m_at >= static_cast<std::ptrdiff_t>(m_round.size());
    if (!roundHoldsCurrent() && !roundIsOver) {
        newRound(currentRow() != 0 ? m_currentKey : std::string());
    }
    for (bool renewed = false;;) {
        const auto size = static_cast<std::ptrdiff_t>(m_round.size());
        // min keeps m_at at size for a finished round; keys whose rows were removed are passed
        // over.
        for (m_at = std::min(m_at + 1, size); m_at < size; ++m_at) {
            const std::string& key = m_round[static_cast<std::size_t>(m_at)];
            if (const std::int32_t row = rowOf(key, 0); row != 0) {
                setCurrentKey(key, row);
                return row;
            }
        }
        // One renewal at most, so a round whose keys have all vanished cannot loop; without wrap
        // the end of a round ends play.
        if (!wrap || renewed || m_list.rowCount() < 1) {
            return 0;
        }
        // The song that ended a round does not open the next one.
        newRound(std::string());
        if (m_round.size() > 1 && m_round.front() == m_currentKey) {
            // Swaps the leading key with one picked from index 1 to size-1.
            std::swap(m_round.front(), m_round[1 + pick(m_round.size() - 1)]);
        }
        renewed = true;
    }
}

std::int32_t PlayOrder::previousInShuffle() {
    if (!roundHoldsCurrent()) {
        newRound(currentRow() != 0 ? m_currentKey : std::string());
    }
    // A second pass over a fresh round covers a round whose rows have all been removed.
    for (int pass = 0; pass < 2; ++pass) {
        const auto size = static_cast<std::ptrdiff_t>(m_round.size());
        for (std::ptrdiff_t tries = 0; tries < size; ++tries) {
            // Stepping back from the first key, or from -1, wraps to the round's last key; tries
            // limits the search to one lap.
            m_at = m_at <= 0 ? size - 1 : m_at - 1;
            const std::string& key = m_round[static_cast<std::size_t>(m_at)];
            if (const std::int32_t row = rowOf(key, 0); row != 0) {
                setCurrentKey(key, row);
                return row;
            }
        }
        newRound(std::string());
    }
    return 0;
}

std::size_t PlayOrder::pick(std::size_t count) const {
    // The clamp bounds a random value out of range, and min stops r of exactly 1 giving count:
    // count 5, r 0.99 gives 4.
    const double r = std::clamp(m_random(), 0.0, 1.0);
    return std::min(count - 1, static_cast<std::size_t>(r * static_cast<double>(count)));
}

} // namespace merovin
