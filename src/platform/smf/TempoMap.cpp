/*
 * Converts song ticks to seconds and back through segments, each holding its first tick, the
 * seconds elapsed there and the seconds per tick. The first segment is the default tempo at tick
 * 0. Both directions binary-search the segment in force and add a linear part.
 */
#include "platform/smf/TempoMap.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace merovin::smf {

namespace {
double secondsPerTick(std::uint32_t microsPerQuarter) {
    // At 500000 microseconds per quarter: 0.5 / 768 ≈ 0.000651 seconds per tick.
    return microsPerQuarter / 1e6 / SongTicksPerQuarter;
}

template <typename Points> const auto& inForceAt(const Points& points, SongTick tick) {
    auto next = std::upper_bound(points.begin(), points.end(), tick,
                                 [](SongTick t, const auto& point) { return t < point.tick; });
    // Before the first point, the first one counts. Every caller here passes a non-empty list.
    return next == points.begin() ? *next : *std::prev(next);
}
} // namespace

TempoMap::TempoMap(const std::vector<TempoPoint>& tempos) {
    m_segments.push_back({0, 0.0, secondsPerTick(DefaultMicrosPerQuarter)});
    for (const auto& point : tempos) {
        const Segment& last = m_segments.back();
        const double seconds = last.seconds + (point.tick - last.tick) * last.secondsPerTick;
        // A point at the last segment's tick replaces its rate instead of adding an empty segment,
        // so a tempo at tick 0 overrides the default.
        if (point.tick == last.tick) {
            m_segments.back().secondsPerTick = secondsPerTick(point.microsPerQuarter);
        } else {
            m_segments.push_back({point.tick, seconds, secondsPerTick(point.microsPerQuarter)});
        }
    }
}

const TempoMap::Segment& TempoMap::segmentForTick(SongTick tick) const {
    return inForceAt(m_segments, tick);
}

double TempoMap::secondsAt(SongTick tick) const {
    const Segment& segment = segmentForTick(tick);
    return segment.seconds + (tick - segment.tick) * segment.secondsPerTick;
}

SongTick TempoMap::tickAt(double seconds) const {
    if (!(seconds > 0.0)) {
        return 0;
    }
    auto next = std::upper_bound(m_segments.begin(), m_segments.end(), seconds,
                                 [](double s, const Segment& segment) { return s < segment.seconds; });
    const Segment& segment = *std::prev(next);
    // The 1e-9 keeps a time that secondsAt gave for an exact tick from flooring to the tick before
    // it.
    const double tick = segment.tick + std::floor((seconds - segment.seconds) / segment.secondsPerTick + 1e-9);
    return static_cast<SongTick>(std::min(tick, static_cast<double>(std::numeric_limits<SongTick>::max())));
}

double tempoAt(const Song& song, SongTick tick) {
    if (song.tempos.empty()) {
        return 120.0;
    }
    return 60e6 / inForceAt(song.tempos, tick).microsPerQuarter;
}

SignaturePoint signatureAt(const Song& song, SongTick tick) {
    return song.signatures.empty() ? SignaturePoint{} : inForceAt(song.signatures, tick);
}

} // namespace merovin::smf
