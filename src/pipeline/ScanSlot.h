#pragma once

#include "codes/CodeSignature.h"
#include "pipeline/ScanEvent.h"
#include "pipeline/ScanStore.h"
#include "platform/fs/FolderWalk.h"
#include "platform/fs/RegularFile.h"

#include <span>
#include <string>

namespace merovin {

// One step of a scan on its way from the walker through a scanner to the consumer. A slot is
// reused for step after step, so its strings keep their room and a scan allocates little.
struct ScanSlot {
    ScanEvent::Kind kind = ScanEvent::Kind::File;
    std::string path;
    ScanRecord record;
    RegularFile file;
    FileStamp stamp;
    int error = 0;
    bool found = false;
    bool named = false;
    bool scanned = false;
    bool descended = false;
    bool mustRead = false;  // the bytes are still to be read by a scanner
    bool fromStore = false; // the record came from the store's match
    bool read = false;      // the record came from reading the file, without an error
};

// The walker's part for a file: opens it, asks the store, and (with readAhead) hints the system to
// start reading it; mustRead tells whether a scanner has work left. folder is the path's folder part and
// folderFd, when not -1, that folder open (the file is then looked up and opened by name in it); only
// files with a name of names are read as MIDI.
void prepareFile(ScanSlot& slot, std::string_view folder, int folderFd, bool listedRegular, bool scan, bool readAhead,
                 ScanStore* store, std::size_t customCodeCount, MidiNames names);
// The scanner's part: reads and classifies a file prepareFile left to read, and closes it.
void readFile(ScanSlot& slot, std::span<const CustomCode> customCodes);
// The walker's part for a folder step.
void prepareFolderStep(ScanSlot& slot, ScanEvent::Kind kind, const std::string& folder, int error, bool descended);
// The consumer's view of a finished slot.
ScanEvent eventOf(const ScanSlot& slot);

} // namespace merovin
