/*
 * Finds the MIDI data of a RIFF RMID file by walking its chunks from offset 12, each an 8-byte
 * header and a body; any other input is returned as it is.
 */
#include "platform/smf/RiffMidi.h"

#include "platform/smf/ByteReader.h"

#include <algorithm>
#include <cstring>

namespace merovin::smf {

namespace {
bool hasTag(std::span<const std::uint8_t> data, std::size_t at, const char* tag) {
    return data.size() >= at + 4 && std::memcmp(data.data() + at, tag, 4) == 0;
}
} // namespace

std::optional<std::span<const std::uint8_t>> midiDataOf(std::span<const std::uint8_t> file) {
    if (!hasTag(file, 0, "RIFF") || !hasTag(file, 8, "RMID")) {
        return file;
    }
    std::size_t pos = 12;
    while (pos + 8 <= file.size()) {
        const std::uint32_t size = littleEndian32(file.subspan(pos + 4).first<4>());
        const std::size_t body = pos + 8;
        const std::size_t available = std::min<std::size_t>(size, file.size() - body);
        if (hasTag(file, pos, "data")) {
            return file.subspan(body, available);
        }
        // RIFF bodies are padded to an even size: a 7-byte chunk at 12 puts the next chunk at 12 +
        // 8 + 7 + 1 = 28.
        pos = body + available + (size & 1U);
    }
    return std::nullopt;
}

} // namespace merovin::smf
