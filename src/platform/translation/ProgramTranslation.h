#pragma once

#include "i18n/Language.h"

#include <string>

class QTranslator;

namespace merovin {

// Loads the program's own translation into language; false for Chinese, which needs none, and when
// the file is missing or unreadable.
bool loadProgramTranslation(QTranslator& translator, const std::string& dataFolder, i18n::Language language);

} // namespace merovin
