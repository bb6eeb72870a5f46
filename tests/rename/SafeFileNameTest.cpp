/*
 * Checks how text becomes a stem a file name can hold, how stem and extension are cut to fit 255
 * bytes, and where an extension starts.
 */
#include "rename/SafeFileName.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

TEST(SafeFileName, ReplacesWhatANameCannotHold) {
    // Slashes, reserved punctuation, control bytes and each byte of bad UTF-8 become underscores,
    // and outer spaces and dots are trimmed. A device word such as CON, COM1 or LPT9, in any case,
    // gets an underscore after it, but COM0 and CONSOLE do not.
    struct Case {
        std::string text;
        const char* expected;
    } cases[] = {
        {"AC/DC", "AC_DC"},
        {"a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i"},
        {std::string("nul\0byte", 8), "nul_byte"},
        {"tab\there\nline\x7f", "tab_here_line_"},
        {"中文/歌 名", "中文_歌 名"},
        {"\xff\xfe ok", "__ ok"},
        {"\xe4\xb8", "__"},      // a character cut short
        {"\xc0\xaf", "__"},      // overlong "/"
        {"\xed\xa0\x80", "___"}, // a UTF-16 surrogate
        {"  .hidden. . ", "hidden"},
        {"...", ""},
        {"CON", "CON_"},
        {"con.mix", "con_.mix"},
        {"Com1 ", "Com1_"},
        {"LPT9 .x", "LPT9_ .x"},
        {"CONSOLE", "CONSOLE"},
        {"COM0", "COM0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(safeStem(c.text), c.expected) << c.text;
}

TEST(SafeFileName, KeepsTheNameWithin255BytesCutAtACharacter) {
    std::string ascii = fitFileName(std::string(300, 'a'), ".mid");
    EXPECT_EQ(ascii, std::string(251, 'a') + ".mid");

    std::string chinese;
    for (int i = 0; i < 100; ++i)
        chinese += "歌";
    std::string fitted = fitFileName(chinese, ".mid");
    // Each 歌 is 3 bytes, so (255 - 4) / 3 = 83 whole characters fit.
    EXPECT_EQ(fitted.size(), 83u * 3 + 4);
    EXPECT_EQ(fitted.substr(fitted.size() - 4), ".mid");
    EXPECT_EQ(fitted.substr(0, 3), "歌");

    std::string spaceAtCut = std::string(250, 'a') + " bbbb";
    // The cut at 251 bytes ends on the space, which is then trimmed, leaving 250 bytes.
    EXPECT_EQ(fitFileName(spaceAtCut, ".mid"), std::string(250, 'a') + ".mid");
    EXPECT_EQ(fitFileName(std::string(251, 'a'), ".mid").size(), 255u);
}

TEST(SafeFileName, NothingFitsGivesNoName) {
    // When no whole character of the stem fits beside the extension, the result is empty, not a
    // bare extension.
    EXPECT_EQ(fitFileName("", ".mid"), "");
    EXPECT_EQ(fitFileName("abc", std::string(255, 'x')), "");
    EXPECT_EQ(fitFileName("歌", "." + std::string(252, 'x')), "");
}

TEST(SafeFileName, ExtensionIsTheLastDotOn) {
    EXPECT_EQ(extensionOf("a.mid"), ".mid");
    EXPECT_EQ(extensionOf("a.b.MID"), ".MID");
    EXPECT_EQ(extensionOf(".mid"), "");
    EXPECT_EQ(extensionOf("abc"), "");
}

} // namespace
} // namespace merovin
