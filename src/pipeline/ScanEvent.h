#pragma once

#include "scan/ScanRecord.h"

#include <string>
#include <string_view>

namespace merovin {

// What a scan starts from: a folder to walk, or one file named by the user.
struct ScanRoot {
    std::string path; // native bytes
    bool folder = false;
};

// One step of a scan, handed to the consumer in walk order.
struct ScanEvent {
    enum class Kind {
        File,             // a walked MIDI-named entry or a named root: record is set
        UnreadableFolder, // a folder the walk could not read: error is set
        FolderFilesDone,  // a folder's files are done: descended says whether its sub-folders follow
    };

    Kind kind = Kind::File;
    std::string_view path;              // the file, or the folder (ending with "/")
    const ScanRecord* record = nullptr; // File only; Path equals path, CodeCount -1 when not scanned
    int error = 0;                      // errno of a file found but unreadable, or of the folder
    bool found = false;                 // File: FileExists finds it (the list keeps rows only for these)
    bool named = false;                 // File: a root, not reached by walking
    bool scanned = false;               // File: whether scanning was asked for when the file was reached
    bool descended = false;             // FolderFilesDone
};

} // namespace merovin
