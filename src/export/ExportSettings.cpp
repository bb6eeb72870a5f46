/*
 * Reads and writes the remembered export format as its extension word under the Export section.
 * Anything that names no format falls back to FLAC.
 */
#include "export/ExportSettings.h"

#include "text/PathText.h"

namespace merovin {

namespace {

// The room readText is given for the stored value; each extension word is far shorter.
constexpr std::size_t FormatRoom = 16;

} // namespace

AudioFormat readExportFormat(const PrivateProfile& profile) {
    const std::string stored = profile.readText(ExportSection, ExportFormatKey, "", FormatRoom);
    return audioFormatNamed(trimSpaces(stored)).value_or(AudioFormat::Flac);
}

void addExportFormatChange(ProfileChanges& changes, AudioFormat format) {
    changes.set(ExportSection, ExportFormatKey, extensionOf(format));
}

} // namespace merovin
