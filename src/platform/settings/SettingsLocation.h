#pragma once

#include <functional>
#include <optional>
#include <string>

namespace merovin {

// The name of the settings file, the same in every folder it may live in.
inline constexpr const char* SettingsFileName = "Quillet.ini";

// The environment as the location rule sees it: a variable's value, or nullopt when unset.
using EnvLookup = std::function<std::optional<std::string>(const std::string&)>;
using WritableTest = std::function<bool(const std::string& folder)>;

// How the program was built: to run from its build folder, or to be installed under a prefix.
enum class ProgramKind { BuildFolder, Installed };

// Where the settings file lives. An installed program keeps it in $XDG_CONFIG_HOME/merovin (by
// default ~/.config/merovin), always: as root every folder is writable, so the program's folder
// cannot tell. Run from its build folder: in MEROVIN_HOME when it is set; else beside the program;
// but when that folder cannot be written, in the user's config folder, since settings there would
// otherwise be lost at every close.
std::string settingsFilePath(ProgramKind kind, const std::string& programFolder, const EnvLookup& env,
                             const WritableTest& writable);

// The folder of what the program loads at run time (the user guide): beside the program in the
// build folder; installed, dataFromBin (the data folder relative to the program folder, such as
// "../share/merovin"), so that the whole install tree may move to another prefix.
std::string dataFolder(ProgramKind kind, const std::string& programFolder, const std::string& dataFromBin);

// The folder that holds the running program, without a trailing separator.
std::string programFolder();

// The real environment and the real write permission test.
std::optional<std::string> processEnv(const std::string& name);
bool folderWritable(const std::string& folder);

} // namespace merovin
