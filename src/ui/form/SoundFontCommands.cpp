/*
 * Holds the player's three sound-font paths: general, GS and XG. read loads them from the settings
 * file, and check validates each non-empty path. apply hands the choice to the player, stores it,
 * and restarts the engine when nothing blocks it. An empty general path falls back to the default
 * in both read and apply.
 */
#include "ui/form/SoundFontCommands.h"

#include "i18n/Translate.h"
#include "list/WorkState.h"
#include "platform/UserDialogs.h"
#include "platform/settings/PrivateProfile.h"
#include "player/Player.h"
#include "text/TextCodec.h"

#include <sys/stat.h>

#include <fstream>

namespace merovin {

namespace {
// Room for a long path.
constexpr std::size_t PathRoom = 8192;
} // namespace

std::string soundFontFileProblem(const std::string& path) {
    struct stat status {};
    // A failed stat gives the not-found message; a path that exists but is not a regular file is
    // never opened, so the read below fails and gives the cannot-read message.
    if (::stat(path.c_str(), &status) != 0)
        return i18n::format(i18n::text("ui/form", "找不到音色库：\n%1"), displayText(path));
    std::ifstream file;
    if (S_ISREG(status.st_mode))
        file.open(path, std::ios::binary);
    char header[12] = {};
    // Files shorter than the 12-byte header fail here too.
    if (!file || !file.read(header, sizeof header))
        return i18n::format(i18n::text("ui/form", "无法读取音色库：\n%1"), displayText(path));
    // A sound font is a RIFF file whose form type at bytes 8 to 11 is sfbk.
    if (std::string_view(header, 4) != "RIFF" || std::string_view(header + 8, 4) != "sfbk")
        return i18n::format(i18n::text("ui/form", "不是 SF2/SF3 音色库：\n%1"), displayText(path));
    return {};
}

void SoundFontCommands::read(const PrivateProfile& profile) {
    const SoundFontSettings& defaults = m_player.soundFonts().defaults;
    // Each key falls back to its default when absent from the file.
    SoundFontSettings chosen{profile.readText(SoundFontsSection, GeneralSoundFontKey, defaults.general, PathRoom),
                             profile.readText(SoundFontsSection, GsSoundFontKey, defaults.gs, PathRoom),
                             profile.readText(SoundFontsSection, XgSoundFontKey, defaults.xg, PathRoom)};
    if (chosen.general.empty())
        chosen.general = defaults.general;
    m_player.setSoundFonts({chosen, defaults});
}

const SoundFontSettings& SoundFontCommands::chosen() const {
    return m_player.soundFonts().chosen;
}

const SoundFontSettings& SoundFontCommands::defaults() const {
    return m_player.soundFonts().defaults;
}

std::string SoundFontCommands::check(const SoundFontSettings& chosen) const {
    // Checked in the order general, GS, XG; the first problem is returned and later files go
    // unchecked.
    for (const std::string* path : {&chosen.general, &chosen.gs, &chosen.xg}) {
        if (path->empty())
            continue;
        std::string problem = soundFontFileProblem(*path);
        if (!problem.empty())
            return problem;
    }
    return {};
}

void SoundFontCommands::apply(SoundFontSettings chosen) {
    if (chosen.general.empty())
        chosen.general = defaults().general;
    m_player.setSoundFonts({chosen, defaults()});
    ProfileChanges changes;
    const bool held = changes.set(SoundFontsSection, GeneralSoundFontKey, chosen.general) &&
                      changes.set(SoundFontsSection, GsSoundFontKey, chosen.gs) &&
                      changes.set(SoundFontsSection, XgSoundFontKey, chosen.xg);
    // held short-circuits, so a failed set skips the write; either failure warns, yet the player
    // keeps the new choice.
    if (!held || PrivateProfile(m_settingsPath).write(changes).error != 0)
        m_dialogs.messageBox(
            UserDialogs::Icon::Warning, UserDialogs::Buttons::Ok, "Merovin",
            i18n::format(i18n::text("ui/form", "音色库的选择未能写入设置文件，下次启动时将不再使用：\n%1"),
                         displayText(m_settingsPath)));
    // Restarted only when no long command runs and no MusicSegment is loaded.
    if (!m_work.Busy && !m_player.engine().MusicSegment)
        m_player.InitMusicEngine(true);
}

} // namespace merovin
