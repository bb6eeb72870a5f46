#include "fs/TempTree.h"
#include "scan/MidiBytes.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace merovin {
namespace {

using namespace std::string_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct CommandResult {
    // Stays -1 when the shell did not exit normally.
    int status = -1;
    std::string out, err;
};

// Wraps text in single quotes for the shell; each quote inside becomes '\'' (close, escaped quote,
// reopen), so it's turns into 'it'\''s'.
std::string shellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? "'\\''"s : std::string(1, c);
    }
    return quoted + "'";
}

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Runs the command, its standard output into a file unless stdoutTo names another place; prefix
// comes before it (another user, for instance).
CommandResult runScanCommand(const testing::TempTree& output, const std::vector<std::string>& args,
                             const std::string& stdoutTo = {}, const std::string& prefix = {}) {
    // The prefix is pasted unquoted, so it can hold an environment assignment or a command such as
    // setpriv.
    std::string command = prefix + shellQuoted(MEROVIN_SCAN_COMMAND);
    for (const auto& arg : args) {
        command += " " + shellQuoted(arg);
    }
    const auto out = output.path("stdout");
    const auto err = output.path("stderr");
    // Standard input from /dev/null keeps the command from waiting on the terminal; > truncates
    // the stdout and stderr files, so each call reads only its own run.
    command += " >" + shellQuoted(stdoutTo.empty() ? out : stdoutTo) + " 2>" + shellQuoted(err) + " </dev/null";
    const int raw = std::system(command.c_str());
    // A run ended by a signal counts as -1 instead of an exit status.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, fileText(out), fileText(err)};
}

// The Path of each JSON line, its \udcXX escapes turned back into the bytes they stand for.
std::vector<std::string> pathsOf(const std::string& jsonl) {
    std::vector<std::string> paths;
    std::istringstream lines(jsonl);
    for (std::string line; std::getline(lines, line);) {
        std::string path;
        // Assumes each line starts with the Path field: reading begins right after that prefix and
        // stops at the first unescaped quote.
        for (std::size_t i = std::string("{\"Path\":\"").size(); line[i] != '"'; ++i) {
            if (line[i] != '\\') {
                path += line[i];
            } else if (line[++i] == 'u') {
                const auto code = std::stoi(line.substr(i + 1, 4), nullptr, 16);
                path += static_cast<char>(code >= 0xDC80 ? code - 0xDC00 : code);
                i += 4;
            } else {
                // Any other escape keeps the character after the backslash, as needed for \" and
                // \\.
                path += line[i];
            }
        }
        paths.push_back(path);
    }
    return paths;
}

class ScanCommand : public ::testing::Test {
protected:
    void SetUp() override {
        // Every MIDI file gets this same content; the tests expect from it the title Hi and one
        // found code, gm.
        const auto gm = testing::smf("\xF0\x05\x7E\x7F\x09\x01\xF7\0\xFF\x03\x02Hi"s);
        m_tree.write("a.mid", gm);
        // A hidden file, a name that is not UTF-8, a text file and a folder whose name ends in
        // .mid test what the walk must skip or enter.
        m_tree.write(".hidden.mid", gm);
        m_tree.write("\xB8\xE8.mid", gm);
        m_tree.write("notes.txt", gm);
        m_tree.write("d.mid/inner.mid", gm);
        m_tree.write(".hid/h.mid", gm);
        m_tree.write("sub/b.RMI", testing::rmid(gm));
        // A FIFO, a dangling link and links back to the parent and to the folder itself must add
        // no records to a walk.
        m_tree.fifo("x.mid");
        m_tree.link("nowhere.mid", "dangling.mid");
        m_tree.link("..", "sub/up");
        m_tree.link(".", "self");
    }

    std::string at(const std::string& relative) const { return m_tree.path(relative); }

    testing::TempTree m_tree;
    testing::TempTree m_output;
};

