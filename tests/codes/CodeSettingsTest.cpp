/*
 * Checks how custom codes are saved to and read from a settings section through reader and writer
 * callbacks. Count holds the number of codes, and codeN holds name|pattern for N from 1. An
 * in-memory Section stands in for the file, so the tests can see the keys written, plant damaged
 * ones and make writes fail.
 */
#include "codes/CodeSettings.h"
#include "codes/CustomCode.h"

#include <gtest/gtest.h>

#include <map>

namespace merovin {
namespace {

// One settings section that, like the settings file, can overwrite keys but not delete them.
struct Section {
    // std::less<> allows lookups by string_view without building a string.
    std::map<std::string, std::string, std::less<>> keys;
    bool failWrites = false;

    CodeSettingReader reader() {
        return [this](std::string_view key) {
            auto found = keys.find(key);
            // A missing key reads as an empty string.
            return found == keys.end() ? std::string() : found->second;
        };
    }
    CodeSettingWriter writer() {
        return [this](std::string_view key, std::string_view value) {
            // With failWrites set, every write reports failure and changes nothing.
            if (failWrites)
                return false;
            keys[std::string(key)] = value;
            return true;
        };
    }
};

CustomCode code(const char* name, const char* pattern) {
    // The pattern is taken as valid, and its optional is dereferenced without a check.
    return *checkCustomCode(name, pattern, {}).code;
}

TEST(CodeSettings, CodesComeBackInTheirOrder) {
    Section section;
    std::vector<CustomCode> codes = {code("GS 7F", "F0 0A 41 7F 42 12 40 00 7F 00 41 F7"),
                                     code("XG 任意", "F0 08 43 ?? 4C 00 00 7E 00 F7")};
    EXPECT_TRUE(writeCustomCodes(codes, section.reader(), section.writer()));
    EXPECT_EQ(section.keys["Count"], "2");
    EXPECT_EQ(section.keys["code1"], "GS 7F|F0 0A 41 7F 42 12 40 00 7F 00 41 F7");
    EXPECT_EQ(readCustomCodes(section.reader()), codes);
}

TEST(CodeSettings, RemovingACodeEmptiesTheKeyLeftOver) {
    Section section;
    std::vector<CustomCode> codes = {code("A", "F0 02 01 F7"), code("B", "F0 02 02 F7"), code("C", "F0 02 03 F7")};
    writeCustomCodes(codes, section.reader(), section.writer());
    codes.erase(codes.begin() + 1);
    // Saving two codes over three keeps their order and empties code3, since the section cannot
    // drop a key.
    EXPECT_TRUE(writeCustomCodes(codes, section.reader(), section.writer()));
    EXPECT_EQ(section.keys["Count"], "2");
    EXPECT_EQ(section.keys["code2"], "C|F0 02 03 F7");
    EXPECT_EQ(section.keys["code3"], "");
    EXPECT_EQ(readCustomCodes(section.reader()), codes);
}

TEST(CodeSettings, DamagedOrRepeatedEntriesArePassedOver) {
    // Count "5 codes" is read as 5: code1 and code5 load, while code2 lacks F7, code3's name is A
    // in lower case, code4 is missing and code6 lies past the count.
    Section section;
    section.keys = {{"Count", "5 codes"},       {"code1", "A|F0 02 01 F7"}, {"code2", "B|F0 02 01"},
                    {"code3", "a|F0 02 02 F7"}, {"code5", "E|F0 02 05 F7"}, {"code6", "F|F0 02 06 F7"}};
    std::vector<CustomCode> expected = {code("A", "F0 02 01 F7"), code("E", "F0 02 05 F7")};
    EXPECT_EQ(readCustomCodes(section.reader()), expected);
    section.keys["Count"] = "99999999999999999999";
    // A count beyond the 64-bit range still reads the entries present: A, E and F.
    EXPECT_EQ(readCustomCodes(section.reader()).size(), 3u);
    section.keys["Count"] = "";
    // An empty count gives no codes even though entries exist.
    EXPECT_TRUE(readCustomCodes(section.reader()).empty());
}

TEST(CodeSettings, AFailedWriteIsReported) {
    Section section;
    section.failWrites = true;
    // A writer failure makes writeCustomCodes return false.
    EXPECT_FALSE(writeCustomCodes({code("A", "F0 02 01 F7")}, section.reader(), section.writer()));
}

} // namespace
} // namespace merovin
