/*
 * Picks the message language from the environment. For any language but Chinese it loads that
 * language's compiled translation and installs a translator that reads from it.
 */
#include "platform/translation/CommandLineLanguage.h"

#include "i18n/Translate.h"
#include "platform/settings/SettingsLocation.h"
#include "platform/translation/ProgramTranslationFile.h"

namespace merovin {

namespace {

// Lives until the program ends: every message may be looked up in it, from any thread.
std::optional<i18n::CompiledTranslation>& programTranslation() {
    static std::optional<i18n::CompiledTranslation> translation;
    return translation;
}

std::string fromProgramTranslation(const char* context, const char* source, int count) {
    // Installed only after a translation has loaded, so the optional holds a value here; a message
    // missing from it comes back empty.
    return programTranslation()->translate(context, source, {}, count).value_or(std::string());
}

} // namespace

void speakLanguageOfEnvironment(const std::string& dataFolder) {
    const i18n::Language language = i18n::languageFromEnvironment(processEnv);
    if (language == i18n::Language::Chinese)
        return;
    programTranslation() = readCompiledTranslation(programTranslationPath(dataFolder, language));
    if (programTranslation())
        i18n::setTranslator(fromProgramTranslation);
}

} // namespace merovin
