#include "player/Player.h"
#include "player/ProgressMath.h"
#include "player/TimeLabel.h"

#include <algorithm>
#include <cmath>

namespace merovin {

void Player::PauseOrResume() {
    if (!m_engine.MusicSegment) {
        return;
    }
    if (m_state.Paused) {
        PlayPlay_Click();
    } else {
        PauseMusic();
    }
}

MusicTime Player::seekTarget(float fraction) const {
    const double length = m_engine.MusicSegment->length();
    return static_cast<MusicTime>(std::lround(std::clamp(static_cast<double>(fraction), 0.0, 1.0) * length));
}

// While the song's tempo has not changed, the tempo now in force times the whole way; after a
// change, the pace the song has kept so far.
float Player::secondsAt(MusicTime target) const {
    const MusicTime position = positionInSegment(m_state.LastMusicTime, m_state.StateStartTime, m_state.StartOffset);
    const float elapsed = m_state.PlayedSeconds + (m_state.Paused ? 0.0F : m_state.RunSeconds);
    const double tempo = m_state.TempoChanged ? 0.0 : m_engine.MusicPerformance->tempoAt(std::max(position, 0));
    return secondsAtPosition(target, tempo, elapsed, position);
}

void Player::FrameSlider_Drag(float fraction) {
    if (!m_engine.MusicSegment || !m_engine.MusicPerformance) {
        return;
    }
    ShowTimeLabel(secondsAt(seekTarget(fraction)), m_view.timeDragged);
}

void Player::FrameSlider_Release(float fraction) {
    m_view.timeDragged.clear();
    if (!m_engine.MusicSegment || !m_engine.MusicPerformance || !m_engine.MusicSegmentState) {
        return;
    }
    jumpTo(seekTarget(fraction));
}

// The elapsed time restarts from the target's time; a paused song is only moved, and resumes
// from the target, since resuming starts one tick past the position it reads.
void Player::jumpTo(MusicTime target) {
    auto& performance = *m_engine.MusicPerformance;
    const auto& segment = m_engine.MusicSegment;
    const float seconds = secondsAt(target);
    m_state.PlayedSeconds = seconds;
    m_state.RunSeconds = 0.0F;
    m_view.sliderForeLeft = sliderLeftAt(target, std::max(segment->length(), 1));
    ShowTimeLabel(seconds, m_view.timePass);
    if (m_state.Paused) {
        m_state.LastMusicTime = m_state.StateStartTime;
        m_state.StartOffset = target - 1;
        return;
    }
    performance.stop(segment.get(), nullptr);
    segment->setStartPoint(target);
    m_engine.MusicSegmentState = performance.play(segment);
    if (!m_engine.MusicSegmentState) {
        becomeIdleAfterFailure(i18n::format(PortFailure, m_view.musicPortTooltip, performance.outputStatus().reason));
        return;
    }
    m_state.StartOffset = target;
    m_state.StateStartTime = m_engine.MusicSegmentState->startTime();
    m_state.LastMusicTime = m_state.StateStartTime;
    m_state.PlayStartClock = m_services.clock.secondsSinceMidnight();
}

} // namespace merovin
