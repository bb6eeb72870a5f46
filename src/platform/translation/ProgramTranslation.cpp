#include "platform/translation/ProgramTranslation.h"

#include "platform/settings/SettingsLocation.h"

#include <QString>
#include <QTranslator>

namespace merovin {

std::string translationsFolder(const std::string& dataFolder) {
    return dataFolder + "/translations";
}

std::string runningProgramDataFolder() {
    constexpr ProgramKind Kind = MEROVIN_INSTALLED ? ProgramKind::Installed : ProgramKind::BuildFolder;
    return dataFolder(Kind, programFolder(), MEROVIN_DATA_FROM_BIN);
}

bool loadProgramTranslation(QTranslator& translator, const std::string& dataFolder, i18n::Language language) {
    const std::string name = i18n::translationName(language);
    return !name.empty() &&
           translator.load(QString::fromStdString(name), QString::fromStdString(translationsFolder(dataFolder)));
}

} // namespace merovin
