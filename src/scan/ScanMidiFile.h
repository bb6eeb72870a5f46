#pragma once

#include "codes/CodeSignature.h"
#include "platform/fs/FolderWalk.h"
#include "scan/ScanRecord.h"

#include <span>
#include <string>

namespace merovin {

class RegularFile;

// Fills record for the file at path (native bytes). With scan false, or when the file is not
// one FileExists finds, only Path is set and CodeCount is -1. The file is read once, whole, into
// a buffer reused from call to call; a file that cannot be opened or read gets the not-scanned
// record too. customCodes are searched in the same pass; CustomFound gets one flag per code.
// Only files with a name of names are read (see hasMidiExtension); a .kar file's title comes
// from its lyrics first (TitleSource::Karaoke).
void ScanMidiFile(const std::string& path, ScanRecord& record, bool scan, std::span<const CustomCode> customCodes = {},
                  MidiNames names = MidiNames::All);

// As ScanMidiFile; returns 0, or the errno value when the file exists but could not be opened
// or read, for callers that report such failures. listedRegular passes on what a folder walk
// learnt of the entry (see FolderWalkHooks): it spares a look-up by path, never changes the result.
int scanMidiFileReportingError(const std::string& path, ScanRecord& record, bool scan,
                               std::span<const CustomCode> customCodes = {}, bool listedRegular = false,
                               MidiNames names = MidiNames::All);

// The two halves of scanMidiFileReportingError, for callers that open files well ahead of
// reading them. openMidiFileForScan fills what the open file tells (Path, CodeCount 0,
// FileSize, Attributes) and leaves file open; found is false for a file FileExists does not
// find (then the record is the not-scanned one); mustRead says whether the bytes decide the rest:
// false, with NotMidi set, for a file too small or too large or without a name of names. folderFd,
// when not -1, is the open folder that holds path's last name (see FolderWalkHooks::folderOpen): a
// listed regular file is then opened by name inside it.
struct OpenedForScan {
    int error = 0; // errno of a file found but not opened
    bool found = false;
    bool mustRead = false;
};
OpenedForScan openMidiFileForScan(const std::string& path, ScanRecord& record, RegularFile& file,
                                  std::size_t customCodeCount, bool listedRegular, MidiNames names = MidiNames::All,
                                  int folderFd = -1);
// Reads the file opened for record and classifies its bytes (a .kar file's title from its lyrics
// first); 0, or the errno value of a failed read, after which the record is the not-scanned one.
// With waited, it tells whether the read had to wait for the disk (see RegularFile::readAll).
int readOpenedMidiFile(const RegularFile& file, ScanRecord& record, std::span<const CustomCode> customCodes,
                       bool* waited = nullptr);

} // namespace merovin
