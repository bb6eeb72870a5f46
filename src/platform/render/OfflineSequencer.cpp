/*
 * Plays a parsed song into a synthesizer faster than real time. render moves a frame counter
 * forward, sends each event once its tick's frame is reached, and renders the synthesizer in runs
 * that stop exactly at the next event. After the song's last frame it renders the tail in
 * TailStretch chunks until one is wholly silent or m_tailEnd is reached, then reports finished.
 * Ticks become frames through the song's tempo map, rounded to the nearest frame.
 */
#include "platform/render/OfflineSequencer.h"

#include <algorithm>
#include <cmath>

namespace merovin {

OfflineSequencer::OfflineSequencer(FluidSynthOutput& synth, const smf::Song& song)
    : m_synth(synth), m_song(song), m_tempo(song.tempos), m_rate(synth.sampleRate()),
      m_songFrames(frameOf(song.length)), m_tailEnd(m_songFrames + std::llround(MaxTailSeconds * m_rate)) {}

std::int64_t OfflineSequencer::frameOf(smf::SongTick tick) const {
    // Example: an event 1.5 s into the song at 44100 Hz lands on frame 66150.
    return std::llround(m_tempo.secondsAt(tick) * m_rate);
}

// Messages due at the same frame go in the song's order, before that frame is rendered.
void OfflineSequencer::sendDue() {
    // The loop stops at the first event not yet due, so events must be in tick order for none to
    // be sent late.
    while (m_next < m_song.events.size() && frameOf(m_song.events[m_next].tick) <= m_frame) {
        m_synth.send(m_song.message(m_song.events[m_next]));
        ++m_next;
    }
}

int OfflineSequencer::render(float* interleaved, int frames) {
    int done = 0;
    while (done < frames && !m_finished) {
        sendDue();
        float* out = interleaved + static_cast<std::ptrdiff_t>(done) * 2;
        if (m_frame >= m_songFrames) {
            done += renderTail(out, frames - done);
            continue;
        }
        // Example: at frame 1000 with 500 frames asked and the next event at frame 1200, until is
        // 1200, so 200 frames render before that event is sent; count is always positive, since
        // sendDue has sent every event due by m_frame.
        std::int64_t until = std::min<std::int64_t>(m_songFrames, m_frame + (frames - done));
        if (m_next < m_song.events.size()) {
            until = std::min(until, frameOf(m_song.events[m_next].tick));
        }
        const auto count = static_cast<int>(until - m_frame);
        m_synth.render(out, count);
        m_frame += count;
        done += count;
    }
    return done;
}

// A silent stretch ends the recording and is left out of it.
int OfflineSequencer::renderTail(float* interleaved, int frames) {
    // The chunk is the smallest of what is still asked for, TailStretch, and what remains before
    // m_tailEnd.
    const auto count = static_cast<int>(std::min<std::int64_t>({frames, TailStretch, m_tailEnd - m_frame}));
    if (count <= 0) {
        m_finished = true;
        return 0;
    }
    m_synth.render(interleaved, count);
    const float* begin = interleaved;
    const float* end = begin + static_cast<std::ptrdiff_t>(count) * 2;
    // A silent chunk is rendered but not counted, so the output ends at the last chunk that held
    // sound and this call returns fewer frames than asked.
    if (std::all_of(begin, end, [](float s) { return std::fabs(s) < SilenceLevel; })) {
        m_finished = true;
        return 0;
    }
    m_frame += count;
    return count;
}

double OfflineSequencer::fraction() const {
    if (m_songFrames <= 0) {
        // A song of no length shows 0 until its tail ends, then 1; during the tail of a longer
        // song the value stays at 1.
        return m_finished ? 1.0 : 0.0;
    }
    return std::min(1.0, static_cast<double>(m_frame) / static_cast<double>(m_songFrames));
}

} // namespace merovin
