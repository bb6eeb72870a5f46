#pragma once

#include "platform/smf/Song.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace merovin::smf {

struct ReadResult {
    std::optional<Song> song;
    std::string error; // why there is no song, for the user
};

// Reads a Standard MIDI File (formats 0, 1 and 2, the last played one pattern after another),
// also inside a RIFF RMID wrapper. A damaged track keeps the events read before the damage;
// the file fails only when nothing playable is left. Never reads outside data.
ReadResult readSong(std::span<const std::uint8_t> data);

// Reads a whole file by its native path, then as readSong.
ReadResult readSongFile(const std::string& path);

} // namespace merovin::smf
