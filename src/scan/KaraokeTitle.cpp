#include "scan/KaraokeTitle.h"

#include "text/PathText.h"

#include <cstring>

namespace merovin {

namespace {

constexpr unsigned char Marker[] = {0xFF, 0x01};
constexpr std::size_t MinimumLength = 3;

// The first FF 01 L "@T" with L of at least 3 at or after from; length when there is none.
std::size_t nextTitleEvent(const unsigned char* data, std::size_t length, std::size_t from) {
    for (std::size_t i = from; i + 5 <= length; ++i) {
        if (std::memcmp(data + i, Marker, 2) == 0 && data[i + 2] >= MinimumLength && data[i + 3] == '@' &&
            data[i + 4] == 'T') {
            return i;
        }
    }
    return length;
}

} // namespace

std::optional<std::string> karaokeTitleBytes(const unsigned char* data, std::size_t length, std::size_t midiStart,
                                             std::int64_t midiEnd) {
    const std::size_t at = nextTitleEvent(data, length, midiStart);
    if (at == length) {
        return std::nullopt;
    }
    const std::size_t textLength = data[at + 2];
    const auto end = static_cast<std::int64_t>(at + 3 + textLength); // one past the last byte
    if (end > midiEnd || end > static_cast<std::int64_t>(length)) {
        return std::nullopt;
    }
    std::string bytes(reinterpret_cast<const char*>(data + at + 5), textLength - 2);
    // Spaces alone make no title in any encoding.
    if (trimSpaces(bytes).empty()) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace merovin
