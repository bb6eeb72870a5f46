#include "scan/ScanBuffer.h"
#include "scan/ScanMidiFile.h"

#include "MidiBytes.h"
#include "codes/CodePatternParser.h"
#include "fs/TempTree.h"
#include "scan/SystemCodes.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace merovin {
namespace {

using namespace std::string_literals;
using testing::rmid;
using testing::smf;

// A pattern that fails to parse is recorded as a failure. An empty CodeSignature is then used, so
// the remaining checks still run.
CustomCode code(std::string name, std::string_view pattern) {
    auto parsed = parseCodePattern(pattern);
    EXPECT_TRUE(parsed.signature) << pattern << ": " << parsed.error;
    return {std::move(name), parsed.signature.value_or(CodeSignature{})};
}

// The second code leaves its fourth byte open. It therefore matches both GsReset and GsReset7F,
// which differ only in that byte.
const std::vector<CustomCode> Codes = {
    code("GS 7F", "F0 0A 41 7F 42 12 40 00 7F 00 41 F7"),
    code("任意GS", "F0 0A 41 ?? 42 12 40 00 7F 00 41 F7"),
};

const auto GsReset = "\xF0\x0A\x41\x10\x42\x12\x40\x00\x7F\x00\x41\xF7"s;
const auto GsReset7F = "\xF0\x0A\x41\x7F\x42\x12\x40\x00\x7F\x00\x41\xF7"s;

ScanRecord scanBytes(std::string_view bytes, const std::vector<CustomCode>& codes) {
    ScanRecord record;
    scanMidiBuffer(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), record, codes);
    return record;
}

TEST(CustomCodeScan, FindsCustomCodesBesideTheBuiltInOnesWithoutCountingThem) {
    const struct {
        std::string bytes;
        std::vector<bool> custom;
        bool gs;
    } cases[] = {
        {smf(GsReset7F), {true, true}, false},
        {smf(GsReset), {false, true}, true},
        {smf(GsReset + GsReset7F), {true, true}, true},
        {smf("\xF0"s + GsReset7F), {true, true}, false},            // starts at the second F0
        {smf(GsReset7F.substr(0, 11)), {false, false}, false},      // cut off by the end of the file
        {rmid(smf("\0\x90"s), 20, GsReset7F), {true, true}, false}, // in a chunk after the data
        {"MThd\0\0\0\x08"s + GsReset7F, {false, false}, false},     // not MIDI
    };
    // Found[2] is the built-in flag that GsReset sets and GsReset7F does not. A leading extra F0
    // must not hide the match that starts at the next byte. Eleven of twelve bytes is no match. A
    // pattern in bytes after the declared RMID data is still found. A header of length 8 is not
    // MIDI, but it still yields one false flag per code.
    for (const auto& c : cases) {
        const auto record = scanBytes(c.bytes, Codes);
        EXPECT_EQ(record.CustomFound, c.custom) << ::testing::PrintToString(c.bytes);
        EXPECT_EQ(record.Found[2], c.gs);
        // CodeCount counts built-in codes only. A custom match never adds to it.
        EXPECT_EQ(record.CodeCount, c.gs ? 1 : 0);
    }
}

// With no custom codes CustomFound stays empty. Every other field must equal the result of
// scanning with codes.
TEST(CustomCodeScan, WithoutCustomCodesTheRecordIsAsBefore) {
    const auto bytes = smf(GsReset + GsReset7F + "\xFF\x03\x04Song"s);
    const auto plain = scanBytes(bytes, {});
    const auto withCodes = scanBytes(bytes, Codes);
    EXPECT_TRUE(plain.CustomFound.empty());
    EXPECT_EQ(plain.Found, withCodes.Found);
    EXPECT_EQ(plain.CodeCount, withCodes.CodeCount);
    EXPECT_EQ(plain.TitleBytes, withCodes.TitleBytes);
    EXPECT_EQ(plain.MusicSize, withCodes.MusicSize);
}

// CustomFound has one entry per code in every outcome: scanned, not asked for, not a MIDI name, or
// missing. Only the scanned song sets any flag.
TEST(CustomCodeScan, AFileGetsOneFlagPerCodeWhateverBecomesOfIt) {
    testing::TempTree tree;
    const auto song = tree.write("song.mid", smf(GsReset7F));
    const auto text = tree.write("notes.txt", smf(GsReset7F));
    const struct {
        std::string path;
        bool scan;
        std::vector<bool> custom;
    } cases[] = {
        {song, true, {true, true}},
        {song, false, {false, false}},
        {text, true, {false, false}},
        {tree.path("missing.mid"), true, {false, false}},
    };
    for (const auto& c : cases) {
        ScanRecord record;
        ScanMidiFile(c.path, record, c.scan, Codes);
        EXPECT_EQ(record.CustomFound, c.custom) << c.path << " scan " << c.scan;
    }
}

// A custom code written exactly as a built-in entry without open bytes must agree with that
// entry's flag on every real file.
TEST(CustomCodeScan, CopiesOfBuiltInEntriesAgreeWithThemOverTheCorpus) {
    std::vector<CustomCode> copies;
    std::vector<std::size_t> entries;
    // For each listed entry, the first pattern in SystemCodePatterns with that code is written out
    // as hex pairs. For example, byte 0xF0 becomes "F0 ".
    for (const std::size_t entry : {0, 1, 2, 4, 5, 6, 7, 9}) {
        std::string pattern;
        for (const auto& candidate : SystemCodePatterns) {
            if (candidate.code == entry) {
                for (const char byte : candidate.bytes) {
                    char hex[4];
                    // The cast to unsigned char keeps bytes of 0x80 and above from printing
                    // sign-extended. The four-byte buffer holds the two digits, a space and the
                    // terminator.
                    std::snprintf(hex, sizeof hex, "%02X ", static_cast<unsigned char>(byte));
                    pattern += hex;
                }
                break;
            }
        }
        copies.push_back(code(std::string(SystemCodeKeys[entry]), pattern));
        entries.push_back(entry);
    }
    int midiFiles = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(MEROVIN_CORPUS_DIR)) {
        if (!file.is_regular_file()) {
            continue;
        }
        ScanRecord record;
        ScanMidiFile(file.path().string(), record, true, copies);
        // Every file is compared, including hidden and non-MIDI ones, since CustomFound always has
        // one entry per copy and both flags stay false when nothing is read.
        for (std::size_t i = 0; i < copies.size(); ++i) {
            EXPECT_EQ(record.CustomFound[i], record.Found[entries[i]]) << file.path() << " " << copies[i].name;
        }
        // Only files scanned as MIDI have a MusicSize above zero. Requiring at least 120 of them
        // keeps the comparison from passing on a corpus with few or no songs.
        midiFiles += record.MusicSize > 0 ? 1 : 0;
    }
    EXPECT_GE(midiFiles, 120);
}

} // namespace
} // namespace merovin
