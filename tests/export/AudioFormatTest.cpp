/*
 * Table-driven checks of exportNameOf, which swaps a song file's extension for the audio format's,
 * and of audioFormatOfPath, which reads a format from a path's extension.
 */
#include "export/AudioFormat.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

TEST(AudioFormat, ExportNameReplacesTheSongsExtension) {
    struct Case {
        std::string song;
        AudioFormat format;
        std::string expected;
    };
    // Only the text after the last dot is replaced. A name with no dot, or whose only dot is the
    // leading one, keeps its whole name and gains the extension.
    const Case cases[] = {
        {"Song.mid", AudioFormat::Wav, "Song.wav"},         {"歌.kar", AudioFormat::Flac, "歌.flac"},
        {"two.dots.rmi", AudioFormat::Ogg, "two.dots.ogg"}, {"no extension", AudioFormat::Wav, "no extension.wav"},
        {".hidden", AudioFormat::Ogg, ".hidden.ogg"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(exportNameOf(c.song, c.format), c.expected) << c.song;
    }
}

TEST(AudioFormat, FormatOfAPathComesFromItsExtensionInEitherCase) {
    struct Case {
        std::string path;
        std::optional<AudioFormat> expected;
    };
    // The match ignores case and looks only at the last path component. A directory named .wav, a
    // bare "wav", a trailing dot and an unknown extension all give no format.
    const Case cases[] = {
        {"out.wav", AudioFormat::Wav}, {"/a/b/OUT.FLAC", AudioFormat::Flac},
        {"x.Ogg", AudioFormat::Ogg},   {"x.mp3", std::nullopt},
        {"wav", std::nullopt},         {"folder.wav/file", std::nullopt},
        {"x.wav.", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(audioFormatOfPath(c.path), c.expected) << c.path;
    }
}

} // namespace
} // namespace merovin
