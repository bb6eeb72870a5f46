#include "export/ExportSettings.h"

#include "text/PathText.h"

#include <strings.h>

namespace merovin {

namespace {

constexpr std::size_t FormatRoom = 16;

} // namespace

AudioFormat readExportFormat(const PrivateProfile& profile) {
    const std::string stored = profile.readText(ExportSection, ExportFormatKey, "", FormatRoom);
    const std::string_view value = trimSpaces(stored);
    for (const AudioFormat format : AudioFormats) {
        const std::string_view extension = extensionOf(format);
        if (value.size() == extension.size() && ::strncasecmp(value.data(), extension.data(), value.size()) == 0) {
            return format;
        }
    }
    return AudioFormat::Flac;
}

void addExportFormatChange(ProfileChanges& changes, AudioFormat format) {
    changes.set(ExportSection, ExportFormatKey, extensionOf(format));
}

} // namespace merovin