TEST_F(ScanCommand, WalksATreeOfTrapsAndLosesNoPath) {
    // Expected order is the files of a folder, in byte order, before its subfolders; the hidden
    // file, notes.txt, the FIFO and the links give no record, while the hidden folder .hid is
    // entered.
    const auto result = runScanCommand(m_output, {"-r", "--format", "jsonl", m_tree.root()});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_THAT(pathsOf(result.out),
                ElementsAre(at("a.mid"), at("\xB8\xE8.mid"), at(".hid/h.mid"), at("d.mid/inner.mid"), at("sub/b.RMI")));
    EXPECT_THAT(result.out, HasSubstr(R"("Title":"Hi","MusicSize":)"));
    EXPECT_THAT(result.out, HasSubstr(R"("CodeCount":1,"Found":{"gm":true,)"));
    // Five files are counted, matching the five records.
    EXPECT_THAT(result.err, HasSubstr("5 files scanned, 5 MIDI files"));
    EXPECT_THAT(result.err, HasSubstr("gm 5, gm2 0"));
}

TEST_F(ScanCommand, TheTitleEncodingReadsTitlesAndNamesThatAreNotUtf8) {
    const std::string sakura = "\x82\xB3\x82\xAD\x82\xE7"; // さくら in Shift-JIS
    // The files go under m_output/songs, away from the fixture tree and from the stdout and stderr
    // files.
    m_output.write("songs/\x83\x65\x83\x58\x83\x67.mid", testing::smf("\0\xFF\x03\x06"s + sakura));
    m_output.write("songs/\xBA\x71\xA6\xB1.mid", testing::smf("\0\xFF\x03\x04\xBA\x71\xA6\xB1"s)); // 歌曲, Big5
    const auto folder = m_output.path("songs");
    // Each case lists text the CSV output must and must not hold; the comma after 歌曲 makes it
    // match the title field, not the file name 歌曲.mid.
    const struct {
        const char* encoding;
        std::vector<std::string> shown, notShown;
    } cases[] = {
        {nullptr, {}, {"さくら", "テスト.mid", "歌曲"}},
        {"gbk", {}, {"さくら", "テスト.mid", "歌曲"}},
        {"shift-jis", {"さくら", "テスト.mid"}, {"歌曲"}},
        {"big5", {"歌曲,", "歌曲.mid"}, {"さくら"}},
        {"auto", {"さくら", "テスト.mid", "歌曲,", "歌曲.mid"}, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--format=csv", folder};
        // Without an encoding no option is passed, so the first case checks the default, which
        // like gbk shows none of the three.
        if (c.encoding) {
            args.insert(args.begin(), {"--title-encoding", c.encoding});
        }
        const auto result = runScanCommand(m_output, args);
        EXPECT_EQ(result.status, 0) << result.err;
        for (const auto& text : c.shown) {
            EXPECT_THAT(result.out, HasSubstr(text)) << (c.encoding ? c.encoding : "default");
        }
        for (const auto& text : c.notShown) {
            EXPECT_THAT(result.out, ::testing::Not(HasSubstr(text))) << (c.encoding ? c.encoding : "default");
        }
    }
}

TEST_F(ScanCommand, MidiAndKarFilesAreScannedUnlessOnlyMidAndRmiAreAsked) {
    const auto gm = testing::smf("\xF0\x05\x7E\x7F\x09\x01\xF7"s);
    m_output.write("songs/a.mid", gm);
    m_output.write("songs/b.MIDI", gm);
    m_output.write("songs/c.kar", gm);
    const auto folder = m_output.path("songs");
    // c.kar is scanned once from the folder and once more as a named path, so it appears twice and
    // four files are counted.
    const auto all = runScanCommand(m_output, {"--format=jsonl", folder, m_output.path("songs/c.kar")});
    EXPECT_THAT(pathsOf(all.out),
                ElementsAre(folder + "/a.mid", folder + "/b.MIDI", folder + "/c.kar", folder + "/c.kar"));
    EXPECT_THAT(all.err, HasSubstr("4 files scanned, 4 MIDI files"));
    const auto old =
        runScanCommand(m_output, {"--only-mid-rmi", "--format=jsonl", folder, m_output.path("songs/c.kar")});
    // With --only-mid-rmi the folder gives only a.mid, yet the named c.kar still gets a record.
    EXPECT_THAT(pathsOf(old.out), ElementsAre(folder + "/a.mid", folder + "/c.kar"));
    EXPECT_THAT(old.out, HasSubstr(R"("MusicSize":0,)")) << "a named .kar file is not read";
}

TEST_F(ScanCommand, EveryThreadCountWritesTheSameBytes) {
    for (int i = 0; i < 400; ++i) {
        // 400 files over seven folders, even-numbered ones with one content and odd ones with
        // another, enough for several threads to interleave.
        m_tree.write("many/" + std::to_string(i % 7) + "/" + std::to_string(i) + ".mid",
                     testing::smf(i % 2 == 0 ? "\xF0\x05\x7E\x7F\x09\x01\xF7"s : "\xFF\x03\x01t"s));
    }
    // unopenableFile returns an empty path where no file can be made unopenable; the expected exit
    // status follows that.
    const auto locked = testing::unopenableFile(m_tree, "many/locked.mid");
    for (const auto* format : {"jsonl", "csv", "table"}) {
        const auto single = runScanCommand(m_output, {"-j", "1", "-r", "--format", format, m_tree.root(), at("a.mid")});
        EXPECT_EQ(single.status, locked.empty() ? 0 : 1) << single.err;
        // 406 = 400 generated files + the fixture's five + a.mid named again; the count is the
        // same whether or not the locked file exists.
        EXPECT_THAT(single.err, HasSubstr("406 files scanned"));
        // Each job count must match the single-threaded run byte for byte in output, summary and
        // status.
        for (const auto* jobs : {"-j2", "-j3", "-j16"}) {
            const auto parallel =
                runScanCommand(m_output, {jobs, "-r", "--format", format, m_tree.root(), at("a.mid")});
            EXPECT_EQ(parallel.status, single.status) << jobs;
            EXPECT_EQ(parallel.out, single.out) << jobs << " " << format;
            EXPECT_EQ(parallel.err, single.err) << jobs << " " << format;
        }
    }
}

TEST_F(ScanCommand, OutputThatCannotBeWrittenIsAFailureWithAMessage) {
    // Opening /dev/full works, but every write to it fails with ENOSPC, which gives a dependable
    // write failure.
    if (::access("/dev/full", W_OK) != 0) {
        GTEST_SKIP() << "no /dev/full on this system";
    }
    for (const auto* format : {"jsonl", "csv", "table"}) {
        // stdoutTo sends standard output to /dev/full, while the summary still goes to the stderr
        // file.
        const auto result = runScanCommand(m_output, {"-r", "--format", format, m_tree.root()}, "/dev/full");
        EXPECT_EQ(result.status, 2) << format;
        EXPECT_THAT(result.err, HasSubstr("merovin-scan: cannot write the output: No space left on device\n"));
    }
}

TEST_F(ScanCommand, AFileInAFolderTheUserMayNotEnterIsNotCalledMissing) {
    m_tree.write("locked/in.mid", "MThd");
    std::string prefix;
    // Root passes permission checks, so as root the command is run through setpriv as uid and gid
    // 65534 with no extra groups.
    if (::geteuid() == 0) {
        if (::access("/usr/bin/setpriv", X_OK) != 0) {
            GTEST_SKIP() << "permissions do not stop this process and setpriv is missing";
        }
        prefix = "/usr/bin/setpriv --reuid=65534 --regid=65534 --clear-groups ";
    }
    ::chmod(m_tree.root().c_str(), 0755);
    ::chmod(at("locked").c_str(), 0);
    const auto result = runScanCommand(m_output, {"--format", "jsonl", at("locked/in.mid")}, {}, prefix);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(pathsOf(result.out), std::vector<std::string>{at("locked/in.mid")});
    // Permission denied on the parent folder must not be reported as a missing file.
    EXPECT_THAT(result.err, HasSubstr("cannot read: " + at("locked/in.mid") + ": Permission denied\n"));
    EXPECT_THAT(result.err, ::testing::Not(HasSubstr("not found")));
}

TEST_F(ScanCommand, WithoutRecursionOnlyTheFolderItself) {
    // The trailing slash is accepted; without -r only the two visible .mid files at the top come
    // out, not the folder named d.mid, the hidden file or anything below.
    const auto result = runScanCommand(m_output, {"--format=jsonl", m_tree.root() + "/"});
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(pathsOf(result.out), ElementsAre(at("a.mid"), at("\xB8\xE8.mid")));
}

TEST_F(ScanCommand, NamedFilesAlwaysGiveARecordAndFailuresSetTheStatus) {
    const auto result = runScanCommand(
        m_output, {"--format", "jsonl", at("missing.mid"), at(".hidden.mid"), at("notes.txt"), at("x.mid")});
    EXPECT_EQ(result.status, 1);
    // Each named path gets a record in the order given, even a missing, hidden, non-MIDI or FIFO
    // one; status 1 comes from the failures.
    EXPECT_THAT(pathsOf(result.out), ElementsAre(at("missing.mid"), at(".hidden.mid"), at("notes.txt"), at("x.mid")));
    EXPECT_THAT(result.out, HasSubstr(R"("FileSize":35,"Attributes":"","CodeCount":0)"));
    EXPECT_THAT(result.err, HasSubstr("not found: " + at("missing.mid")));
    EXPECT_THAT(result.err, HasSubstr("not a visible regular file: " + at("x.mid")));
    // Only one of the four named paths is counted as scanned, and none as MIDI.
    EXPECT_THAT(result.err, HasSubstr("1 files scanned, 0 MIDI files"));
}

TEST_F(ScanCommand, AnUnreadableFileIsReportedAndKeptAsUnscanned) {
    const auto locked = testing::unopenableFile(m_tree, "locked.mid");
    if (locked.empty()) {
        GTEST_SKIP() << "no file on this system refuses to open";
    }
    const auto result = runScanCommand(m_output, {"--format", "jsonl", m_tree.root()});
    EXPECT_EQ(result.status, 1);
    // The locked file keeps its place in byte order between a.mid and the non-UTF-8 name, marked
    // CodeCount -1.
    EXPECT_THAT(pathsOf(result.out), ElementsAre(at("a.mid"), at("locked.mid"), at("\xB8\xE8.mid")));
    EXPECT_THAT(result.out, HasSubstr(R"("CodeCount":-1)"));
    EXPECT_THAT(result.err, HasSubstr("cannot read: " + locked));
}

TEST_F(ScanCommand, TableShowsCaptionsMarksAndReadableNames) {
    // Without --format the output is the table.
    const auto result = runScanCommand(m_output, {m_tree.root()});
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.out, HasSubstr("文件"));
    EXPECT_THAT(result.out, HasSubstr("SC-88sng"));
    // The name that is not UTF-8 appears in readable form, and ★ marks a found code.
    EXPECT_THAT(result.out, HasSubstr("歌.mid"));
    EXPECT_THAT(result.out, HasSubstr("★"));
}

