/*
 * Works out where the settings file and run-time data live, from the program kind, the program's
 * folder and the environment. The environment and the write test come in as functions so the rules
 * can run on any values. processEnv and folderWritable are the real ones.
 */
#include "platform/settings/SettingsLocation.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace merovin {

namespace {

std::string joined(const std::string& folder, const std::string& name) {
    return (std::filesystem::path(folder) / name).string();
}

std::string userConfigFolder(const EnvLookup& env) {
    const auto xdg = env("XDG_CONFIG_HOME");
    // Only a non-empty, absolute XDG_CONFIG_HOME is used; a relative or empty one falls back to
    // HOME.
    if (xdg && !xdg->empty() && xdg->front() == '/')
        return joined(*xdg, "merovin");
    const auto home = env("HOME");
    // With HOME unset, the result is the relative path ".config/merovin".
    return joined(joined(home ? *home : std::string(), ".config"), "merovin");
}

} // namespace

std::string settingsFilePath(ProgramKind kind, const std::string& programFolder, const EnvLookup& env,
                             const WritableTest& writable) {
    if (kind == ProgramKind::Installed)
        return joined(userConfigFolder(env), SettingsFileName);
    const auto home = env("MEROVIN_HOME");
    if (home && !home->empty())
        return joined(*home, SettingsFileName);
    // With the real test, this needs both write and search permission on the folder.
    if (writable(programFolder))
        return joined(programFolder, SettingsFileName);
    return joined(userConfigFolder(env), SettingsFileName);
}

std::string dataFolder(ProgramKind kind, const std::string& programFolder, const std::string& dataFromBin) {
    if (kind == ProgramKind::BuildFolder)
        return programFolder;
    // lexically_normal folds the path without touching the disk. For example, "/usr/bin" with
    // "../share/merovin" gives "/usr/share/merovin".
    return (std::filesystem::path(programFolder) / dataFromBin).lexically_normal().string();
}

std::string programFolder() {
    std::error_code error;
    // /proc/self/exe is the Linux link to the running executable. When it cannot be read, the
    // current working folder is used instead.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return std::filesystem::current_path(error).string();
    return exe.parent_path().string();
}

std::optional<std::string> processEnv(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (!value)
        return std::nullopt;
    return std::string(value);
}

bool folderWritable(const std::string& folder) {
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

} // namespace merovin
