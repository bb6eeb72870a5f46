#pragma once

#include "i18n/Translate.h"
#include "list/PlayerControl.h"
#include "list/WorkState.h"
#include "platform/EventYield.h"
#include "platform/UserDialogs.h"
#include "player/MusicEngine.h"
#include "player/PlayOrder.h"
#include "player/PlayerClock.h"
#include "player/PlayerList.h"
#include "player/PlayerState.h"
#include "player/PlayerView.h"
#include "player/SoundFontChoice.h"

#include <functional>
#include <set>
#include <string>

namespace merovin {

// Everything the player asks of the rest of the program.
struct PlayerServices {
    MusicSystem& engine;
    PlayerList& list;
    WorkState& work;
    PlayerClock& clock;
    UserDialogs& dialogs;
    EventYield& events;
    // The existence test for a native path: ordinary files only.
    std::function<bool(const std::string&)> fileExists;
    // Native path bytes as text for a message box.
    std::function<std::string(const std::string&)> displayText;
    // Shuffles the play order.
    RandomSource random;
};

// Play, pause, stop, the progress tick and repeat, play all, previous and next, with the engine
// set-up they need. All of it runs on the user-interface thread; the window draws view() after
// each call.
class Player : public PlayerControl {
public:
    explicit Player(PlayerServices services);

    const PlayerView& view() const { return m_view; }
    const PlayerState& state() const { return m_state; }
    const MusicEngine& engine() const { return m_engine; }
    // Which SoundFonts songs play with on the default output; a change takes effect with the
    // next song or set-up, and a file that fails is reported again once.
    const SoundFontChoice& soundFonts() const { return m_soundFonts; }
    void setSoundFonts(const SoundFontChoice& choice);

    void InitMusicEngine(bool skipPortList);
    void ReleaseMusic();
    // The default port's entry again, in the language now chosen.
    void retranslate();
    void MusicPort_Click(int entry);

    void PlayPlay_Click();
    void PlayPause_Click() { PauseMusic(); }
    void PlayStop_Click() override;
    void PopPlay_Click() { PlayPlay_Click(); }
    void MusicTable_DblClick();
    // Plays the list from the selected row (or the first) on, each song's row selected as it
    // starts, until the last row ends or Stop; PlayRoll starts it over, PlayRandom shuffles it.
    void PlayAll_Click();
    void PlayPre_Click();
    void PlayNext_Click();
    void MusicTimer_Timer();
    void PlayRoll_Click() { m_view.playRollChecked = !m_view.playRollChecked; }
    void PlayRandom_Click() { m_view.playRandomChecked = !m_view.playRandomChecked; }
    void setPlayRoll(bool checked) { m_view.playRollChecked = checked; }
    void setPlayRandom(bool checked) { m_view.playRandomChecked = checked; }

    void PlayMusicFile();
    void PauseMusic();
    void UpdatePlayProgress();
    // Space in the list: pauses a playing song, resumes a paused one, does nothing when stopped.
    void PauseOrResume();

    // The progress bar, at a fraction of its width. While it is dragged only the time label
    // follows; on release the song jumps there with every note silenced first, and a paused
    // song stays paused at the new place.
    void FrameSlider_Drag(float fraction);
    void FrameSlider_Release(float fraction);

    const std::string& playerFile() const override { return m_state.PlayerFile; }
    void fileRenamed(const std::string& from, const std::string& to) override;
    bool playingAll() const { return m_playingAll; }

private:
    enum class StartOutcome { Started, Skipped, OutputFailed };

    void showNoticeAndSetUp(bool skipPortList, SongStandard standard = SongStandard::General);
    void setUpEngine(bool skipPortList, SongStandard standard);
    void showSoundFonts(const SoundFontStackLoad& soundFonts);
    void stopPlayer();
    void stepTo(const std::function<std::int32_t()>& step);
    void advancePlayAll();
    bool playStepping(std::int32_t row, const std::function<std::int32_t()>& step);
    StartOutcome startRow(std::int32_t row, std::string& failure);
    bool loadPlayerFile();
    bool outputCanPlay();
    void startOrResume();
    void fileCannotPlay(const std::string& message);
    void becomeIdle();
    void becomeIdleAfterFailure(const std::string& message);
    MusicTime seekTarget(float fraction) const;
    float secondsAt(MusicTime target) const;
    void jumpTo(MusicTime target);
    void showProgress(MusicTime position);
    void showEstimate(float estimate);
    void endOfSong();

    PlayerServices m_services;
    PlayerView m_view;
    PlayerState m_state;
    MusicEngine m_engine;
    bool m_silentOutputReported = false;
    SoundFontChoice m_soundFonts;
    std::set<std::string> m_reportedSoundFonts; // chosen files that failed, each said once
    PlayOrder m_order;
    bool m_playingAll = false;
    // While stepping through the list, a file that cannot be loaded is passed over and its
    // message kept here instead of shown.
    bool m_holdFileFailure = false;
    std::string m_heldFileFailure;
};

} // namespace merovin
