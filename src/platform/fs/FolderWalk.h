#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace merovin {

// Which file names count as MIDI files: .mid and .rmi only, or .midi and karaoke .kar too
// (both are Standard MIDI Files).
enum class MidiNames { MidRmi, All };

struct FolderWalkHooks {
    std::function<bool()> keepGoing; // asked before each file and each sub-folder; false ends the whole walk
    std::function<bool()> descend;   // asked when a folder's files are done: walk its sub-folders?
    // Each non-folder entry with a MIDI name (see names); listedRegular when the folder listing itself names a
    // regular file, not a link or an entry of unknown type, so the caller may skip a look-up.
    std::function<void(const std::string& filePath, bool listedRegular)> onFile;
    std::function<void(const std::string& folder, int errnoValue)> onError; // folder that cannot be read
    // Optional: each folder once it has been read, before its files (folder ends with "/").
    std::function<void(const std::string& folder)> enterFolder;
    MidiNames names = MidiNames::All;
    // Optional: the open folder whose files onFile is given next, before the first of them, and -1
    // after the last (the descriptor is closed then): its files can be looked up and opened by name
    // (fstatat, openat), without the system resolving every folder of their path again.
    std::function<void(int folderFd)> folderOpen = nullptr;
    // Optional: the folder the walk will read after the files of the folder just entered, given
    // before those files (when descend keeps saying yes), so that work for it can start early.
    std::function<void(const std::string& folder)> folderAhead = nullptr;
};

// Walks folder depth first: its MIDI files, then (when descend says so) its sub-folders, each
// in NameOrder. Hidden entries are included; the caller applies FileExists to the files. A link
// to a folder is followed unless that folder was already entered during this walk.
void walkMidiFolder(const std::string& folder, const FolderWalkHooks& hooks);

// True when the name ends with ".mid" or ".rmi", or with ".midi" or ".kar" for MidiNames::All,
// in any case.
bool hasMidiExtension(std::string_view name, MidiNames names = MidiNames::All);

// True when the name ends with ".kar", in any case: a karaoke file, whose title is in its lyrics.
bool hasKaraokeExtension(std::string_view name);

} // namespace merovin
