#include "pipeline/ScanSlot.h"

#include "platform/fs/FileAttributes.h"
#include "platform/fs/FileExists.h"
#include "platform/fs/StampLookup.h"
#include "scan/ScanMidiFile.h"

namespace merovin {

namespace {

// With a store, the file's stamp is looked up by path first: a file whose stored record matches
// is never opened, which is most of the cost of a scan that reads nothing.
bool matchedUnopened(ScanSlot& slot, std::string_view folder, int folderFd, ScanStore& store) {
    if (isHiddenName(slot.path)) {
        return false;
    }
    const auto stamp =
        folderFd < 0 ? readFileStamp(slot.path) : readFileStampAt(folderFd, slot.path.c_str() + folder.size());
    slot.record.Path = slot.path;
    if (!stamp || !store.match(std::string_view(slot.path).substr(folder.size()), *stamp, slot.record)) {
        return false;
    }
    slot.stamp = *stamp;
    slot.fromStore = true;
    slot.found = true;
    slot.error = 0;
    return true;
}

} // namespace

void prepareFile(ScanSlot& slot, std::string_view folder, int folderFd, bool listedRegular, bool scan, bool readAhead,
                 ScanStore* store, std::size_t customCodeCount, MidiNames names) {
    slot.kind = ScanEvent::Kind::File;
    slot.scanned = scan;
    slot.mustRead = false;
    slot.fromStore = false;
    slot.read = false;
    slot.stamp = {};
    if (!scan) {
        scanMidiFileReportingError(slot.path, slot.record, false, {}, false);
        slot.record.CustomFound.assign(customCodeCount, false);
        slot.error = 0;
        slot.found = FileExists(slot.path);
        return;
    }
    // A name outside names is never read as MIDI, so no record stored under other names may stand for it.
    if (store != nullptr && hasMidiExtension(slot.path, names) && matchedUnopened(slot, folder, folderFd, *store)) {
        return;
    }
    const auto opened =
        openMidiFileForScan(slot.path, slot.record, slot.file, customCodeCount, listedRegular, names, folderFd);
    slot.error = opened.error;
    slot.found = opened.found;
    if (!opened.found || opened.error != 0) {
        slot.file.close();
        return;
    }
    slot.stamp = slot.file.stamp();
    if (opened.mustRead) {
        slot.mustRead = true;
        if (readAhead) {
            slot.file.readAhead();
        }
        return;
    }
    slot.file.close();
}

void readFile(ScanSlot& slot, std::span<const CustomCode> customCodes) {
    slot.error = readOpenedMidiFile(slot.file, slot.record, customCodes);
    slot.file.close();
    slot.mustRead = false;
    slot.read = slot.error == 0;
}

void prepareFolderStep(ScanSlot& slot, ScanEvent::Kind kind, const std::string& folder, int error, bool descended) {
    slot.kind = kind;
    slot.path.assign(folder);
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
