#pragma once

#include "export/AudioFormat.h"
#include "platform/settings/PrivateProfile.h"

namespace merovin {

// The format of the last export lives in a section of its own: [Export] Format=flac (the file name
// extension), so the format dialog offers it first again after a restart.
inline constexpr const char* ExportSection = "Export";
inline constexpr const char* ExportFormatKey = "Format";

// FLAC when the key is absent or names no format; spaces around the word and its case do not matter.
AudioFormat readExportFormat(const PrivateProfile& profile);

// Adds the key to a save, so it is written in the same replacement of the file as the rest.
void addExportFormatChange(ProfileChanges& changes, AudioFormat format);

} // namespace merovin
