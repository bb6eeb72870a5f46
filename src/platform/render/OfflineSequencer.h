#pragma once

#include "platform/engine/FluidSynthOutput.h"
#include "platform/smf/Song.h"
#include "platform/smf/TempoMap.h"

#include <cstdint>

namespace merovin {

// Plays a song into a synthesizer that has no audio host, as fast as it renders: each event is
// sent at its own frame on the song's tempo map, as the sequencer times it in playback, and the
// synthesizer's audio (through its limiter) is rendered between. After the song comes its release
// tail, at most MaxTailSeconds and over as soon as a stretch of it is silent.
class OfflineSequencer {
public:
    static constexpr double MaxTailSeconds = 3.0;
    // A stretch of tail whose every sample is below this level is silence (-80 dBFS).
    static constexpr float SilenceLevel = 1.0e-4F;
    static constexpr int TailStretch = 1024;

    // song and synth must outlive this object.
    OfflineSequencer(FluidSynthOutput& synth, const smf::Song& song);

    // Renders up to frames of interleaved stereo audio; returns how many were rendered, fewer
    // only at the end.
    int render(float* interleaved, int frames);
    bool finished() const { return m_finished; }
    // How much of the song (its tail left out) is rendered, from 0 to 1.
    double fraction() const;
    std::int64_t songFrames() const { return m_songFrames; }

private:
    std::int64_t frameOf(smf::SongTick tick) const;
    void sendDue();
    int renderTail(float* interleaved, int frames);

    FluidSynthOutput& m_synth;
    const smf::Song& m_song;
    smf::TempoMap m_tempo;
    double m_rate;
    std::int64_t m_songFrames;
    std::int64_t m_tailEnd;
    std::int64_t m_frame = 0;
    std::size_t m_next = 0;
    bool m_finished = false;
};

} // namespace merovin
