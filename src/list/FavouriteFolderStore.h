#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace merovin {

class PrivateProfile;

// The favourite folders live in a section of their own: "Count", then "Folder1" to "FolderN",
// each a native path in double quotes so that spaces at either end survive the file's trimming.
// The count lets a shorter list be written over a longer one on a file that cannot delete keys.
inline constexpr std::string_view FavouriteFoldersSection = "FavFolders";
inline constexpr std::string_view FavouriteCountKey = "Count";
inline constexpr std::size_t MaxFavouriteFolders = 256;

// The stored folders in their order; empty values and repeats are passed over.
std::vector<std::string> readFavouriteFolders(const PrivateProfile& profile);

// A folder the file can hold: not empty, no line break.
bool canStoreFolder(std::string_view folder);

// Writes every folder and the count; keys left from a longer list are emptied. False, with nothing
// written, for more than MaxFavouriteFolders or a folder the file cannot hold; false when a write
// failed.
bool writeFavouriteFolders(const PrivateProfile& profile, const std::vector<std::string>& folders);

// The same folder with or without a trailing separator compares equal.
bool sameFolder(std::string_view a, std::string_view b);

} // namespace merovin
