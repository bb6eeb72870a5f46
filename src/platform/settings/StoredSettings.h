#pragma once

#include "platform/UserDialogs.h"
#include "platform/settings/PrivateProfile.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace merovin {

// The on/off options kept in the settings file, in the order they are read and written.
enum class StoredOption { AutoLoad, AddScan, PlayRoll, PlayRandom, ScanSubFolder, MidiKar };
inline constexpr std::size_t StoredOptionCount = 6;

struct StoredOptionKey {
    StoredOption option;
    const char* key;
    bool designChecked; // the menu's design state, which an absent or unknown value keeps
};

inline constexpr std::array<StoredOptionKey, StoredOptionCount> StoredOptionKeys{{
    {StoredOption::AutoLoad, "AutoLoad", false},
    {StoredOption::AddScan, "AddNonScan", true},
    {StoredOption::PlayRoll, "PlayRoll", true},
    {StoredOption::PlayRandom, "PlayRandom", true},
    {StoredOption::ScanSubFolder, "ScanSubFolder", false},
    {StoredOption::MidiKar, "MidiKar", true},
}};

inline constexpr const char* SettingsSection = "Settings";
inline constexpr const char* ColumnsSection = "Cols";
inline constexpr const char* DefaultFolderKey = "DefaultFolder";
// Section "LastFolders" keeps the folder each kind of dialog was last left in, one key per kind.
inline constexpr const char* LastFoldersSection = "LastFolders";
inline constexpr std::array<const char*, DialogKindCount> LastFolderKeys{"OpenFiles", "ChooseFolder", "SaveFile"};

using StoredOptions = std::array<bool, StoredOptionCount>; // indexed by StoredOption
using FolderTest = std::function<bool(const std::string& folder)>;

StoredOptions designOptions();

// What the window keeps in the file: column widths in pixels, the default folder, the options.
struct SettingsSnapshot {
    std::vector<std::int32_t> columnWidths;
    std::string defaultFolder;
    StoredOptions options = designOptions();
    DialogFolders lastFolders{};
};

// Column n's width is key "col" n of section "Cols", by the leading-digit rule (0 included);
// nullopt when the key is absent.
std::vector<std::optional<std::int32_t>> readColumnWidths(const PrivateProfile& profile, std::size_t columnCount);

// The stored folder, spaces trimmed, when it names a folder that exists; else programFolder.
std::string readDefaultFolder(const PrivateProfile& profile, const std::string& programFolder,
                              const FolderTest& folderExists);

// Only a value that starts with "True" (default off) or "Fals" (default on) moves an option off its
// design state; anything else, "true" and "FALSE" included, leaves it there.
StoredOptions readOptions(const PrivateProfile& profile);

// The folders of section "LastFolders", spaces trimmed; empty where a key is absent.
DialogFolders readLastFolders(const PrivateProfile& profile);

// Every key the snapshot holds: the widths, the default folder (left as stored when it cannot be
// held on one line), then the options in table order. A new section adds its keys here.
ProfileChanges settingsChanges(const SettingsSnapshot& snapshot);

// Writes the snapshot's keys in one replacement of the file.
ReplaceResult writeSettings(const PrivateProfile& profile, const SettingsSnapshot& snapshot);

// What the user is told, once, when the settings cannot be saved or read:
// "无法保存设置 <file>: <reason>".
std::string settingsNotSavedMessage(const ReplaceResult& result);
std::string settingsNotReadMessage(const std::string& path, int error);

} // namespace merovin
