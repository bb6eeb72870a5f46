#include "codes/CodeMatcher.h"
#include "codes/CodePatternParser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace merovin {
namespace {

// A pattern that fails to parse fails the test and returns an empty signature, so the remaining
// checks still run.
CodeSignature signature(const char* text) {
    ParsedCodePattern parsed = parseCodePattern(text);
    EXPECT_TRUE(parsed.signature) << text << ": " << parsed.error;
    return parsed.signature.value_or(CodeSignature{});
}

using Bytes = std::vector<std::uint8_t>;

TEST(CodeMatcher, OpenBytesMatchAnyValueAndFixedBytesMustBeEqual) {
    CodeSignature xg = signature("F0 08 43 ?? 4C 00 00 7E 00 F7");
    // The cases cover another value at the open byte, a wrong fixed byte, a match found only at
    // its own offset, data ending before F7, and a position past the end.
    struct Case {
        Bytes data;
        std::size_t pos;
        bool matches;
    } cases[] = {
        {{0xF0, 0x08, 0x43, 0x1A, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7}, 0, true},
        {{0xF0, 0x08, 0x43, 0x7F, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7}, 0, true},
        {{0xF0, 0x08, 0x43, 0x1A, 0x4C, 0x00, 0x00, 0x7E, 0x01, 0xF7}, 0, false},
        {{0x00, 0xF0, 0x08, 0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7}, 1, true},
        {{0x00, 0xF0, 0x08, 0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7}, 0, false},
        {{0xF0, 0x08, 0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00}, 0, false}, // cut short by the end
        {{0xF0}, 5, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(codeMatchesAt(xg, c.data, c.pos), c.matches) << "pos " << c.pos;
}

TEST(CodeMatcher, OnePassFindsEachSignatureAnywhere) {
    std::vector<CodeSignature> signatures = {
        signature("F0 05 7E 7F 09 01 F7"),                // GM on
        signature("F0 0A 41 ?? 42 12 40 00 7F 00 41 F7"), // GS reset, any device
        signature("F0 05 7E 7F 09 03 F7"),                // GM2 on, absent
        signature("F0 04 01 02 03 F7"),
    };
    // A lone F0 comes just before the second signature's start and must not spoil the match after
    // it; the fourth signature is cut off before its F7 at the end.
    Bytes data = {0x4D, 0x54, 0x68, 0x64, 0xF0, 0xF0, 0x0A, 0x41, 0x7F, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00,
                  0x41, 0xF7, 0x00, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7, 0xF0, 0x04, 0x01, 0x02, 0x03};
    EXPECT_EQ(findCodes(signatures, data), (std::vector<bool>{true, true, false, false}));
    // Empty data gives one false per signature; no signatures give an empty result.
    EXPECT_EQ(findCodes(signatures, Bytes{}), (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(findCodes({}, data).empty());
}

Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

TEST(CodeMatcher, FindsGsResetWithDevice7FInARealFileWhereDevice10IsAbsent) {
    Bytes data =
        readFile(std::string(MEROVIN_CORPUS_DIR) + "/jazz-soft-test-midi-files/midi/test-gs-doggy-01-00-7b.mid");
    ASSERT_FALSE(data.empty());
    // The two signatures differ only in the device byte, and only 7F occurs in this file.
    std::vector<CodeSignature> signatures = {signature("F0 0A 41 7F 42 12 40 00 7F 00 41 F7"),
                                             signature("F0 0A 41 10 42 12 40 00 7F 00 41 F7")};
    EXPECT_EQ(findCodes(signatures, data), (std::vector<bool>{true, false}));
}

} // namespace
} // namespace merovin
