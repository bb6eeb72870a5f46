/*
 * These tests run the real scanner over every file in the folder named by MEROVIN_CORPUS_DIR. The
 * first test compares each file against referenceScan. Files of 14 bytes or fewer, or without a
 * MIDI extension, are instead expected to be NotMidi with nothing found. The second test pins down
 * the codes, music size and decoded title of selected songs.
 */
#include "scan/ScanMidiFile.h"

#include "ReferenceScan.h"
#include "platform/fs/FolderWalk.h"
#include "scan/SystemCodes.h"
#include "text/TitleText.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace merovin {
namespace {

const std::string Corpus = MEROVIN_CORPUS_DIR;

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(CorpusScan, EveryFileAgreesWithOneSearchPerPattern) {
    int scanned = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Corpus)) {
        const auto path = entry.path().string();
        // Names starting with '.' are skipped because ScanMidiFile leaves such files unscanned, so
        // they would not match the reference.
        if (!entry.is_regular_file() || entry.path().filename().string().front() == '.') {
            continue;
        }
        ScanRecord record;
        ScanMidiFile(path, record, true);
        ScanRecord expected;
        const auto bytes = readAll(path);
        // The 14-byte limit matches ScanMidiFile, which treats a 14-byte file as not MIDI and
        // reads one of 15 bytes.
        if (record.FileSize > 14 && hasMidiExtension(path)) {
            testing::referenceScan(bytes, expected);
        } else {
            expected.NotMidi = true;
        }
        EXPECT_EQ(record.Found, expected.Found) << path;
        EXPECT_EQ(record.MusicSize, expected.MusicSize) << path;
        if (!hasKaraokeExtension(path)) { // a karaoke title comes from the lyrics first
            EXPECT_EQ(record.TitleBytes, expected.TitleBytes) << path;
        }
        EXPECT_EQ(record.NotMidi, expected.NotMidi) << path;
        // FileSize must be the real byte count, whatever the classification.
        EXPECT_EQ(record.FileSize, static_cast<std::int64_t>(bytes.size())) << path;
        ++scanned;
    }
    // At least 140 scanned files must be seen, so an empty or wrong corpus path cannot pass with
    // no comparisons made.
    EXPECT_GE(scanned, 140);
}

TEST(CorpusScan, KnownSongsCarryTheirCodesAndTitles) {
    const struct {
        const char* path;
        std::vector<std::string_view> keys;
        std::int64_t musicSize;
        const char* title;
    } cases[] = {
        {"sakuramml/doc/kouza/pic/test_reset.mid", {"gs", "xg"}, 97, ""},
        {"jazz-soft-test-midi-files/midi/test-xg-doggy-40-00-30.mid", {"xg"}, 197, "XG Doggy"},
        {"jazz-soft-test-midi-files/midi/test-sysex-7e-09-03-gm2-enable.mid", {"gm2"}, 220, "GM2 System On"},
        {"dmidiplayer-examples/examples/Negra_Sombra.kar", {}, 10503, "Negra Sombra"},
        {"dmidiplayer-examples/examples/twinkle.kar", {}, 10345, "Twinkle, Twinkle, Little Star"},
        {"jazz-soft-test-midi-files/midi/test-sysex-7e-09-01-gm1-enable.mid", {"gm"}, 220, "GM1 System On"},
        {"dmidiplayer-examples/examples/test.mid", {"gs"}, 175, ""},
        {"freedoom/musics/d_e4m2.mid", {}, 60593, "Cordes d\xE9\x96\x8Eut"},
        {"easyrpg-rtp/Music/JMystery.mid", {}, 567, "RPG2000 BGM J\xE6\x92\xB2"},
        {"rmid-wrapped/d_e1m8.rmi", {}, 9078, "6. On The Next Day"},
        {"rmid-wrapped/test-gs-with-bank.rmi", {"gs"}, 175, ""},
    };
    for (const auto& c : cases) {
        ScanRecord record;
        ScanMidiFile(Corpus + "/" + c.path, record, true);
        std::vector<std::string_view> keys;
        // Keys are collected in index order, so each expected list must follow the order of
        // SystemCodeKeys. The expected titles are text after titleText, not raw bytes.
        for (std::size_t i = 0; i < SystemCodeCount; ++i) {
            if (record.Found[i]) {
                keys.push_back(SystemCodeKeys[i]);
            }
        }
        EXPECT_EQ(keys, c.keys) << c.path;
        EXPECT_EQ(record.CodeCount, static_cast<int>(c.keys.size())) << c.path;
        EXPECT_EQ(record.MusicSize, c.musicSize) << c.path;
        EXPECT_EQ(titleText(record.TitleBytes), c.title) << c.path;
        EXPECT_FALSE(record.NotMidi) << c.path;
    }
}

} // namespace
} // namespace merovin
