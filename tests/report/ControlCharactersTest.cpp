/*
 * Checks that DEL, the C1 controls U+0080 to U+009F and every C0 control except tab each become
 * U+FFFD. Printable text, characters from U+00A0 up and cut-short UTF-8 sequences pass unchanged.
 */
#include "report/ControlCharacters.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

// U+FFFD written as its three UTF-8 bytes.
const std::string Replacement = "\xEF\xBF\xBD";

TEST(ControlCharacters, C0AndC1ControlsBecomeTheReplacementCharacterAndTabStays) {
    struct Case {
        std::string text;
        std::string written;
    } cases[] = {
        {std::string("a\0b", 3), "a" + Replacement + "b"},
        {"\x01\x1F", Replacement + Replacement},
        {"a\tb", "a\tb"},
        {"line\r\nnext", "line" + Replacement + Replacement + "next"},
        {" ~", " ~"},
        {"\x7F", Replacement},
        {"\xC2\x80|\xC2\x9F", Replacement + "|" + Replacement},
        {"\xC2\xA0\xC3\xA9", "\xC2\xA0\xC3\xA9"}, // U+00A0 and é are text
        {"夜曲\x1B[31m", "夜曲" + Replacement + "[31m"},
        {"\xC2", "\xC2"}, // a sequence cut short is left as it is
        {"\xC2"
         "A",
         "\xC2"
         "A"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withoutControlCharacters(c.text), c.written) << c.text;
}

} // namespace
} // namespace merovin
