/*
 * Runs the scan command named by MEROVIN_SCAN_COMMAND through the shell with --duplicates over a
 * folder of small MIDI files and checks what it prints. The fixture writes the same tree for each
 * test, and runScan sends stdout and stderr to files that are compared with JSON lines and summary
 * counts. The songs differ in bytes, title, RIFF wrapping, format, division or tempo, which shows
 * which differences still count as the same music.
 */
#include "dupes/SongBytes.h"
#include "fs/TempTree.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sys/wait.h>

namespace merovin {
namespace {

using smf::test::smf;
using testing::asString;
using testing::ByteVector;
using testing::meta;
using testing::riff;
using testing::track;

// Each single quote inside becomes '\'' (close, escaped quote, reopen), so it's turns into
// 'it'\''s' and the shell takes any path as one word.
std::string shellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct CommandResult {
    int status = -1;
    std::string out, err;
};

CommandResult runScan(const testing::TempTree& tree, const std::string& args) {
    const std::string out = tree.path("stdout");
    const std::string err = tree.path("stderr");
    // Stdin comes from /dev/null so the command cannot wait for input, and each run overwrites the
    // same two output files.
    const std::string command = shellQuoted(MEROVIN_SCAN_COMMAND) + " " + args + " >" + shellQuoted(out) + " 2>" +
                                shellQuoted(err) + " </dev/null";
    const int raw = std::system(command.c_str());
    // The status stays -1 when the command did not exit normally, for example when a signal killed
    // it.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, fileText(out), fileText(err)};
}

// A little tune: format 0 with running status, or format 1 with note-off events, at any division
// and tempo.
ByteVector tune(std::uint16_t division, std::uint8_t key, bool format0, const std::string& title,
                std::uint32_t microsPerQuarter = 500000) {
    // Two quarter notes, the key and then seven semitones higher. In format 0 the later events
    // leave out the status byte and end each note with velocity 0. In format 1 the notes sit in a
    // second track with 0x80 note-offs, after a track holding only title and tempo.
    const auto higher = static_cast<std::uint8_t>(key + 7);
    if (format0) {
        return smf(0, division,
                   {track({{0, meta(0x03, title)},
                           {0, testing::tempo(microsPerQuarter)},
                           {0, {0x90, key, 0x50}},
                           {division, {key, 0x00}},
                           {0, {higher, 0x50}},
                           {division, {higher, 0x00}}})});
    }
    return smf(1, division,
               {track({{0, meta(0x03, title)}, {0, testing::tempo(microsPerQuarter)}}),
                track({{0, {0x90, key, 0x50}},
                       {division, {0x80, key, 0x00}},
                       {0, {0x90, higher, 0x50}},
                       {division, {0x80, higher, 0x00}}})});
}

class DuplicatesCommandTest : public ::testing::Test {
protected:
    // a.mid, its two byte-for-byte copies, the retitled song and the RIFF copy in format 1 at
    // division 384 make one group. b.mid and its copy at another tempo are not grouped, and
    // notes.mid has no music.
    DuplicatesCommandTest() {
        const std::string song = asString(tune(96, 60, true, "Song"));
        tree.write("songs/a.mid", song);
        tree.write("songs/b.mid", asString(tune(96, 62, true, "Another")));
        tree.write("songs/sub/a copy.mid", song);
        tree.write("songs/sub/a retitled.mid", asString(tune(96, 60, true, "Song (remastered)")));
        tree.write("songs/sub/a resaved.rmi", asString(riff(tune(384, 60, false, "Song"))));
        tree.write("songs/sub/b other tempo.mid", asString(tune(96, 62, true, "Another", 600000)));
        tree.write("songs/sub/notes.mid", "plain text");
        tree.write("songs/sub/z copy.kar", song);
    }

    std::string root() const { return tree.path("songs"); }
    std::string pathOf(const std::string& relative) const { return "\"" + tree.path("songs/" + relative) + "\""; }

    testing::TempTree tree;
};

TEST_F(DuplicatesCommandTest, PrintsOneLinePerGroupInWalkOrderWithIdenticalSets) {
    const auto result = runScan(tree, "--duplicates -r " + shellQuoted(root()));
    EXPECT_EQ(result.status, 0) << result.err;
    // The group lists the paths in walk order, with a.mid before the files under sub, and
    // Identical holds only the byte-identical files.
    const std::string expected = "{\"Paths\":[" + pathOf("a.mid") + "," + pathOf("sub/a copy.mid") + "," +
                                 pathOf("sub/a resaved.rmi") + "," + pathOf("sub/a retitled.mid") + "," +
                                 pathOf("sub/z copy.kar") + "],\"Identical\":[[" + pathOf("a.mid") + "," +
                                 pathOf("sub/a copy.mid") + "," + pathOf("sub/z copy.kar") + "]]}\n";
    EXPECT_EQ(result.out, expected);
    EXPECT_NE(result.err.find("8 files compared, 7 with music"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("1 groups of the same music (5 files), 1 sets of identical files"), std::string::npos)
        << result.err;
}

TEST_F(DuplicatesCommandTest, OutputIsTheSameForEveryThreadCount) {
    const auto one = runScan(tree, "--duplicates -r -j 1 " + shellQuoted(root()));
    EXPECT_NE(one.out, "");
    for (const char* jobs : {"-j 2", "-j 5"}) {
        const auto many = runScan(tree, "--duplicates -r " + std::string(jobs) + " " + shellQuoted(root()));
        EXPECT_EQ(many.out, one.out) << jobs;
        EXPECT_EQ(many.err, one.err) << jobs;
    }
}

TEST_F(DuplicatesCommandTest, KeepsToTheChosenNamesAndFolders) {
    const auto flat = runScan(tree, "--duplicates " + shellQuoted(root()));
    // Without -r only a.mid and b.mid are compared; they differ, and no group means no line at
    // all.
    EXPECT_EQ(flat.out, "");
    const auto midRmi = runScan(tree, "--duplicates -r --only-mid-rmi " + shellQuoted(root()));
    // --only-mid-rmi leaves out the .kar copy, so the identical set shrinks to two files.
    EXPECT_EQ(midRmi.out.find("z copy.kar"), std::string::npos);
    EXPECT_NE(midRmi.out.find("[[" + pathOf("a.mid") + "," + pathOf("sub/a copy.mid") + "]]"), std::string::npos)
        << midRmi.out;
}

TEST_F(DuplicatesCommandTest, MissingPathIsReportedAndTheRestStillCompared) {
    const auto result =
        runScan(tree, "--duplicates -r " + shellQuoted(root()) + " " + shellQuoted(tree.path("gone.mid")));
    // The missing path makes the exit status 1, yet the other files are still grouped.
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("merovin-scan: not found: " + tree.path("gone.mid")), std::string::npos) << result.err;
    EXPECT_NE(result.out.find(pathOf("sub/a resaved.rmi")), std::string::npos);
}

} // namespace
} // namespace merovin
