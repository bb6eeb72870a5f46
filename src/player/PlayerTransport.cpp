/*
 * Plays, pauses and stops the loaded song. PlayPlay_Click names the file, then PlayMusicFile loads
 * it only when no segment is held (loadPlayerFile, then outputCanPlay) and hands over to
 * startOrResume, which starts from tick 0 or just past a paused position. Failures go through
 * fileCannotPlay or becomeIdleAfterFailure, which both drop the segment; while m_holdFileFailure
 * is set, fileCannotPlay keeps the message in m_heldFileFailure for the caller instead of showing
 * it. stopPlayer releases the song and resets the time, tempo and slider controls.
 */
#include "player/PathBaseName.h"
#include "player/Player.h"
#include "player/ProgressMath.h"

namespace merovin {

namespace {
constexpr const char* MessageTitle = "Merovin";
constexpr int StartSettleMilliseconds = 128;
} // namespace

// A song already loaded resumes or restarts whatever row is selected, so that PlayerFile keeps
// naming the song that plays.
void Player::PlayPlay_Click() {
    if (m_services.list.rowCount() < 1 || m_services.work.Busy) {
        return;
    }
    // With a segment already held, PlayerFile is left alone even if another row is selected.
    if (!m_engine.MusicSegment) {
        // An empty result means no row is selected, and the click does nothing.
        const auto key = m_services.list.selectedKey();
        if (!key) {
            return;
        }
        m_state.PlayerFile = *key;
    }
    PlayMusicFile();
}

void Player::PlayMusicFile() {
    // The && stops early, so loading runs only without a segment, and a failed load returns before
    // anything starts.
    if (!m_engine.MusicSegment && !loadPlayerFile()) {
        return;
    }
    startOrResume();
}

bool Player::loadPlayerFile() {
    const std::string& path = m_state.PlayerFile;
    // A missing file returns with no message and no segment.
    if (!m_services.fileExists(path)) {
        return false;
    }
    m_view.musicNameCaption = baseNameWithoutExtension(path);
    m_view.musicNameTooltip = path;
    showNoticeAndSetUp(true, m_services.list.standardOf(path));
    SegmentLoadResult loaded;
    // The title is set back to ProductName right after the load, whether or not a segment came
    // back.
    m_services.events.runWhileDrawn([&] { loaded = m_engine.MusicLoader->loadSegment(path); });
    m_view.windowTitle = ProductName;
    if (!loaded.segment) {
        // Goes through fileCannotPlay so that play all can hold the message and try the next row.
        fileCannotPlay(
            i18n::format(i18n::text("player", "无法播放文件：\n%1\n%2"), m_services.displayText(path), loaded.error));
        return false;
    }
    // The segment is stored before the output check, so the becomeIdle that an unavailable port
    // triggers releases it again.
    m_engine.MusicSegment = loaded.segment;
    m_engine.MusicSegment->treatAsStandardMidiFile();
    m_engine.MusicSegment->letSongSetTimeSignature(true);
    m_engine.MusicSegment->letSongSetTempo(true);
    return outputCanPlay();
}

// A port that cannot play leaves the player idle; a default output that cannot sound is said
// once per run of the program, and the song still keeps time.
bool Player::outputCanPlay() {
    const MusicOutputStatus status = m_engine.MusicPerformance->outputStatus();
    if (status.kind == MusicOutputStatus::Kind::Unavailable) {
        becomeIdleAfterFailure(i18n::format(PortFailure, m_view.musicPortTooltip, status.reason));
        return false;
    }
    // A silent output still returns true, so the song is started.
    if (status.kind == MusicOutputStatus::Kind::Silent && !m_silentOutputReported) {
        m_silentOutputReported = true;
        m_services.dialogs.messageBox(UserDialogs::Icon::Warning, UserDialogs::Buttons::Ok, MessageTitle,
                                      i18n::format(i18n::text("player", "播放时将没有声音：\n%1"), status.reason));
    }
    return true;
}

void Player::startOrResume() {
    auto& performance = *m_engine.MusicPerformance;
    auto& segment = m_engine.MusicSegment;
    m_view.playPlayEnabled = false;
    m_view.musicPortEnabled = false;
    m_state.RunSeconds = 0.0F;
    // Resume: e.g. LastMusicTime 5000, StateStartTime 4000 and StartOffset 200 give position 1200,
    // so the new run starts at 1201. PlayedSeconds is kept and only RunSeconds restarts.
    if (m_state.Paused) {
        m_state.StartOffset = positionInSegment(m_state.LastMusicTime, m_state.StateStartTime, m_state.StartOffset) + 1;
        segment->setStartPoint(m_state.StartOffset);
        m_state.Paused = false;
    } else {
        // A fresh start forgets the tempo that was read and the earlier runs' seconds.
        m_state.FirstTempo = 0.0;
        m_state.TempoChanged = false;
        m_state.LastMusicTime = 0;
        m_state.StartOffset = 0;
        // An old state is stopped only when it exists and the engine still plays it.
        if (m_engine.MusicSegmentState && performance.isPlaying(segment.get(), m_engine.MusicSegmentState.get())) {
            performance.stop(segment.get(), m_engine.MusicSegmentState.get());
        }
        segment->setStartPoint(0);
        m_state.PlayedSeconds = 0.0F;
    }
    m_engine.MusicSegmentState = performance.play(segment);
    // Without a segment state the player goes idle with the port's name and reason, and the timer
    // stays off.
    if (!m_engine.MusicSegmentState) {
        becomeIdleAfterFailure(i18n::format(PortFailure, m_view.musicPortTooltip, performance.outputStatus().reason));
        return;
    }
    // The clock is read before the settling pause, and the state's start time only after it.
    m_state.PlayStartClock = m_services.clock.secondsSinceMidnight();
    m_services.clock.sleepMilliseconds(StartSettleMilliseconds);
    m_state.StateStartTime = m_engine.MusicSegmentState->startTime();
    m_view.musicTimerOn = true;
}

void Player::fileCannotPlay(const std::string& message) {
    if (!m_holdFileFailure) {
        becomeIdleAfterFailure(message);
        return;
    }
    // Held mode: no dialog, but the player still goes idle so that no segment is left.
    m_heldFileFailure = message;
    becomeIdle();
}

void Player::becomeIdleAfterFailure(const std::string& message) {
    becomeIdle();
    m_services.dialogs.messageBox(UserDialogs::Icon::Warning, UserDialogs::Buttons::Ok, MessageTitle, message);
}

void Player::becomeIdle() {
    // Elapsed seconds and the time labels are left as they are.
    m_engine.MusicSegmentState.reset();
    m_engine.MusicSegment.reset();
    m_state.Paused = false;
    m_view.musicTimerOn = false;
    m_view.playPlayEnabled = true;
    m_view.musicPortEnabled = true;
    m_view.musicNameCaption.clear();
    m_view.musicNameTooltip.clear();
}

void Player::PauseMusic() {
    const auto& performance = m_engine.MusicPerformance;
    // A copy of the shared pointer, so the object stays alive even if the progress tick below
    // resets the member.
    const auto segment = m_engine.MusicSegment;
    if (!segment || !performance || !performance->isPlaying(segment.get(), m_engine.MusicSegmentState.get())) {
        return;
    }
    m_view.musicTimerOn = false;
    // A last tick brings the run up to date before RunSeconds is folded into PlayedSeconds.
    UpdatePlayProgress();
    if (!m_engine.MusicSegment) {
        m_playingAll = false; // the tick found the end of the song or a vanished file: Pause ends there
        return;
    }
    m_state.Paused = true;
    m_state.PlayedSeconds = m_state.PlayedSeconds + m_state.RunSeconds;
    // The segment state pointer is kept; startOrResume replaces it when play resumes.
    m_engine.MusicPerformance->stop(segment.get(), nullptr);
    m_view.playPlayEnabled = true;
}

void Player::PlayStop_Click() {
    // Only this stop ends play all; stopPlayer on its own leaves m_playingAll as it is.
    m_playingAll = false;
    stopPlayer();
}

// The stop that the end of a song and a vanished file run: play all goes on after it.
void Player::stopPlayer() {
    // Busy is cleared even when no song is loaded.
    m_services.work.Busy = false;
    if (!m_engine.MusicSegment) {
        return;
    }
    m_view.musicTimerOn = false;
    m_state.Paused = false;
    if (m_engine.MusicPerformance) {
        m_engine.MusicPerformance->stop(m_engine.MusicSegment.get(), m_engine.MusicSegmentState.get());
    }
    m_view.musicPortEnabled = true;
    ReleaseMusic();
    m_view.playPlayEnabled = true;
    m_view.timePass = ZeroTimeLabel;
    m_view.timeEnd = ZeroTimeLabel;
    m_view.musicSpeed.clear();
    m_view.musicTempo.clear();
    m_view.sliderForeLeft = SliderEmptyLeft;
    m_view.musicNameCaption.clear();
    m_view.musicNameTooltip.clear();
}

void Player::MusicTable_DblClick() {
    if (m_services.work.Busy) {
        return;
    }
    // The stop below clears Busy through stopPlayer, so PlayPlay_Click, which returns while Busy
    // is set, still runs; Busy is cleared again at the end in every case.
    m_services.work.BeginWork();
    if (m_services.list.rowCount() >= 1) {
        PlayStop_Click();
        PlayPlay_Click();
    }
    m_services.work.Busy = false;
}

} // namespace merovin
