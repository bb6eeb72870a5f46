/*
 * Maps the window's settings to and from profile keys. Each read function asks the profile for one
 * group: column widths, default folder, options or last dialog folders. settingsChanges gathers
 * every key into one ProfileChanges, so writeSettings replaces the file once. The two message
 * functions build what the user is told when saving or reading fails.
 */
#include "platform/settings/StoredSettings.h"

#include "fileops/ErrorText.h"
#include "text/TextCodec.h"

#include <string_view>

namespace merovin {

namespace {

// Only spaces are trimmed; tabs stay part of the value.
std::string_view trimSpaces(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// Keys count from 1: index 1 gives "col1".
std::string columnKey(std::size_t index) {
    return "col" + std::to_string(index);
}

// Buffer sizes as readText counts them: an option value keeps at most 7 bytes and a folder at most
// 1023.
constexpr std::size_t OptionRoom = 8;
constexpr std::size_t FolderRoom = 1024;

} // namespace

StoredOptions designOptions() {
    StoredOptions options{};
    // Each option starts at its menu design state from the table.
    for (const auto& k : StoredOptionKeys)
        options[static_cast<std::size_t>(k.option)] = k.designChecked;
    return options;
}

// The leading-digit rule never gives a negative number, so -1 stands for an absent key.
std::vector<std::optional<std::int32_t>> readColumnWidths(const PrivateProfile& profile, std::size_t columnCount) {
    std::vector<std::optional<std::int32_t>> widths;
    for (std::size_t n = 1; n <= columnCount; ++n) {
        // A width stored as "abc" reads as 0 and is kept, not taken as absent.
        const std::int32_t width = profile.readInt(ColumnsSection, columnKey(n), -1);
        widths.push_back(width < 0 ? std::nullopt : std::optional<std::int32_t>(width));
    }
    return widths;
}

std::string readDefaultFolder(const PrivateProfile& profile, const std::string& programFolder,
                              const FolderTest& folderExists) {
    const std::string value = profile.readText(SettingsSection, DefaultFolderKey, programFolder, FolderRoom);
    // A value shorter than two bytes, the empty one included, falls back to the program folder.
    if (value.size() < 2)
        return programFolder;
    // Only the part before an embedded NUL counts, as a C string would read it.
    const std::string folder(trimSpaces(std::string_view(value).substr(0, value.find('\0'))));
    return !folder.empty() && folderExists(folder) ? folder : programFolder;
}

StoredOptions readOptions(const PrivateProfile& profile) {
    StoredOptions options = designOptions();
    for (const auto& k : StoredOptionKeys) {
        // An absent key reads as the design value, which never matches the opposite head, so the
        // option stays where it is.
        const char* defaultText = k.designChecked ? "True" : "False";
        const std::string value = profile.readText(SettingsSection, k.key, defaultText, OptionRoom);
        // Only the first four bytes after trimming decide, so "Truely" turns an option that is off
        // by default on.
        const std::string_view head = trimSpaces(value).substr(0, 4);
        if (head == (k.designChecked ? "Fals" : "True"))
            options[static_cast<std::size_t>(k.option)] = !k.designChecked;
    }
    return options;
}

DialogFolders readLastFolders(const PrivateProfile& profile) {
    DialogFolders folders;
    for (std::size_t kind = 0; kind < DialogKindCount; ++kind) {
        const std::string value = profile.readText(LastFoldersSection, LastFolderKeys[kind], "", FolderRoom);
        folders[kind] = trimSpaces(value);
    }
    return folders;
}

ProfileChanges settingsChanges(const SettingsSnapshot& snapshot) {
    ProfileChanges changes;
    for (std::size_t n = 1; n <= snapshot.columnWidths.size(); ++n)
        changes.set(ColumnsSection, columnKey(n), std::to_string(snapshot.columnWidths[n - 1]));
    // A default folder holding a line break is refused by ProfileChanges::set, so its stored key
    // is left as it was.
    changes.set(SettingsSection, DefaultFolderKey, snapshot.defaultFolder);
    for (const auto& k : StoredOptionKeys) {
        const bool checked = snapshot.options[static_cast<std::size_t>(k.option)];
        changes.set(SettingsSection, k.key, checked ? "True" : "False");
    }
    // Empty folders are not written, so a stored folder survives a session that never opened that
    // kind of dialog.
    for (std::size_t kind = 0; kind < DialogKindCount; ++kind) {
        if (!snapshot.lastFolders[kind].empty())
            changes.set(LastFoldersSection, LastFolderKeys[kind], snapshot.lastFolders[kind]);
    }
    return changes;
}

ReplaceResult writeSettings(const PrivateProfile& profile, const SettingsSnapshot& snapshot) {
    return profile.write(settingsChanges(snapshot));
}

std::string settingsNotSavedMessage(const ReplaceResult& result) {
    return "无法保存设置 " + displayText(result.target) + ": " + errorText(result.error);
}

std::string settingsNotReadMessage(const std::string& path, int error) {
    return "无法读取设置 " + displayText(path) + ": " + errorText(error);
}

} // namespace merovin