TEST_F(ScanCommand, SearchesTheCustomCodesOfASettingsFile) {
    m_tree.write("gs7f.mid", testing::smf("\xF0\x0A\x41\x7F\x42\x12\x40\x00\x7F\x00\x41\xF7"s));
    // The settings file uses CRLF line ends and a name|pattern value under code1.
    const auto settings =
        m_output.write("Quillet.ini", "[Codes]\r\nCount=1\r\ncode1=GS 7F|F0 0A 41 7F 42 12 40 00 7F 00 41 F7\r\n");
    const auto jsonl =
        runScanCommand(m_output, {"--codes", settings, "--format", "jsonl", at("gs7f.mid"), at("a.mid")});
    EXPECT_EQ(jsonl.status, 0) << jsonl.err;
    // The built-in codes find nothing in gs7f.mid; the custom GS 7F entry is true for it and false
    // for a.mid.
    EXPECT_THAT(jsonl.out, HasSubstr(R"("CodeCount":0,"Found":{"gm":false,)"));
    EXPECT_THAT(jsonl.out, HasSubstr(R"("tg300":false},"Custom":{"GS 7F":true}})"));
    EXPECT_THAT(jsonl.out, HasSubstr(R"("tg300":false},"Custom":{"GS 7F":false}})"));
    // The summary adds a count for each custom code after the built-in ones.
    EXPECT_THAT(jsonl.err, HasSubstr(", tg300 0, GS 7F 1\n"));
    const auto csv = runScanCommand(m_output, {"--codes=" + settings, "--format=csv", at("gs7f.mid")});
    // CSV and table headers gain a column named after the code, and a found custom code is marked
    // with ★.
    EXPECT_THAT(csv.out, HasSubstr(",attr,GS 7F\r\n"));
    EXPECT_THAT(csv.out, HasSubstr(",34,34,,★\r\n"));
    const auto table = runScanCommand(m_output, {"--codes", settings, at("gs7f.mid")});
    EXPECT_THAT(table.out, HasSubstr("属性  GS 7F\n"));
}

