#pragma once

#include "codes/CodeSignature.h"
#include "platform/fs/FolderWalk.h"
#include "scan/ScanRecord.h"

#include <span>
#include <string>

namespace merovin {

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

} // namespace merovin
