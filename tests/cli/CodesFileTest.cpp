/*
 * Checks how readCodesFile turns a settings file in INI form into named custom codes. It returns
 * either every code with an empty error or no codes with an error text. Each test writes a file
 * into a temporary tree, reads it back and looks at the error text and the parsed codes. The
 * pattern bytes are checked through formatCodePattern and the signature's byte slots.
 */
#include "cli/CodesFile.h"

#include "codes/CodePatternParser.h"
#include "fs/TempTree.h"
#include "platform/settings/PrivateProfile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace merovin {
namespace {

using ::testing::HasSubstr;

TEST(CodesFile, ReadsTheCodesTheProgramWrote) {
    testing::TempTree tree;
    // Section and key names match regardless of case, lines may end in CRLF and other sections are
    // skipped. Spaces around a name are trimmed, so " XG 任意 " becomes "XG 任意".
    const auto path = tree.write("Quillet.ini", "[Settings]\r\nAutoLoad=False\r\n[codes]\r\ncount=2\r\n"
                                                "code1=GS 7F|F0 0A 41 7F 42 12 40 00 7F 00 41 F7\r\n"
                                                "CODE2= XG 任意 |F0 08 43 ?? 4C 00 00 7E 00 F7\r\n");
    const auto file = readCodesFile(path);
    ASSERT_EQ(file.error, "");
    ASSERT_EQ(file.codes.size(), 2u);
    EXPECT_EQ(file.codes[0].name, "GS 7F");
    EXPECT_EQ(formatCodePattern(file.codes[0].signature), "F0 0A 41 7F 42 12 40 00 7F 00 41 F7");
    EXPECT_EQ(file.codes[1].name, "XG 任意");
    EXPECT_FALSE(file.codes[1].signature.bytes[3]);
}

TEST(CodesFile, RefusesTheWholeFileAtTheFirstFault) {
    const auto gs7f = "GS 7F|F0 0A 41 7F 42 12 40 00 7F 00 41 F7";
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"[Settings]\nAutoLoad=True\n", "no section [Codes]"},
        {"[Codes]\nCount=two\n", "must be a number"},
        {"[Codes]\nCount=\n", "must be a number"},
        {"[Codes]\nCount=65\n", "more than 64 codes"},
        {"[Codes]\nCount=99999999999999999999\n", "more than 64 codes"},
        {"[Codes]\nCount=2\ncode1=" + std::string(gs7f) + "\n", "code2: missing"},
        {"[Codes]\nCount=1\ncode1=F0 0A 41 F7\n", "code1: expected NAME|BYTES"},
        {"[Codes]\nCount=1\ncode1=GS 7F|F0 0A 41 7F 42 12 40 00 7F 00 41\n", "code1: 系统码必须以 F7 结尾"},
        {"[Codes]\nCount=2\ncode1=" + std::string(gs7f) + "\ncode2=gs 7f|F0 05 7E 7F 09 01 F7\n", "code2: 已有名为"},
        {"[Codes]\nCount=1\ncode1=GM|F0 05 7E 7F 09 01 F7\n", "code1: 已有名为"},
        {"[Codes]\nCount=1\ncode1=attr|F0 05 7E 7F 09 01 F7\n", "code1: 已有名为"},
    };
    testing::TempTree tree;
    for (const auto& c : cases) {
        const auto file = readCodesFile(tree.write("s.ini", c.text));
        // Whatever the fault, the text names it and no codes come back.
        EXPECT_THAT(file.error, HasSubstr(c.error)) << c.text;
        EXPECT_TRUE(file.codes.empty());
    }
    EXPECT_THAT(readCodesFile(tree.path("missing.ini")).error, HasSubstr("cannot read"));
    EXPECT_THAT(readCodesFile(tree.root()).error, HasSubstr("a folder"));
}

// A FIFO with no writer would wait for ever and /dev/zero would never end: both are refused at
// once, as is a file far larger than any settings file.
TEST(CodesFile, ANonRegularOrHugeFileIsRefusedWithoutReadingIt) {
    // mkfifo makes a pipe with no writer, and resize_file grows the small file to one byte past
    // ProfileSizeCap. The message is expected to call the cap 4 MiB.
    testing::TempTree tree;
    ASSERT_EQ(::mkfifo(tree.path("fifo.ini").c_str(), 0644), 0);
    const std::string huge = tree.write("huge.ini", "[Codes]\nCount=0\n");
    std::filesystem::resize_file(huge, ProfileSizeCap + 1);
    EXPECT_THAT(readCodesFile(tree.path("fifo.ini")).error, HasSubstr("not a regular file (a FIFO or a device)"));
    EXPECT_THAT(readCodesFile("/dev/zero").error, HasSubstr("not a regular file (a FIFO or a device)"));
    EXPECT_THAT(readCodesFile(huge).error, HasSubstr("larger than 4 MiB"));
}

TEST(CodesFile, NoCodesIsNoFault) {
    testing::TempTree tree;
    const auto file =
        readCodesFile(tree.write("s.ini", "[Codes]\nCount=0\ncode1=GS 7F|F0 0A 41 7F 42 12 40 00 7F 00 41 F7\n"));
    // Count decides how many entries are read, so with 0 the code1 line is ignored and the result
    // is empty with no error.
    EXPECT_EQ(file.error, "");
    EXPECT_TRUE(file.codes.empty());
}

} // namespace
} // namespace merovin
