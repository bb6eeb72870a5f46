#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace merovin::smf {

// The Standard MIDI File a file holds: inside a RIFF RMID wrapper the body of its "data" chunk,
// cut at the file's end (none when the wrapper has no such chunk); any other file as it is.
std::optional<std::span<const std::uint8_t>> midiDataOf(std::span<const std::uint8_t> file);

} // namespace merovin::smf
