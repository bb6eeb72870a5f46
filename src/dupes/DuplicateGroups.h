#pragma once

#include "dupes/ContentDigest.h"
#include "dupes/MusicFingerprint.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace merovin {

// What the search knows of one file.
struct SongPrint {
    std::optional<MusicFingerprint> opening; // none: no MIDI, unreadable, or no message in it
    std::optional<MusicFingerprint> music;   // the whole song's, once made
    std::int64_t size = 0;
    std::optional<ContentDigest> digest; // made only where it can tell copies apart
};

// Files with the same music: indexes into the prints, in their order; the files among them whose
// bytes are equal, each set of two or more in the same order.
struct DuplicateGroup {
    std::vector<std::size_t> members;
    std::vector<std::vector<std::size_t>> identical;
};

// The prints whose opening another print shares, in their order: only they can hold the same music.
std::vector<std::size_t> sharingAnOpening(std::span<const SongPrint> prints);

// Every set of two or more prints with the same music, ordered by their first member.
std::vector<DuplicateGroup> groupByMusic(std::span<const SongPrint> prints);

// The members whose bytes could equal another member's: only a file of the same size can.
std::vector<std::size_t> needingDigest(const DuplicateGroup& group, std::span<const SongPrint> prints);

// Fills group.identical from the members' sizes and digests; a member without a digest is in none.
void findIdentical(DuplicateGroup& group, std::span<const SongPrint> prints);

} // namespace merovin
