/*
 * Checks the byte form of a scan record. encodeScanRecord turns every stored field into a string,
 * and decodeScanRecord fills a record back from it, returning false when the bytes do not hold
 * exactly one whole record. The tests take that pair three ways: round trips over edge values, a
 * change to each single field altering the bytes, and cut, padded or corrupted input being
 * refused.
 */
#include "scan/ScanRecordBytes.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace merovin {
namespace {

using namespace std::string_literals;

// Sets every stored field away from its default, with a title holding a NUL and a size at the
// int64 maximum, so a round trip shows that lengths and wide integers are kept.
ScanRecord fullRecord() {
    ScanRecord record;
    record.Path = "/not/stored.mid";
    // The s suffix keeps the NUL and the bytes after it in the string; a plain literal would stop
    // at the NUL.
    record.TitleBytes = "\xC7\xE0\xBB\xA8\0tail"s; // raw bytes, a NUL among them
    record.MusicSize = std::numeric_limits<std::int64_t>::max();
    record.FileSize = 1234567890123;
    record.Attributes = "R";
    record.CodeCount = 3;
    record.Found = {true, false, true, false, false, false, false, false, false, true};
    record.CustomFound = {false, true, true};
    return record;
}

// Compares every field but Path, which the stored form leaves out.
bool sameStoredFields(const ScanRecord& a, const ScanRecord& b) {
    return a.TitleBytes == b.TitleBytes && a.MusicSize == b.MusicSize && a.FileSize == b.FileSize &&
           a.Attributes == b.Attributes && a.CodeCount == b.CodeCount && a.Found == b.Found &&
           a.CustomFound == b.CustomFound && a.NotMidi == b.NotMidi;
}

TEST(ScanRecordBytes, EveryStoredFieldComesBackAsItWas) {
    ScanRecord notScanned;
    // A default record with only CodeCount set to -1, so a negative count and untouched flag lists
    // also go through.
    notScanned.CodeCount = -1;
    ScanRecord negativeSizes = fullRecord();
    // The int64 minimum and -1 show that sizes come back with their sign.
    negativeSizes.MusicSize = std::numeric_limits<std::int64_t>::min();
    negativeSizes.FileSize = -1;
    for (const auto& original : {fullRecord(), notScanned, negativeSizes}) {
        ScanRecord back;
        back.Path = "kept";
        ASSERT_TRUE(decodeScanRecord(encodeScanRecord(original), back));
        EXPECT_TRUE(sameStoredFields(original, back));
        EXPECT_EQ(back.Path, "kept"); // the path is the key, not part of the stored form
    }
}

TEST(ScanRecordBytes, EveryFieldChangesTheBytes) {
    const std::string base = encodeScanRecord(fullRecord());
    // Each lambda alters one field of a fresh full record; dropping the last custom flag shows
    // that the list's length is stored, not just its flags.
    const std::vector<void (*)(ScanRecord&)> changes = {
        [](ScanRecord& r) { r.TitleBytes += 'x'; },     [](ScanRecord& r) { r.MusicSize ^= 1; },
        [](ScanRecord& r) { r.FileSize = 0; },          [](ScanRecord& r) { r.Attributes.clear(); },
        [](ScanRecord& r) { r.CodeCount = 2; },         [](ScanRecord& r) { r.Found[9] = false; },
        [](ScanRecord& r) { r.CustomFound[0] = true; }, [](ScanRecord& r) { r.CustomFound.pop_back(); },
        [](ScanRecord& r) { r.NotMidi = true; },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        ScanRecord changed = fullRecord();
        changes[i](changed);
        EXPECT_NE(encodeScanRecord(changed), base) << "change " << i;
    }
}

TEST(ScanRecordBytes, RefusesBytesThatHoldNoWholeRecord) {
    const std::string good = encodeScanRecord(fullRecord());
    // Flags that are neither 0 nor 1, counted from the end: the not-MIDI flag, the last custom
    // code's flag (three of them before it), the last built-in code's flag (four size bytes after it).
    std::vector<std::string> badFlags;
    for (const std::size_t fromEnd : {1, 2, 9}) {
        std::string bytes = good;
        // 0x80 and 2 are both neither 0 nor 1, so each of the three corrupted copies must be
        // refused.
        bytes[bytes.size() - fromEnd] = fromEnd == 2 ? '\x80' : '\2';
        badFlags.push_back(bytes);
    }
    std::string hugeTitle = good;
    // Makes the leading four bytes claim a title far longer than the buffer holds.
    hugeTitle.replace(0, 4, "\xFF\xFF\xFF\x7F");
    // One byte short, one byte too many and empty input must all fail: decoding needs the bytes to
    // end exactly where the record does.
    for (const auto& bytes : {good.substr(0, good.size() - 1), good + '\0', std::string(), badFlags[0], badFlags[1],
                              badFlags[2], hugeTitle}) {
        ScanRecord record;
        EXPECT_FALSE(decodeScanRecord(bytes, record)) << ::testing::PrintToString(bytes);
    }
    // Every proper prefix, from empty up to one byte short, must fail, so no cut point parses as a
    // shorter record.
    for (std::size_t cut = 0; cut < good.size(); ++cut) {
        ScanRecord record;
        EXPECT_FALSE(decodeScanRecord(std::string_view(good).substr(0, cut), record)) << cut;
    }
}

} // namespace
} // namespace merovin
