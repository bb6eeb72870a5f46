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

// Where the settings file lives: in MEROVIN_HOME when it is set; else beside the program; but when
// the program's folder cannot be written (an installed program), in $XDG_CONFIG_HOME/merovin (by
// default ~/.config/merovin), since settings there would otherwise be lost at every close.
std::string settingsFilePath(const std::string& programFolder, const EnvLookup& env, const WritableTest& writable);

// The folder that holds the running program, without a trailing separator.
std::string programFolder();

// The real environment and the real write permission test.
std::optional<std::string> processEnv(const std::string& name);
bool folderWritable(const std::string& folder);

} // namespace merovin
