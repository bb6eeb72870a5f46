#include "platform/translation/ProgramTranslation.h"

#include "platform/translation/ProgramFolders.h"

#include <QString>
#include <QTranslator>

namespace merovin {

// A language with an empty translation name returns false without touching the translator;
// otherwise the result is whether load read that file from the translations folder.
bool loadProgramTranslation(QTranslator& translator, const std::string& dataFolder, i18n::Language language) {
    const std::string name = i18n::translationName(language);
    return !name.empty() &&
           translator.load(QString::fromStdString(name), QString::fromStdString(translationsFolder(dataFolder)));
}

} // namespace merovin
