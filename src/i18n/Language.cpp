/*
 * Maps a locale name or the environment to one of the two interface languages, and a language to
 * its translation file stem.
 */
#include "i18n/Language.h"

namespace merovin::i18n {

Language languageOfLocale(std::string_view locale) {
    return locale.starts_with("zh") ? Language::Chinese : Language::English;
}

Language languageFromEnvironment(const std::function<std::optional<std::string>(const std::string&)>& env) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::optional<std::string> value = env(name);
        // A variable that is set but empty is skipped, so LANG still decides when LC_ALL is empty.
        if (value && !value->empty())
            return languageOfLocale(*value);
    }
    return Language::English;
}

std::string translationName(Language language) {
    return language == Language::English ? "merovin_en" : "";
}

} // namespace merovin::i18n
