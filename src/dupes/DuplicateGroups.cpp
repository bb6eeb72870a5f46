/*
 * Groups file prints for the duplicate search. Prints that share an opening fingerprint are picked
 * as candidates, and prints with equal whole-music fingerprints form groups. Within a group, only
 * members whose size another member shares need a digest. Members with equal size and digest then
 * form the identical sets. Every grouping goes through equalRuns, which sorts indexes by a key and
 * keeps the runs of two or more.
 */
#include "dupes/DuplicateGroups.h"

#include <algorithm>
#include <map>

namespace merovin {

namespace {

// Runs of equal keys among the members, each of two or more, ordered by their first member.
template <typename Key>
std::vector<std::vector<std::size_t>> equalRuns(std::span<const std::size_t> members, const Key& keyOf) {
    std::vector<std::size_t> order(members.begin(), members.end());
    // stable_sort keeps equal keys in member order, so each run lists its indexes ascending when
    // the members are given ascending.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keyOf(a) < keyOf(b); });
    std::vector<std::vector<std::size_t>> runs;
    for (std::size_t i = 0; i < order.size();) {
        std::size_t j = i + 1;
        // Each element is compared with the run's first; keys 3, 3, 5 give one run of the first
        // two and drop the lone 5.
        while (j < order.size() && keyOf(order[j]) == keyOf(order[i])) {
            ++j;
        }
        if (j - i >= 2) {
            runs.emplace_back(order.begin() + static_cast<std::ptrdiff_t>(i),
                              order.begin() + static_cast<std::ptrdiff_t>(j));
        }
        i = j;
    }
    // The runs come out in key order; sorting by their first index puts them in file order
    // instead.
    std::sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) { return a.front() < b.front(); });
    return runs;
}

} // namespace

std::vector<std::size_t> sharingAnOpening(std::span<const SongPrint> prints) {
    std::vector<std::size_t> withOpening;
    for (std::size_t i = 0; i < prints.size(); ++i) {
        if (prints[i].opening) {
            withOpening.push_back(i);
        }
    }
    std::vector<std::size_t> sharing;
    // The runs arrive grouped by key; their indexes are flattened and sorted back into print
    // order.
    for (const auto& run : equalRuns(withOpening, [&](std::size_t i) { return *prints[i].opening; })) {
        sharing.insert(sharing.end(), run.begin(), run.end());
    }
    std::sort(sharing.begin(), sharing.end());
    return sharing;
}

std::vector<DuplicateGroup> groupByMusic(std::span<const SongPrint> prints) {
    std::vector<std::size_t> withMusic;
    for (std::size_t i = 0; i < prints.size(); ++i) {
        if (prints[i].music) {
            withMusic.push_back(i);
        }
    }
    std::vector<DuplicateGroup> groups;
    for (auto& run : equalRuns(withMusic, [&](std::size_t i) { return *prints[i].music; })) {
        groups.push_back({std::move(run), {}});
    }
    return groups;
}

std::vector<std::size_t> needingDigest(const DuplicateGroup& group, std::span<const SongPrint> prints) {
    // Counts members per size; a member alone at its size cannot equal another byte for byte, so
    // it is left out and its file is never read for a digest.
    std::map<std::int64_t, std::size_t> sizes;
    for (const std::size_t member : group.members) {
        ++sizes[prints[member].size];
    }
    std::vector<std::size_t> needed;
    for (const std::size_t member : group.members) {
        if (sizes[prints[member].size] >= 2) {
            needed.push_back(member);
        }
    }
    return needed;
}

void findIdentical(DuplicateGroup& group, std::span<const SongPrint> prints) {
    std::vector<std::size_t> withDigest;
    for (const std::size_t member : group.members) {
        if (prints[member].digest) {
            withDigest.push_back(member);
        }
    }
    // The size is paired with the digest as the key, so equal digests count only together with
    // equal sizes.
    group.identical =
        equalRuns(withDigest, [&](std::size_t i) { return std::pair(prints[i].size, *prints[i].digest); });
}

} // namespace merovin
