/*
 * Checks the title encoding setting. Writing each named choice into a profile that already has a
 * section appends a [Text] section and reads back the same encoding. A missing, empty, unknown or
 * misplaced value reads as Gbk, while surrounding spaces and letter case in section, key and value
 * are ignored.
 */
#include "platform/settings/TitleEncodingSettings.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

using test::readBytes;
using test::TempFolder;
using test::writeBytes;

TEST(TitleEncodingSettings, EveryChoiceSurvivesARoundTripBesideOtherSections) {
    for (const auto& name : TextEncodingNames) {
        TempFolder dir;
        writeBytes(dir.file("q.ini"), "[Settings]\nAutoLoad=True\n");
        const PrivateProfile profile(dir.file("q.ini"));
        ProfileChanges changes;
        addTitleEncodingChange(changes, name.encoding);
        ASSERT_EQ(profile.write(changes).error, 0);
        // The existing [Settings] section stays as it was, and the new section follows it after
        // one blank line.
        EXPECT_EQ(readBytes(profile.path()),
                  "[Settings]\nAutoLoad=True\n\n[Text]\nTitleEncoding=" + std::string(name.key) + "\n");
        EXPECT_EQ(readTitleEncoding(profile), name.encoding) << name.key;
    }
}

TEST(TitleEncodingSettings, AnythingButAKnownWordIsGbk) {
    const struct {
        const char* file;
        TextEncoding read;
    } cases[] = {
        {"", TextEncoding::Gbk},
        {"[Text]\n", TextEncoding::Gbk},
        {"[Text]\nTitleEncoding=\n", TextEncoding::Gbk},
        {"[Text]\nTitleEncoding=euc-kr\n", TextEncoding::Gbk},
        {"[Text]\nTitleEncoding=big5x\n", TextEncoding::Gbk},
        {"[Settings]\nTitleEncoding=big5\n", TextEncoding::Gbk}, // another section's key
        {"[Text]\nTitleEncoding= Shift-JIS \n", TextEncoding::ShiftJis},
        {"[text]\ntitleencoding=AUTO\n", TextEncoding::Auto},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        writeBytes(dir.file("q.ini"), c.file);
        // Each case gets a fresh folder, so no file left from the previous case can be read.
        EXPECT_EQ(keyOf(readTitleEncoding(PrivateProfile(dir.file("q.ini")))), keyOf(c.read)) << c.file;
    }
}

} // namespace
} // namespace merovin
