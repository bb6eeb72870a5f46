#pragma once

#include "platform/smf/Song.h"

#include <vector>

namespace merovin::smf {

// Song ticks to seconds and back over a tempo map.
class TempoMap {
public:
    explicit TempoMap(const std::vector<TempoPoint>& tempos);

    double secondsAt(SongTick tick) const;
    // The last tick reached at seconds (rounded down), 0 before the start.
    SongTick tickAt(double seconds) const;

private:
    struct Segment {
        SongTick tick;
        double seconds;
        double secondsPerTick;
    };
    const Segment& segmentForTick(SongTick tick) const;
    std::vector<Segment> m_segments;
};

// What is in force at a tick: the tempo in beats per minute, and the signature.
double tempoAt(const Song& song, SongTick tick);
SignaturePoint signatureAt(const Song& song, SongTick tick);

} // namespace merovin::smf
