#pragma once

#include <string>

namespace merovin {

// A command-line program speaks the language of its environment (LC_ALL, LC_MESSAGES, LANG): for
// English it loads the program's translation from dataFolder and backs the translation hook with
// it, for Chinese it leaves the source texts. Without the translation file it stays Chinese.
void speakLanguageOfEnvironment(const std::string& dataFolder);

} // namespace merovin
