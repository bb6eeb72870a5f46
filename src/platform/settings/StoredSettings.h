#pragma once

#include "platform/settings/PrivateProfile.h"

#include <array>
#include <cstdint>
#include <functional>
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
inline constexpr std::int32_t UnstoredColumnWidth = 45;

using StoredOptions = std::array<bool, StoredOptionCount>; // indexed by StoredOption
using FolderTest = std::function<bool(const std::string& folder)>;

StoredOptions designOptions();

// What the window keeps in the file: column widths in pixels, the default folder, the options.
struct SettingsSnapshot {
    std::vector<std::int32_t> columnWidths;
    std::string defaultFolder;
    StoredOptions options = designOptions();
};

// Column n's width is key "col" n of section "Cols"; 45 when the key is absent.
std::vector<std::int32_t> readColumnWidths(const PrivateProfile& profile, std::size_t columnCount);

// The stored folder, spaces trimmed, when it names a folder that exists; else programFolder.
std::string readDefaultFolder(const PrivateProfile& profile, const std::string& programFolder,
                              const FolderTest& folderExists);

// Only a value that starts with "True" (default off) or "Fals" (default on) moves an option off its
// design state; anything else, "true" and "FALSE" included, leaves it there.
StoredOptions readOptions(const PrivateProfile& profile);

// Writes every key, one write each: the widths, the default folder, then the options in table order.
void writeSettings(const PrivateProfile& profile, const SettingsSnapshot& snapshot);

} // namespace merovin
