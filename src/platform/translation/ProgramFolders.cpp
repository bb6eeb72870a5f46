/*
 * Appends "/translations" to a data folder, and finds the running program's data folder from its
 * own folder, with the installed or build-folder layout picked at compile time.
 */
#include "platform/translation/ProgramFolders.h"

#include "platform/settings/SettingsLocation.h"

namespace merovin {

std::string translationsFolder(const std::string& dataFolder) {
    return dataFolder + "/translations";
}

std::string runningProgramDataFolder() {
    constexpr ProgramKind Kind = MEROVIN_INSTALLED ? ProgramKind::Installed : ProgramKind::BuildFolder;
    return dataFolder(Kind, programFolder(), MEROVIN_DATA_FROM_BIN);
}

} // namespace merovin
