/*
 * Builds the player and sets up the music engine. Set-up drops the old engine objects, makes a
 * fresh root, loader and performance inside runWhileDrawn and lists the ports into the view. It
 * then applies the SoundFonts, port, automatic instrument download and master volume, and shows
 * which SoundFonts loaded or failed. Choosing a port reruns set-up without listing ports again.
 */
#include "player/Player.h"
#include "player/SoundFontTexts.h"

#include "player/PlaybackVolume.h"

#include <utility>

namespace merovin {

namespace {
// Passed as channelGroups to selectPort on every set-up.
constexpr std::int32_t ChannelGroups = 1024;
} // namespace

// m_services is declared before m_order, so m_order binds to the moved-in list and random source,
// not to the argument.
Player::Player(PlayerServices services) : m_services(std::move(services)), m_order(m_services.list, m_services.random) {
    // The defaults come from the existence test; chosen equals them until setSoundFonts replaces
    // the choice.
    m_soundFonts.defaults = defaultSoundFonts(m_services.fileExists);
    m_soundFonts.chosen = m_soundFonts.defaults;
}

void Player::InitMusicEngine(bool skipPortList) {
    showNoticeAndSetUp(skipPortList);
    // The product name replaces the set-up title once set-up has returned.
    m_view.windowTitle = ProductName;
}

// The notice is on screen before the slow work starts, and the work runs off the interface thread;
// the notice stays for the caller to take down.
void Player::showNoticeAndSetUp(bool skipPortList, SongStandard standard) {
    m_view.windowTitle = i18n::translated(SetUpTitle);
    setUpEngine(skipPortList, standard);
    m_services.events.processEvents();
}

void Player::setUpEngine(bool skipPortList, SongStandard standard) {
    // This player's references to the previous engine objects are dropped before new ones are
    // made.
    ReleaseMusic();
    std::vector<std::string> ports;
    m_services.events.runWhileDrawn([&] {
        m_engine.MusicRoot = m_services.engine.createRoot();
        m_engine.MusicLoader = m_engine.MusicRoot->createLoader();
        m_engine.MusicPerformance = m_engine.MusicRoot->createPerformance();
        m_engine.MusicPerformance->initialise();
        // With skipPortList no ports are queried, and the view keeps its existing entries and
        // selection.
        const std::int32_t count = skipPortList ? 0 : m_engine.MusicPerformance->portCount();
        for (std::int32_t port = 1; port <= count; ++port) {
            ports.push_back(m_engine.MusicPerformance->portName(port));
        }
    });
    if (!skipPortList) {
        // Entry 0 is the default output, port 0, and entries 1..n follow the port numbers, so the
        // selected index is the port number passed to selectPort.
        m_view.musicPortEntries.assign(1, i18n::translated(DefaultPortEntry));
        m_view.musicPortEntries.insert(m_view.musicPortEntries.end(), ports.begin(), ports.end());
        m_view.musicPortSelected = 0;
    }
    const int selected = m_view.musicPortSelected;
    // A selection out of range falls back to port 0 with an empty tooltip.
    const bool valid = selected >= 0 && selected < static_cast<int>(m_view.musicPortEntries.size());
    m_view.musicPortTooltip = valid ? m_view.musicPortEntries[static_cast<std::size_t>(selected)] : std::string();
    m_services.events.runWhileDrawn([&] {
        auto& performance = *m_engine.MusicPerformance;
        // The SoundFonts are handed over before selectPort, since the default output plays with
        // them only from the next selectPort on.
        performance.useSoundFonts(soundFontStack(m_soundFonts, standard));
        performance.selectPort(valid ? selected : 0, ChannelGroups);
        performance.setAutomaticInstrumentDownload(true);
        performance.setMasterVolume(PlaybackMasterVolume);
    });
    showSoundFonts(m_engine.MusicPerformance->soundFonts());
}

// The port box's tooltip names the files; a chosen file that failed is said once, with what
// serves instead.
void Player::showSoundFonts(const SoundFontStackLoad& soundFonts) {
    m_view.musicPortSoundFonts = soundFontsCaption(soundFonts.loaded, m_services.displayText);
    for (const SoundFontFailure& failure : soundFonts.failed) {
        // insert reports true only for a path not yet reported; setSoundFonts clears the set, so a
        // new choice can warn again.
        if (m_reportedSoundFonts.insert(failure.path).second)
            m_services.dialogs.messageBox(UserDialogs::Icon::Warning, UserDialogs::Buttons::Ok, ProductName,
                                          soundFontFailureMessage(failure, m_services.displayText));
    }
}

void Player::setSoundFonts(const SoundFontChoice& choice) {
    m_soundFonts = choice;
    m_reportedSoundFonts.clear();
    const SoundFontSettings& chosen = choice.chosen;
    const SoundFontSettings& defaults = choice.defaults;
    // Every chosen and default file for the three standards is kept, so the engine may free any
    // other.
    m_services.engine.keepSoundFonts(
        {chosen.general, chosen.gs, chosen.xg, defaults.general, defaults.gs, defaults.xg});
}

void Player::retranslate() {
    if (m_engine.MusicPerformance)
        m_view.musicPortSoundFonts =
            soundFontsCaption(m_engine.MusicPerformance->soundFonts().loaded, m_services.displayText);
    if (m_view.musicPortEntries.empty())
        return;
    // Only entry 0 is translated; the rest are port names from the engine.
    m_view.musicPortEntries[0] = i18n::translated(DefaultPortEntry);
    if (m_view.musicPortSelected == 0)
        m_view.musicPortTooltip = m_view.musicPortEntries[0];
}

// Drops the references only; stopping is the caller's business.
void Player::ReleaseMusic() {
    m_engine.MusicSegmentState.reset();
    m_engine.MusicSegment.reset();
    m_engine.MusicPerformance.reset();
    m_engine.MusicLoader.reset();
    m_engine.MusicRoot.reset();
}

void Player::MusicPort_Click(int entry) {
    // An entry outside the list is ignored.
    if (entry < 0 || entry >= static_cast<int>(m_view.musicPortEntries.size())) {
        return;
    }
    m_view.musicPortSelected = entry;
    // Set-up reruns with the existing port list and the new selection.
    InitMusicEngine(true);
}

} // namespace merovin
