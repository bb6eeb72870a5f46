#pragma once

#include "i18n/Text.h"

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>

namespace merovin::i18n {

// The one translation hook: the translation of source in context, UTF-8, in the form for count when
// count is not negative (%n may be left for the caller), or an empty string when there is none. The window backs it
// with Qt's translator and the command-line programs with the language of their environment; unset, every text stays in
// Chinese, as tests and the programs without a translation see it.
using Translator = std::string (*)(const char* context, const char* source, int count);

// Sets the hook for every thread (nullptr: the source texts again).
void setTranslator(Translator translator) noexcept;

// The text in the chosen language.
std::string translated(Text text);
std::string translated(CountedText text, long long count);

// The pattern with %1 … %9 replaced by the arguments in one pass, so an argument's own % signs
// stay as they are; a number that has no argument stays as written.
std::string fillArguments(std::string_view pattern, std::span<const std::string> arguments);

namespace detail {
inline std::string argumentText(std::string_view value) {
    return std::string(value);
}
inline std::string argumentText(std::integral auto value) {
    return std::to_string(value);
}
} // namespace detail

// The text in the chosen language with its numbered arguments filled in: strings as they are,
// integers in decimal.
template <typename... Arguments> std::string format(Text text, const Arguments&... arguments) {
    const std::array<std::string, sizeof...(Arguments)> values{detail::argumentText(arguments)...};
    return fillArguments(translated(text), values);
}

// The same for a text with %n: the form for count, %n replaced by it.
template <typename... Arguments> std::string format(CountedText text, long long count, const Arguments&... arguments) {
    const std::array<std::string, sizeof...(Arguments)> values{detail::argumentText(arguments)...};
    return fillArguments(translated(text, count), values);
}

} // namespace merovin::i18n
