#pragma once

#include "platform/smf/Song.h"

#include <cstdint>
#include <optional>

namespace merovin::smf {

// Turns a file's ticks into song ticks. A metrical division counts ticks per quarter note; an
// SMPTE division counts frames, which become song ticks at the song's default 120 beats per
// minute (the file's tempo events do not apply to it).
class TickScale {
public:
    static std::optional<TickScale> fromDivision(std::uint16_t division);

    SongTick toSongTicks(std::uint64_t fileTicks) const;
    bool isSmpte() const { return m_smpte; }

private:
    TickScale(double songTicksPerFileTick, bool smpte) : m_factor(songTicksPerFileTick), m_smpte(smpte) {}
    double m_factor;
    bool m_smpte;
};

} // namespace merovin::smf
