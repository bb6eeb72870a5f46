/*
 * Maps each AudioFormat to its file extension and to its translated dialog caption, and maps an
 * extension or a path back to a format. audioFormatOfPath cuts the path at its last dot.
 * audioFormatNamed lowercases the word and compares it with extensionOf for each entry of
 * AudioFormats, so a new format needs a case in extensionOf and an entry in that array.
 */
#include "export/AudioFormat.h"

#include "i18n/Translate.h"

#include <algorithm>
#include <cctype>

namespace merovin {

// Wav falls out of the switch to the shared return, and so does any value that matches no case.
std::string_view extensionOf(AudioFormat format) {
    switch (format) {
    case AudioFormat::Flac:
        return "flac";
    case AudioFormat::Ogg:
        return "ogg";
    case AudioFormat::Wav:
        break;
    }
    return "wav";
}

std::string captionOf(AudioFormat format) {
    switch (format) {
    case AudioFormat::Flac:
        return i18n::translated(i18n::text("export", "FLAC（无损压缩）"));
    case AudioFormat::Ogg:
        return i18n::translated(i18n::text("export", "Ogg Vorbis（有损压缩，文件最小）"));
    case AudioFormat::Wav:
        break;
    }
    return i18n::translated(i18n::text("export", "WAV（无损，不压缩）"));
}

// A dot before the last slash belongs to a folder: in "/a.b/song" the dot is at 2 and the slash at
// 4, so there is no extension. A trailing dot leaves an empty extension, which matches no format.
std::optional<AudioFormat> audioFormatOfPath(std::string_view path) {
    const auto dot = path.rfind('.');
    const auto slash = path.rfind('/');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
        return std::nullopt;
    }
    return audioFormatNamed(path.substr(dot + 1));
}

// "FLAC" lowercases to "flac" and finds Flac; an empty string matches none.
std::optional<AudioFormat> audioFormatNamed(std::string_view extension) {
    std::string lower(extension);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const AudioFormat format : AudioFormats) {
        if (lower == extensionOf(format)) {
            return format;
        }
    }
    return std::nullopt;
}

// A leading dot starts a hidden file's name, not an extension.
std::string exportNameOf(std::string_view songFileName, AudioFormat format) {
    // "song.mid" with Ogg gives "song.ogg", and "tune" gives "tune.ogg". ".hidden" has its dot at
    // 0, so the whole name is kept and ".hidden.ogg" results.
    const auto dot = songFileName.rfind('.');
    const std::string_view stem =
        dot == std::string_view::npos || dot == 0 ? songFileName : songFileName.substr(0, dot);
    return std::string(stem) + "." + std::string(extensionOf(format));
}

} // namespace merovin
