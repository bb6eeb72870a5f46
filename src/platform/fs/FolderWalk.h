#pragma once

#include <functional>
#include <string>

namespace merovin {

struct FolderWalkHooks {
    std::function<bool()> keepGoing; // asked before each file and each sub-folder; false ends the whole walk
    std::function<bool()> descend;   // asked when a folder's files are done: walk its sub-folders?
    std::function<void(const std::string& filePath)> onFile;                // each non-folder *.mid/*.rmi entry
    std::function<void(const std::string& folder, int errnoValue)> onError; // folder that cannot be read
};

// Walks folder depth first: its MIDI files, then (when descend says so) its sub-folders, each
// in NameOrder. Hidden entries are included; the caller applies FileExists to the files. A link
// to a folder is followed unless that folder was already entered during this walk.
void walkMidiFolder(const std::string& folder, const FolderWalkHooks& hooks);

// True when the name ends with ".mid" or ".rmi", in any case.
bool hasMidiExtension(const std::string& name);

} // namespace merovin
