/*
 * Checks how the export format is stored: addExportFormatChange queues a Format key under Export
 * into a ProfileChanges batch, PrivateProfile::write applies it, and readExportFormat maps the
 * stored text back.
 */
#include "export/ExportSettings.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

using test::readBytes;
using test::TempFolder;
using test::writeBytes;

TEST(ExportSettings, EveryFormatSurvivesARoundTripBesideOtherSections) {
    for (const AudioFormat format : AudioFormats) {
        TempFolder dir;
        writeBytes(dir.file("q.ini"), "[Settings]\nAutoLoad=True\n");
        const PrivateProfile profile(dir.file("q.ini"));
        ProfileChanges changes;
        addExportFormatChange(changes, format);
        ASSERT_EQ(profile.write(changes).error, 0);
        // The new section comes after the existing one with a blank line between, and its value is
        // the format's extension.
        EXPECT_EQ(readBytes(profile.path()),
                  "[Settings]\nAutoLoad=True\n\n[Export]\nFormat=" + std::string(extensionOf(format)) + "\n");
        EXPECT_EQ(readExportFormat(profile), format) << extensionOf(format);
    }
}

TEST(ExportSettings, AnythingButAKnownExtensionIsFlac) {
    // The value is trimmed and matched in any case, as are section and key names; anything else,
    // including a dotted, longer or empty extension, reads as Flac.
    const struct {
        const char* file;
        AudioFormat read;
    } cases[] = {
        {"", AudioFormat::Flac},
        {"[Export]\nFormat=\n", AudioFormat::Flac},
        {"[Export]\nFormat=mp3\n", AudioFormat::Flac},
        {"[Export]\nFormat=.wav\n", AudioFormat::Flac},
        {"[Export]\nFormat=wave\n", AudioFormat::Flac},
        {"[Settings]\nFormat=wav\n", AudioFormat::Flac}, // another section's key
        {"[Export]\nFormat= OGG \n", AudioFormat::Ogg},
        {"[export]\nformat=Wav\n", AudioFormat::Wav},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        writeBytes(dir.file("q.ini"), c.file);
        EXPECT_EQ(readExportFormat(PrivateProfile(dir.file("q.ini"))), c.read) << c.file;
    }
}

} // namespace
} // namespace merovin
