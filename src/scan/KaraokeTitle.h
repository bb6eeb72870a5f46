#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace merovin {

// A karaoke file's title: its first text event whose text begins with "@T" (the bytes FF 01, a
// length L of at least 3, then "@T") gives the L - 2 bytes after "@T", when they end inside the
// MIDI data (before midiEnd) and inside the buffer and read as a title that is not empty. The
// search starts at midiStart; nothing when there is no such event or it gives no title.
std::optional<std::string> karaokeTitleBytes(const unsigned char* data, std::size_t length, std::size_t midiStart,
                                             std::int64_t midiEnd);

} // namespace merovin
