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

// Hits and chords at odd moments across a tempo change, so that most fall inside a rendered block;
// it ends with the last note's release.
inline smf::Song hitsAndChords() {
    return songOf({{0, {0xC0, 0x10}},
                   {37, {0x99, 76, 127}},
                   {133, {0x89, 76, 0}},
                   {500, {0x90, 60, 90}},
                   {500, {0x90, 64, 90}},
                   {911, {0x80, 60, 0}},
                   {1013, {0x99, 76, 127}},
                   {1100, {0x80, 64, 0}},
                   {1621, {0x99, 77, 127}},
                   {2300, {0x89, 77, 0}}},
                  {{0, 500000}, {1000, 350000}});
}

} // namespace merovin::test
