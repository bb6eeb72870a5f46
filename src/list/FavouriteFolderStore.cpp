/*
 * Reads and writes the favourite-folder list in the settings file. Reading trusts the stored count
 * only up to MaxFavouriteFolders, strips the double quotes, and drops empty values and folders
 * already read. Writing checks every folder first and then sends every key in one ProfileChanges,
 * so either every key is written or nothing is.
 */
#include "list/FavouriteFolderStore.h"

#include "platform/settings/PrivateProfile.h"

#include <algorithm>

namespace merovin {

namespace {

// Buffer size handed to readText for one folder value.
constexpr std::size_t FolderValueRoom = 8192;

std::string folderKey(std::size_t number) {
    return "Folder" + std::to_string(number);
}

// A negative or missing count reads as 0, and a count above the limit is cut to it: a stored 1000
// gives 256.
std::size_t storedCount(const PrivateProfile& profile) {
    const auto count = profile.readInt(FavouriteFoldersSection, FavouriteCountKey, 0);
    return std::min(static_cast<std::size_t>(std::max(count, 0)), MaxFavouriteFolders);
}

// Only a matching pair of quotes is removed: a lone `"` or a value quoted at one end only comes
// back unchanged.
std::string unquoted(std::string value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::string_view withoutTrailingSeparators(std::string_view folder) {
    // Keeps at least one character, so "/" stays "/" and "/music//" becomes "/music".
    while (folder.size() > 1 && folder.back() == '/') {
        folder.remove_suffix(1);
    }
    return folder;
}

} // namespace

bool sameFolder(std::string_view a, std::string_view b) {
    return withoutTrailingSeparators(a) == withoutTrailingSeparators(b);
}

std::vector<std::string> readFavouriteFolders(const PrivateProfile& profile) {
    std::vector<std::string> folders;
    const std::size_t count = storedCount(profile);
    for (std::size_t n = 1; n <= count; ++n) {
        // An earlier equal folder wins, so "/music" followed by "/music/" keeps only the first.
        std::string folder = unquoted(profile.readText(FavouriteFoldersSection, folderKey(n), "", FolderValueRoom));
        const bool known = std::any_of(folders.begin(), folders.end(),
                                       [&folder](const std::string& other) { return sameFolder(folder, other); });
        if (!folder.empty() && !known) {
            folders.push_back(std::move(folder));
        }
    }
    return folders;
}

bool canStoreFolder(std::string_view folder) {
    return !folder.empty() && folder.find_first_of("\r\n") == std::string_view::npos;
}

// All keys go into the file in one replacement, so a crash leaves the old list or the new one.
bool writeFavouriteFolders(const PrivateProfile& profile, const std::vector<std::string>& folders) {
    if (folders.size() > MaxFavouriteFolders || !std::all_of(folders.begin(), folders.end(), canStoreFolder)) {
        return false;
    }
    const std::size_t previous = storedCount(profile);
    ProfileChanges changes;
    for (std::size_t n = 1; n <= folders.size(); ++n) {
        changes.set(FavouriteFoldersSection, folderKey(n), "\"" + folders[n - 1] + "\"");
    }
    // Example: five stored and three written empties Folder4 and Folder5; the count of 3 stops
    // reading before them anyway.
    for (std::size_t n = folders.size() + 1; n <= previous; ++n) {
        changes.set(FavouriteFoldersSection, folderKey(n), "");
    }
    changes.set(FavouriteFoldersSection, FavouriteCountKey, std::to_string(folders.size()));
    return profile.write(changes).error == 0;
}

} // namespace merovin
