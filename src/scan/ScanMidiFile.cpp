#include "scan/ScanMidiFile.h"

#include "platform/fs/FileAttributes.h"
#include "platform/fs/FolderWalk.h"
#include "platform/fs/RegularFile.h"
#include "scan/AttributeText.h"
#include "scan/ScanBuffer.h"

#include <vector>

namespace merovin {

namespace {

constexpr std::int64_t MinimumMidiCandidate = 15;
// Sizes are 32-bit in the file formats the list deals with; larger files are never MIDI here.
constexpr std::int64_t LargestReadableFile = (std::int64_t{1} << 31) - 1;
// A buffer grown for an unusually large file is given back rather than kept for the next one.
constexpr std::size_t LargestKeptBuffer = std::size_t{64} << 20;

// Cleared in place, so that a record reused for file after file keeps the room its strings have.
void clearScanFields(ScanRecord& record, std::size_t customCodeCount) {
    record.TitleBytes.clear();
    record.MusicSize = 0;
    record.FileSize = 0;
    record.Attributes.clear();
    record.CodeCount = -1;
    record.Found = {};
    record.CustomFound.assign(customCodeCount, false);
    record.NotMidi = false;
}

void markNotScanned(const std::string& path, ScanRecord& record, std::size_t customCodeCount) {
    record.Path.assign(path);
    clearScanFields(record, customCodeCount);
}

int readAndClassify(const RegularFile& file, ScanRecord& record, std::span<const CustomCode> customCodes,
                    TitleSource titleSource, bool* waited) {
    thread_local std::vector<unsigned char> buffer;
    std::size_t length = 0;
    const int error = waited != nullptr ? file.readAll(buffer, length, *waited) : file.readAll(buffer, length);
    if (error == 0) {
        scanMidiBuffer(buffer.data(), length, record, customCodes, titleSource);
    }
    if (buffer.size() > LargestKeptBuffer) {
        std::vector<unsigned char>().swap(buffer);
    }
    return error;
}

// A file the folder listing names a regular file, not hidden: opened without following a link,
// the open file itself tells all its attributes, so no look-up by path comes first. False, with
// nothing learnt, whenever that does not hold; the caller then looks the path up as usual.
bool openListedRegular(const std::string& path, int folderFd, RegularFile& file, FileAttributes& attributes) {
    const auto nameStart = nameStartOf(path);
    if (nameStart < path.size() && path[nameStart] == '.') {
        return false; // hidden
    }
    const auto opened = folderFd < 0 ? file.open(path, RegularFile::Links::Refuse)
                                     : file.openAt(folderFd, path.c_str() + nameStart, RegularFile::Links::Refuse);
    if (opened != 0) {
        return false;
    }
    attributes = {};
    attributes.readOnly = file.readOnly();
    return true;
}

} // namespace

OpenedForScan openMidiFileForScan(const std::string& path, ScanRecord& record, RegularFile& file,
                                  std::size_t customCodeCount, bool listedRegular, MidiNames names, int folderFd) {
    markNotScanned(path, record, customCodeCount);
    FileAttributes attributes;
    if (!listedRegular || !openListedRegular(path, folderFd, file, attributes)) {
        const auto facts = inspectFile(path);
        if (!facts.found) {
            return {};
        }
        attributes = facts.attributes;
        if (const int error = file.open(path); error != 0) {
            return {error, true, false};
        }
    }
    record.CodeCount = 0;
    record.Attributes = attributeText(attributes);
    record.FileSize = file.size();
    const bool candidate = record.FileSize >= MinimumMidiCandidate && record.FileSize <= LargestReadableFile &&
                           hasMidiExtension(path, names);
    record.NotMidi = !candidate;
    return {0, true, candidate};
}

int readOpenedMidiFile(const RegularFile& file, ScanRecord& record, std::span<const CustomCode> customCodes,
                       bool* waited) {
    const auto titleSource = hasKaraokeExtension(record.Path) ? TitleSource::Karaoke : TitleSource::TrackName;
    const int error = readAndClassify(file, record, customCodes, titleSource, waited);
    if (error != 0) {
        clearScanFields(record, customCodes.size());
    }
    return error;
}

int scanMidiFileReportingError(const std::string& path, ScanRecord& record, bool scan,
                               std::span<const CustomCode> customCodes, bool listedRegular, MidiNames names) {
    if (!scan) {
        markNotScanned(path, record, customCodes.size());
        return 0;
    }
    RegularFile file;
    const auto opened = openMidiFileForScan(path, record, file, customCodes.size(), listedRegular, names);
    return opened.mustRead ? readOpenedMidiFile(file, record, customCodes) : opened.error;
}

void ScanMidiFile(const std::string& path, ScanRecord& record, bool scan, std::span<const CustomCode> customCodes,
                  MidiNames names) {
    scanMidiFileReportingError(path, record, scan, customCodes, false, names);
}

} // namespace merovin
