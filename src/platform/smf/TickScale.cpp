/*
 * Derives, from a MIDI header's division word, the factor that turns file ticks into song ticks,
 * and applies it with clamping.
 */
#include "platform/smf/TickScale.h"

#include <cmath>
#include <limits>

namespace merovin::smf {

std::optional<TickScale> TickScale::fromDivision(std::uint16_t division) {
    if ((division & 0x8000U) == 0) {
        if (division == 0) {
            return std::nullopt;
        }
        // Division 96 gives 768 / 96 = 8 song ticks per file tick.
        return TickScale(static_cast<double>(SongTicksPerQuarter) / division, false);
    }
    // The high byte holds the frame rate negated: 0xE7 as int8 is -25, giving 25.
    const int framesPerSecond = -static_cast<std::int8_t>(division >> 8);
    const int ticksPerFrame = division & 0xFF;
    if ((framesPerSecond != 24 && framesPerSecond != 25 && framesPerSecond != 29 && framesPerSecond != 30) ||
        ticksPerFrame == 0) {
        return std::nullopt;
    }
    const double frames = framesPerSecond == 29 ? 30000.0 / 1001.0 : framesPerSecond;
    // That is 1536 song ticks per second, so 25 frames of 40 ticks give 1536 / 1000 = 1.536 per
    // file tick.
    const double songTicksPerSecond = SongTicksPerQuarter * 1e6 / DefaultMicrosPerQuarter;
    return TickScale(songTicksPerSecond / (frames * ticksPerFrame), true);
}

SongTick TickScale::toSongTicks(std::uint64_t fileTicks) const {
    const double ticks = std::floor(static_cast<double>(fileTicks) * m_factor + 1e-6);
    const double max = std::numeric_limits<SongTick>::max();
    return static_cast<SongTick>(ticks < max ? ticks : max);
}

} // namespace merovin::smf
