#pragma once

#include "platform/smf/Song.h"

#include <initializer_list>

namespace merovin::test {

// A song written directly as a timeline, for engine tests.
inline smf::Song songOf(std::initializer_list<std::pair<smf::SongTick, std::vector<std::uint8_t>>> events,
                        std::vector<smf::TempoPoint> tempos = {{0, 500000}}) {
    smf::Song song;
    for (const auto& [tick, bytes] : events) {
        song.events.push_back(
            {tick, static_cast<std::uint32_t>(song.bytes.size()), static_cast<std::uint32_t>(bytes.size())});
        song.bytes.insert(song.bytes.end(), bytes.begin(), bytes.end());
        song.length = std::max(song.length, tick);
    }
    song.tempos = std::move(tempos);
    song.signatures = {smf::SignaturePoint{}};
    return song;
}

} // namespace merovin::test
