#include "pipeline/ScanSlot.h"

#include "platform/fs/FileAttributes.h"
#include "platform/fs/FileExists.h"
#include "platform/fs/StampLookup.h"
#include "scan/ScanMidiFile.h"

namespace merovin {

namespace {

// With a store, the file's stamp is looked up by path first: a file whose stored record matches
// is never opened, which is most of the cost of a scan that reads nothing. folderFd is the file's
// folder open, or -1.
bool matchedUnopened(ScanSlot& slot, const StoredFolder& stored, int folderFd) {
    const auto stamp =
        folderFd < 0 ? readFileStamp(slot.path) : readFileStampAt(folderFd, slot.path.c_str() + slot.nameAt);
    slot.record.Path = slot.path;
    if (!stamp || !stored.match(std::string_view(slot.path).substr(slot.nameAt), *stamp, slot.record)) {
        return false;
    }
    slot.stamp = *stamp;
    slot.fromStore = true;
    slot.found = true;
    slot.error = 0;
    return true;
}

// Opens the file and fills what the open file tells; true when its bytes are still to be read.
bool openFile(ScanSlot& slot, int folderFd, const SlotRules& rules) {
    const auto opened = openMidiFileForScan(slot.path, slot.record, slot.file, rules.customCodes.size(),
                                            slot.listedRegular, rules.names, folderFd);
    slot.error = opened.error;
    slot.found = opened.found;
    if (!opened.found || opened.error != 0 || !opened.mustRead) {
        slot.file.close();
        return false;
    }
    slot.stamp = slot.file.stamp();
    return true;
}

} // namespace

void prepareFile(ScanSlot& slot, const SlotFolder& folder, bool listedRegular, bool scan, OpenBy openBy,
                 const SlotRules& rules) {
    slot.kind = ScanEvent::Kind::File;
    slot.scanned = scan;
    slot.listedRegular = listedRegular;
    slot.nameAt = folder.path.size();
    slot.mustMatch = false;
    slot.mustOpen = false;
    slot.mustRead = false;
    slot.fromStore = false;
    slot.read = false;
    slot.stamp = {};
    slot.folderFd = -1;
    slot.stored = nullptr;
    if (!scan) {
        scanMidiFileReportingError(slot.path, slot.record, false, {}, false);
        slot.record.CustomFound.assign(rules.customCodes.size(), false);
        slot.error = 0;
        slot.found = FileExists(slot.path);
        return;
    }
    // A name outside names is never read as MIDI, so no record stored under other names may stand
    // for it; nor is a hidden file.
    const std::string_view name = std::string_view(slot.path).substr(slot.nameAt);
    const bool toMatch = folder.stored != nullptr && hasMidiExtension(name, rules.names) && !isHiddenName(name);
    if (openBy == OpenBy::Scanner) {
        slot.folderFd = folder.sharedFd;
        slot.stored = toMatch ? folder.stored : nullptr;
        slot.mustMatch = toMatch;
        slot.mustOpen = true;
        slot.mustRead = true;
        return;
    }
    if (toMatch && matchedUnopened(slot, *folder.stored, folder.fd)) {
        return;
    }
    slot.mustRead = openFile(slot, folder.fd, rules);
    if (slot.mustRead && openBy == OpenBy::WalkerWithHint) {
        slot.file.readAhead();
    }
}

void readFile(ScanSlot& slot, const SlotRules& rules, std::atomic<bool>* diskWaits) {
    if (slot.mustMatch) {
        slot.mustMatch = false;
        if (matchedUnopened(slot, *slot.stored, slot.folderFd)) {
            slot.mustOpen = false;
            slot.mustRead = false;
            return;
        }
    }
    if (slot.mustOpen) {
        slot.mustOpen = false;
        const bool toRead = openFile(slot, slot.folderFd, rules);
        if (!toRead) {
            slot.mustRead = false;
            return;
        }
    }
    bool waited = false;
    const bool watch = diskWaits != nullptr && !diskWaits->load(std::memory_order_relaxed);
    slot.error = readOpenedMidiFile(slot.file, slot.record, rules.customCodes, watch ? &waited : nullptr);
    if (waited) {
        diskWaits->store(true, std::memory_order_relaxed);
    }
    slot.file.close();
    slot.mustRead = false;
    slot.read = slot.error == 0;
}

void prepareFolderStep(ScanSlot& slot, ScanEvent::Kind kind, const std::string& folder, int error, bool descended) {
    slot.kind = kind;
    slot.path.assign(folder);
    slot.folderFd = -1;
    slot.stored = nullptr;
    slot.error = error;
    slot.descended = descended;
    slot.mustRead = false;
    slot.read = false;
}

ScanEvent eventOf(const ScanSlot& slot) {
    ScanEvent event;
    event.kind = slot.kind;
    event.path = slot.path;
    event.error = slot.error;
    if (slot.kind == ScanEvent::Kind::File) {
        event.record = &slot.record;
        event.found = slot.found;
        event.named = slot.named;
        event.scanned = slot.scanned;
    }
    event.descended = slot.descended;
    return event;
}

} // namespace merovin
