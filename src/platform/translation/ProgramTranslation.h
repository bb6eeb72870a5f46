#pragma once

#include "i18n/Language.h"

#include <string>

class QTranslator;

namespace merovin {

// Where the compiled translations live: translations/ in the program's data folder.
std::string translationsFolder(const std::string& dataFolder);

// The data folder of the running program, found from its own folder as the window finds its guide.
std::string runningProgramDataFolder();

// Loads the program's own translation into language; false for Chinese, which needs none, and when
// the file is missing or unreadable.
bool loadProgramTranslation(QTranslator& translator, const std::string& dataFolder, i18n::Language language);

} // namespace merovin
