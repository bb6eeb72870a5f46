#include "platform/translation/CommandLineLanguage.h"

#include "i18n/Translate.h"
#include "platform/settings/SettingsLocation.h"
#include "platform/translation/ProgramTranslation.h"

#include <QTranslator>

namespace merovin {

namespace {

// Lives until the program ends: every message may be looked up in it, from any thread.
QTranslator& programTranslator() {
    static QTranslator translator;
    return translator;
}

std::string fromProgramTranslator(const char* context, const char* source, int count) {
    return programTranslator().translate(context, source, nullptr, count).toStdString();
}

} // namespace

void speakLanguageOfEnvironment(const std::string& dataFolder) {
    const i18n::Language language = i18n::languageFromEnvironment(processEnv);
    if (loadProgramTranslation(programTranslator(), dataFolder, language))
        i18n::setTranslator(fromProgramTranslator);
}

} // namespace merovin
