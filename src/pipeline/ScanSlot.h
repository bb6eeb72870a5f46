#pragma once

#include "codes/CodeSignature.h"
#include "pipeline/ScanEvent.h"
#include "pipeline/ScanStore.h"
#include "platform/fs/FolderWalk.h"
#include "platform/fs/RegularFile.h"

#include <atomic>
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
    // The walked file's folder open, or -1, while a scanner is to open the file, and the store's
    // records of it while a scanner is to match it: both kept alive by the walker (see SlotFolder).
    int folderFd = -1;
    const StoredFolder* stored = nullptr;
    std::size_t nameAt = 0; // where the file's name starts in path
    int error = 0;
    bool found = false;
    bool named = false;
    bool scanned = false;
    bool descended = false;
    bool listedRegular = false; // what the folder listing said of the file (see FolderWalkHooks::onFile)
    bool mustMatch = false;     // the scanner asks stored first
    bool mustOpen = false;      // the scanner opens the file before it reads it
    bool mustRead = false;      // a scanner has work left: the bytes to read (after opening, with mustOpen)
    bool fromStore = false;     // the record came from the store's match
    bool read = false;          // the record came from reading the file, without an error
};

// What every file of one scan is handled with.
struct SlotRules {
    std::span<const CustomCode> customCodes; // searched besides the built-in codes
    MidiNames names = MidiNames::All;        // only files with such a name are read as MIDI
};

// The folder the walker prepares a file of. The walker keeps sharedFd and stored alive until the
// slot's step is finished: scanners use them without counting their users, which would move a
// count's cache line between processors twice per file.
struct SlotFolder {
    std::string_view path; // up to and including its last "/"; empty for a bare name
    int fd = -1;           // path open (the file is then looked up and opened by name in it), or -1
    int sharedFd = -1;     // for OpenBy::Scanner, path open for as long as scanners need it, or -1
    // The store's records of the folder; nullptr without a store or without records.
    const StoredFolder* stored = nullptr;
};

// Who opens a file the store did not match. Opening is most of a small file's cost, so on files
// in memory the scanners share it; on a disk that makes reads wait, the walker opens every file
// well ahead of its turn and asks the system to start reading it, so many reads are under way.
enum class OpenBy { Walker, WalkerWithHint, Scanner };

// The walker's part for a file: as openBy says, asks the store and opens it, or leaves both to a
// scanner (a file's stat and match cost more than its listing, so on files in memory the scanners
// share them too); mustRead tells whether a scanner has work left.
void prepareFile(ScanSlot& slot, const SlotFolder& folder, bool listedRegular, bool scan, OpenBy openBy,
                 const SlotRules& rules);
// The scanner's part: asks the store and opens the file when prepareFile left that to it, reads and
// classifies it unless the store matched it, and closes it. With diskWaits, a read that had to wait for the disk sets
// it, and once it is set, reads no longer ask.
void readFile(ScanSlot& slot, const SlotRules& rules, std::atomic<bool>* diskWaits = nullptr);
// The walker's part for a folder step.
void prepareFolderStep(ScanSlot& slot, ScanEvent::Kind kind, const std::string& folder, int error, bool descended);
// The consumer's view of a finished slot.
ScanEvent eventOf(const ScanSlot& slot);

} // namespace merovin