TEST_F(ScanCommand, ABadCodesFileStopsBeforeAnyScan) {
    // The pattern lacks its final F7, so the parser's message is passed on together with the file
    // and the key.
    const auto bad = m_output.write("bad.ini", "[Codes]\nCount=1\ncode1=GS 7F|F0 0A 41 7F 42 12 40 00 7F 00 41\n");
    const auto result = runScanCommand(m_output, {"--codes", bad, m_tree.root()});
    EXPECT_EQ(result.status, 2);
    // Nothing is scanned or printed before the settings fail.
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "merovin-scan: " + bad + ": code1: 系统码必须以 F7 结尾\n");
    // A settings file that does not exist also gives status 2.
    EXPECT_EQ(runScanCommand(m_output, {"--codes", m_output.path("none.ini"), m_tree.root()}).status, 2);
}

TEST_F(ScanCommand, ACacheThatCannotBeUsedIsToldInOneLineAndTheScanGoesOn) {
    const auto plain = runScanCommand(m_output, {"-r", "--format", "jsonl", m_tree.root()});
    // A plain file standing where the cache's parent folder should be makes the cache impossible
    // to create.
    m_output.write("not-a-folder", "x");
    const auto cached = runScanCommand(m_output, {"-r", "--format", "jsonl", "--cache-file",
                                                  m_output.path("not-a-folder/scans.sqlite"), m_tree.root()});
    EXPECT_EQ(cached.status, plain.status);
    EXPECT_EQ(cached.out, plain.out);
    // Only the first line differs from a run without a cache; the rest must match the plain
    // summary exactly.
    const auto firstLine = cached.err.substr(0, cached.err.find('\n') + 1);
    EXPECT_THAT(firstLine, HasSubstr("merovin-scan: scan cache "));
    EXPECT_THAT(firstLine, HasSubstr("; scanning without it\n"));
    EXPECT_EQ(cached.err.substr(cached.err.find('\n') + 1), plain.err);
}

TEST_F(ScanCommand, CacheMeansTheWindowsCacheKeptWhereMerovinCacheSays) {
    const std::string cacheFile = m_output.path("window/scans.sqlite");
    const auto plain = runScanCommand(m_output, {"-r", "--format", "jsonl", m_tree.root()});
    // MEROVIN_CACHE chooses where --cache keeps its file; output and summary must not change, and
    // the file must have been written.
    const auto cached = runScanCommand(m_output, {"-r", "--format", "jsonl", "--cache", m_tree.root()}, {},
                                       "MEROVIN_CACHE=" + shellQuoted(cacheFile) + " ");
    EXPECT_EQ(cached.out, plain.out);
    EXPECT_EQ(cached.err, plain.err);
    EXPECT_GT(std::filesystem::file_size(cacheFile), 0u);
}

TEST_F(ScanCommand, UsageErrorsExitWithTwo) {
    const auto none = runScanCommand(m_output, {});
    EXPECT_EQ(none.status, 2);
    EXPECT_THAT(none.err, HasSubstr("usage: merovin-scan"));
    // An unknown format is a usage error too.
    EXPECT_EQ(runScanCommand(m_output, {"--format", "xml", m_tree.root()}).status, 2);
}

} // namespace
} // namespace merovin
