#pragma once

#include <string>

namespace merovin {

// Where the compiled translations live: translations/ in the program's data folder.
std::string translationsFolder(const std::string& dataFolder);

// The data folder of the running program, found from its own folder as the window finds its guide.
std::string runningProgramDataFolder();

} // namespace merovin
