#pragma once

#include "i18n/CompiledTranslation.h"
#include "i18n/Language.h"

#include <optional>
#include <string>

namespace merovin {

// The compiled translation file of a language in the translations folder of dataFolder.
std::string programTranslationPath(const std::string& dataFolder, i18n::Language language);

// Reads the compiled translation at path; nothing when it is missing, unreadable, larger than any
// translation of ours or not a well-formed compiled translation.
std::optional<i18n::CompiledTranslation> readCompiledTranslation(const std::string& path);

} // namespace merovin
