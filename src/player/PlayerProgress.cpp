/*
 * Drives playback progress from the timer. Each tick checks that the file still exists, detects
 * the end of the song and works out the position in the segment and the time played. It also works
 * out a length estimate, filling the view's labels, the slider and the row's time cell. A tick
 * that finds no segment loaded lets play all or repeat start the next song.
 */
#include "player/Player.h"
#include "player/ProgressMath.h"
#include "player/TimeLabel.h"

#include <algorithm>

namespace merovin {

namespace {
constexpr float SecondsPerDay = 86400.0F;
}

// At the end of a song, play all moves on to the next row where the repeat rule would play the
// selected row again.
void Player::MusicTimer_Timer() {
    UpdatePlayProgress();
    // Nothing moves on while a segment is loaded; play all and repeat act only once none is.
    if (m_engine.MusicSegment) {
        return;
    }
    if (m_playingAll) {
        advancePlayAll();
    } else if (m_view.playRollChecked) {
        PlayPlay_Click();
    }
}

void Player::UpdatePlayProgress() {
    // A file deleted or moved during play clears PlayerFile and stops the player.
    if (!m_services.fileExists(m_state.PlayerFile)) {
        m_state.PlayerFile.clear();
        stopPlayer();
        return;
    }
    const auto& performance = m_engine.MusicPerformance;
    if (!performance || !m_engine.MusicSegmentState) {
        return;
    }
    // The state alone identifies the instance, so no segment is passed.
    if (!performance->isPlaying(nullptr, m_engine.MusicSegmentState.get())) {
        endOfSong();
        return;
    }
    const MusicTime length = m_engine.MusicSegment ? m_engine.MusicSegment->length() : m_state.SegmentLength;
    // At least 1 tick, which also bounds the position clamp below.
    m_state.SegmentLength = std::max(length, 1);
    // The position comes from LastMusicTime, read on the previous tick, before that value is
    // refreshed.
    MusicTime position = positionInSegment(m_state.LastMusicTime, m_state.StateStartTime, m_state.StartOffset);
    m_state.LastMusicTime = performance->musicTime();
    position = std::clamp(position, 0, m_state.SegmentLength);
    m_state.RunSeconds = m_services.clock.secondsSinceMidnight() - m_state.PlayStartClock;
    // A play spanning midnight gives a negative difference; a day is added: started at 86390, now
    // 10, gives -86380 + 86400 = 20.
    if (m_state.RunSeconds < 0.0F) {
        m_state.RunSeconds = m_state.RunSeconds + SecondsPerDay;
    }
    if (m_engine.MusicSegment && position > 0) {
        showProgress(position);
    }
    m_view.sliderForeLeft = sliderLeftAt(position, m_state.SegmentLength);
}

void Player::showProgress(MusicTime position) {
    const float elapsed = m_state.PlayedSeconds + m_state.RunSeconds;
    float estimate = lengthFromProgress(m_state.SegmentLength, elapsed, position);
    // Tempo and the estimate are taken only after the first second of running.
    if (m_state.RunSeconds > 1.0F) {
        const auto& performance = *m_engine.MusicPerformance;
        m_state.CurrentTempo = performance.tempoAt(position);
        // Once the tempo differs from the first one read, the estimate from progress stays in use
        // instead of the length at one tempo.
        if (m_state.CurrentTempo != m_state.FirstTempo && m_state.FirstTempo != 0.0) {
            m_state.TempoChanged = true;
        }
        if (m_state.FirstTempo == 0.0) {
            m_state.FirstTempo = m_state.CurrentTempo;
        }
        m_view.musicSpeed = tempoText(m_state.CurrentTempo);
        if (!m_state.TempoChanged) {
            estimate = lengthAtTempo(m_state.SegmentLength, m_state.CurrentTempo);
        }
        showEstimate(estimate);
    }
    m_state.TimeSignature = m_engine.MusicPerformance->timeSignatureAt(position);
    m_view.musicTempo = timeSignatureText(m_state.TimeSignature);
    ShowTimeLabel(elapsed, m_view.timePass);
}

// The row's time cell is filled once per fresh play, while it is empty.
void Player::showEstimate(float estimate) {
    ShowTimeLabel(estimate, m_view.timeEnd);
    const auto cell = m_services.list.timeCell(m_state.PlayerFile);
    // Only a row that exists and has an empty cell takes the estimate.
    if (cell && cell->empty()) {
        m_services.list.setTimeCell(m_state.PlayerFile, withoutMilliseconds(m_view.timeEnd));
    }
}

// At the natural end the cell takes the last estimate, replacing what was there.
void Player::endOfSong() {
    // A paused song is not treated as ended.
    if (m_state.Paused) {
        return;
    }
    m_services.list.setTimeCell(m_state.PlayerFile, withoutMilliseconds(m_view.timeEnd));
    stopPlayer();
}

} // namespace merovin
