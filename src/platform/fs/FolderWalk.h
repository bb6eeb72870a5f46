#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace merovin {

struct FolderWalkHooks {
    std::function<bool()> keepGoing; // asked before each file and each sub-folder; false ends the whole walk
    std::function<bool()> descend;   // asked when a folder's files are done: walk its sub-folders?
    // Each non-folder *.mid/*.rmi entry; listedRegular when the folder listing itself names a
    // regular file, not a link or an entry of unknown type, so the caller may skip a look-up.
    std::function<void(const std::string& filePath, bool listedRegular)> onFile;
    std::function<void(const std::string& folder, int errnoValue)> onError; // folder that cannot be read
    // Optional: each folder once it has been read, before its files (folder ends with "/").
    std::function<void(const std::string& folder)> enterFolder;
};

// Walks folder depth first: its MIDI files, then (when descend says so) its sub-folders, each
// in NameOrder. Hidden entries are included; the caller applies FileExists to the files. A link
// to a folder is followed unless that folder was already entered during this walk.
void walkMidiFolder(const std::string& folder, const FolderWalkHooks& hooks);

// True when the name ends with ".mid" or ".rmi", in any case.
bool hasMidiExtension(std::string_view name);

} // namespace merovin
