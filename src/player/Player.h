#pragma once

#include "list/PlayerControl.h"
#include "list/WorkState.h"
#include "platform/EventYield.h"
#include "platform/UserDialogs.h"
#include "player/MusicEngine.h"
#include "player/PlayerClock.h"
#include "player/PlayerList.h"
#include "player/PlayerState.h"
#include "player/PlayerView.h"

#include <functional>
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
};

// Play, pause, stop, the progress tick and repeat, with the engine set-up they need. All of it
// runs on the user-interface thread; the window draws view() after each call.
class Player : public PlayerControl {
public:
    explicit Player(PlayerServices services);

    const PlayerView& view() const { return m_view; }
    const PlayerState& state() const { return m_state; }
    const MusicEngine& engine() const { return m_engine; }

    void InitMusicEngine(bool skipPortList);
    void ReleaseMusic();
    void MusicPort_Click(int entry);

    void PlayPlay_Click();
    void PlayPause_Click() { PauseMusic(); }
    void PlayStop_Click() override;
    void PopPlay_Click() { PlayPlay_Click(); }
    void MusicTable_DblClick();
    void MusicTimer_Timer();
    void PlayRoll_Click() { m_view.playRollChecked = !m_view.playRollChecked; }
    void PlayRandom_Click() { m_view.playRandomChecked = !m_view.playRandomChecked; }
    void setPlayRoll(bool checked) { m_view.playRollChecked = checked; }
    void setPlayRandom(bool checked) { m_view.playRandomChecked = checked; }

    void PlayMusicFile();
    void PauseMusic();
    void UpdatePlayProgress();

    const std::string& playerFile() const override { return m_state.PlayerFile; }

private:
    bool loadPlayerFile();
    bool outputCanPlay();
    void startOrResume();
    void becomeIdleAfterFailure(const std::string& message);
    void showProgress(MusicTime position);
    void showEstimate(float estimate);
    void endOfSong();

    PlayerServices m_services;
    PlayerView m_view;
    PlayerState m_state;
    MusicEngine m_engine;
    bool m_silentOutputReported = false;
};

} // namespace merovin
