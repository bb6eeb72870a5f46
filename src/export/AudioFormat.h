#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace merovin {

// The audio files a song can be exported to.
enum class AudioFormat { Wav, Flac, Ogg };

inline constexpr std::array<AudioFormat, 3> AudioFormats{AudioFormat::Wav, AudioFormat::Flac, AudioFormat::Ogg};

// The file name extension without the dot: "wav", "flac", "ogg".
std::string_view extensionOf(AudioFormat format);
// What the format dialog offers for it, in the user's language.
std::string captionOf(AudioFormat format);
// The format a file name's extension asks for, in either letter case; nullopt for any other.
std::optional<AudioFormat> audioFormatOfPath(std::string_view path);
// The format whose extension (without the dot) this is, in either letter case; nullopt for any other.
std::optional<AudioFormat> audioFormatNamed(std::string_view extension);
// The song's file name with the format's extension in place of its own (added when it has none).
std::string exportNameOf(std::string_view songFileName, AudioFormat format);

} // namespace merovin
