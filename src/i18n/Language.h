#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace merovin::i18n {

// The languages of the interface; Chinese is the source text.
enum class Language { Chinese, English };

// The language of a locale name such as "zh_CN.UTF-8" or "en_GB": Chinese when it starts with
// "zh", English for every other.
Language languageOfLocale(std::string_view locale);

// The language a command-line program speaks: the first of LC_ALL, LC_MESSAGES and LANG that is
// set and not empty decides, as the C library's message catalogues do; none set means English.
Language languageFromEnvironment(const std::function<std::optional<std::string>(const std::string&)>& env);

// The file name stem of the program's compiled translation for a language, such as "merovin_en";
// empty for Chinese, the source language.
std::string translationName(Language language);

} // namespace merovin::i18n
