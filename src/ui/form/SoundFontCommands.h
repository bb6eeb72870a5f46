#pragma once

#include "player/SoundFontChoice.h"

#include <string>

namespace merovin {

class Player;
class PrivateProfile;
class UserDialogs;
struct WorkState;

// Section "SoundFonts" of the settings file: the chosen files by key. An absent key keeps the
// default; an empty GS or XG key stacks none for that standard.
inline constexpr const char* SoundFontsSection = "SoundFonts";
inline constexpr const char* GeneralSoundFontKey = "General";
inline constexpr const char* GsSoundFontKey = "GS";
inline constexpr const char* XgSoundFontKey = "XG";

// "音色库....>": the SoundFont every song plays with and the ones stacked for GS and XG songs.
// A change is saved to the settings file at once and heard from the next song on.
class SoundFontCommands {
public:
    SoundFontCommands(Player& player, UserDialogs& dialogs, const WorkState& work, std::string settingsPath)
        : m_player(player), m_dialogs(dialogs), m_work(work), m_settingsPath(std::move(settingsPath)) {}

    // At load, before the engine is set up: the stored choice over the defaults.
    void read(const PrivateProfile& profile);
    const SoundFontSettings& chosen() const;
    const SoundFontSettings& defaults() const;

    // Empty when every file chosen can serve; else what is wrong, naming the file.
    std::string check(const SoundFontSettings& chosen) const;
    // Takes the choice (an empty general file is the default) and saves it; when no song is loaded
    // the engine is set up with it at once, so a file that fails to load is said now.
    void apply(SoundFontSettings chosen);

private:
    Player& m_player;
    UserDialogs& m_dialogs;
    const WorkState& m_work;
    std::string m_settingsPath;
};

// Empty when path names a readable SF2 or SF3 file (a RIFF form of type sfbk); else why not.
std::string soundFontFileProblem(const std::string& path);

} // namespace merovin
