/*
 * Checks walkMidiFolder, which walks a folder tree and reports to FolderWalkHooks callbacks:
 * keepGoing, descend, each file with a regular flag, each unreadable folder with its errno, and
 * each folder entered. Optional folderAhead and folderOpen hooks and a names filter extend it.
 * Each real folder is entered once, with one trailing separator. Its matching files are given in
 * name order before its sub-folders, which are walked depth first. Links to folders are followed,
 * but loops and second routes to the same folder are not.
 */
#include "platform/fs/FolderWalk.h"

#include "fs/TempTree.h"

#include <cerrno>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vector>

namespace merovin {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Collects every file, the regular ones among them, the errors and the folders entered. hooks()
// fills the positional fields in the order keepGoing, descend, file, error, enter, with the first
// two always saying yes.
struct Recorder {
    std::vector<std::string> files;
    std::vector<std::string> listedRegular;
    std::vector<std::pair<std::string, int>> errors;
    std::vector<std::string> entered;
    FolderWalkHooks hooks() {
        return {[] { return true; }, [] { return true; },
                [this](const std::string& f, bool regular) {
                    files.push_back(f);
                    if (regular) {
                        listedRegular.push_back(f);
                    }
                },
                [this](const std::string& f, int e) { errors.emplace_back(f, e); },
                [this](const std::string& folder) { entered.push_back(folder); }};
    }
};

// Strips the root and one separator from each path; a path outside the root is marked OUTSIDE: so
// a wrong prefix shows up in the failure instead of being cut silently.
std::vector<std::string> relativeTo(const std::string& root, const std::vector<std::string>& paths) {
    std::vector<std::string> relative;
    for (const auto& p : paths) {
        relative.push_back(p.rfind(root + "/", 0) == 0 ? p.substr(root.size() + 1) : "OUTSIDE:" + p);
    }
    return relative;
}

TEST(FolderWalk, ListsMidiEntriesInNameOrderFilesFirstAndEntersEachFolderOnce) {
    testing::TempTree tree;
    // Mixes case, extensions outside the MIDI set, a hidden file, a name with bytes above 0x7F, a
    // folder named like a MIDI file, and a hidden folder.
    for (const char* name : {"b.MID", "a.mid", "C.rmi", "notes.txt", "song.midi", ".hidden.mid", "\xD6\xD0.mid",
                             "d.mid/inner.mid", "sub/x.mid", ".hiddendir/h.mid"}) {
        tree.write(name, "x");
    }
    tree.fifo("pipe.mid");
    tree.link("nowhere.mid", "dangling.mid");
    // sub/loop points back at the root and sub/again leads back to sub through Alias, so without
    // loop detection the walk would never end.
    tree.link("..", "sub/loop");
    tree.link("sub", "Alias");
    tree.link("Alias", "sub/again");

    Recorder recorder;
    // The doubled trailing separator must not change the paths that are reported.
    walkMidiFolder(tree.root() + "//", recorder.hooks());

    // Files come before folders. The dotted name sorts first and case is folded (a, b.MID, C),
    // while bytes above 0x7F sort last. sub is walked once, under the name Alias, which sorts
    // before it. The FIFO and the dangling link are listed, and notes.txt is not.
    EXPECT_THAT(relativeTo(tree.root(), recorder.files),
                ElementsAre(".hidden.mid", "a.mid", "b.MID", "C.rmi", "dangling.mid", "pipe.mid", "song.midi",
                            "\xD6\xD0.mid", ".hiddendir/h.mid", "Alias/x.mid", "d.mid/inner.mid"));
    // The FIFO and the dangling link are listed, but not as regular files.
    EXPECT_THAT(relativeTo(tree.root(), recorder.listedRegular),
                ElementsAre(".hidden.mid", "a.mid", "b.MID", "C.rmi", "song.midi", "\xD6\xD0.mid", ".hiddendir/h.mid",
                            "Alias/x.mid", "d.mid/inner.mid"));
    EXPECT_THAT(recorder.errors, IsEmpty());
}

// Names of one folder that share their first eight or sixteen bytes, differ in case only, or are
// too long to be kept inside a string object, in two folders one after the other (the second
// listed into the room the first left).
TEST(FolderWalk, ListsLongNamesWithSharedPrefixesInNameOrder) {
    testing::TempTree tree;
    const std::vector<std::string> ordered = {
        "Artist - Song 10.mid",
        "Artist - Song 2.mid",
        "artist - song 2.mid",
        "Artist - Song.mid",
        "Artist - Songbook vol 1.mid",
        "Artist - Songbook Vol 2.mid",
        "Track_101.mid",
        "track_101.MID",
        "Track_1010.mid",
        "Track_104.mid",
        "Track_10_.mid",
        "Track_1A.mid",
    };
    // Files are created in reverse order, so the order in which the folder returns them cannot
    // yield the expected order by chance.
    for (auto name = ordered.rbegin(); name != ordered.rend(); ++name) {
        tree.write("a/" + *name, "x");
        tree.write("b/" + *name, "x");
    }
    Recorder recorder;
    walkMidiFolder(tree.root(), recorder.hooks());
    std::vector<std::string> expected;
    for (const char* folder : {"a/", "b/"}) {
        for (const auto& name : ordered) {
            expected.push_back(folder + name);
        }
    }
    // Byte order after case folding: Song 10 comes before Song 2 because 1 is below 2. Song.mid
    // comes after Song 2 because a dot is above a space. Track_101.mid comes before Track_1010.mid
    // because a dot is below 0. Names equal after folding put the capital first.
    EXPECT_EQ(relativeTo(tree.root(), recorder.files), expected);
}

TEST(FolderWalk, ReportsAFolderThatCannotBeRead) {
    testing::TempTree tree;
    Recorder recorder;
    walkMidiFolder(tree.path("missing"), recorder.hooks());
    // A regular file given as the root is reported as a folder error, not walked.
    walkMidiFolder(tree.write("file.mid", "x"), recorder.hooks());
    EXPECT_THAT(recorder.files, IsEmpty());
    // Errors carry the folder path with a trailing separator, ENOENT for the missing one and
    // ENOTDIR for the file.
    EXPECT_THAT(recorder.errors,
                ElementsAre(std::pair(tree.path("missing/"), ENOENT), std::pair(tree.path("file.mid/"), ENOTDIR)));
}

TEST(FolderWalk, SkipsAnUnreadableSubFolderAndGoesOn) {
    testing::TempTree tree;
    // Root ignores permission bits, so the EACCES this test needs would never happen.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not stop this process";
    }
    tree.write("a/x.mid", "x");
    tree.write("b/y.mid", "x");
    ::chmod(tree.path("a").c_str(), 0);
    Recorder recorder;
    walkMidiFolder(tree.root(), recorder.hooks());
    EXPECT_THAT(relativeTo(tree.root(), recorder.files), ElementsAre("b/y.mid"));
    EXPECT_THAT(recorder.errors, ElementsAre(std::pair(tree.path("a/"), EACCES)));
}

// keepGoing is asked before y.mid, before folder a and before a/x.mid, but not before the root.
// Its first refusal ends everything: stopAt 2 lists y.mid and stops at a, stopAt 4 finishes after
// three questions.
TEST(FolderWalk, KeepGoingIsAskedBeforeEachFileAndFolderAndEndsTheWholeWalk) {
    testing::TempTree tree;
    tree.write("a/x.mid", "x");
    tree.write("y.mid", "x");
    for (int stopAt = 1; stopAt <= 4; ++stopAt) {
        Recorder recorder;
        auto hooks = recorder.hooks();
        int asked = 0;
        hooks.keepGoing = [&] { return ++asked < stopAt; };
        walkMidiFolder(tree.root(), hooks);
        const std::vector<std::vector<std::string>> expected = {{}, {"y.mid"}, {"y.mid"}, {"y.mid", "a/x.mid"}};
        EXPECT_EQ(relativeTo(tree.root(), recorder.files), expected[static_cast<std::size_t>(stopAt - 1)]) << stopAt;
        EXPECT_EQ(asked, std::min(stopAt, 3)) << stopAt;
    }
}

TEST(FolderWalk, DescendIsAskedAfterEachFolderSoAChangeTakesEffectMidWalk) {
    testing::TempTree tree;
    tree.write("a/x.mid", "x");
    tree.write("a/b/deep.mid", "x");
    tree.write("c/z.mid", "x");
    Recorder recorder;
    auto hooks = recorder.hooks();
    // descend is asked once a folder's files are done. It says yes after the empty root, so both a
    // and c are queued, and no after a, so a/b is skipped while c is still walked.
    hooks.descend = [&] { return recorder.files.empty(); };
    walkMidiFolder(tree.root(), hooks);
    EXPECT_THAT(relativeTo(tree.root(), recorder.files), ElementsAre("a/x.mid", "c/z.mid"));
}

TEST(FolderWalk, EachFolderIsEnteredOnceBeforeItsFilesWithOneTrailingSeparator) {
    testing::TempTree tree;
    tree.write("a/x.mid", "x");
    tree.write("a/b/deep.mid", "x");
    tree.write("y.mid", "x");
    tree.link("a", "z");
    std::vector<std::string> events;
    FolderWalkHooks hooks{[] { return true; }, [] { return true; },
                          [&](const std::string& file, bool) { events.push_back(file); },
                          [&](const std::string& folder, int) { events.push_back("error " + folder); },
                          [&](const std::string& folder) { events.push_back("enter " + folder); }};
    // The root is given with two trailing separators but must be reported with exactly one.
    walkMidiFolder(tree.root() + "//", hooks);
    const auto root = tree.root() + "/";
    // a is entered once, although link z also leads to it.
    EXPECT_THAT(events, ElementsAre("enter " + root, root + "y.mid", "enter " + root + "a/", root + "a/x.mid",
                                    "enter " + root + "a/b/", root + "a/b/deep.mid"));
}

// Before a folder's files, the walk names the folder it reads next, depth first: a sub-folder, else
// the next sibling of the nearest folder on the way back up, and after the last one nothing.
TEST(FolderWalk, NamesTheFolderItReadsNextBeforeTheFilesOfEachFolder) {
    testing::TempTree tree;
    for (const char* name : {"y.mid", "a/x.mid", "a/b/deep.mid", "a/b/c/deeper.mid", "d/e/f.mid", "g/h.mid"}) {
        tree.write(name, "x");
    }
    // An empty folder is still entered and named ahead. It comes after a/b/c because name order
    // puts b before e.
    tree.folder("a/empty");
    std::vector<std::string> events;
    FolderWalkHooks hooks{[] { return true; }, [] { return true; }, [&](const std::string&, bool) {},
                          [&](const std::string& folder, int) { events.push_back("error " + folder); },
                          [&](const std::string& folder) { events.push_back("enter " + folder); }};
    hooks.folderAhead = [&](const std::string& folder) { events.push_back("ahead " + folder); };
    walkMidiFolder(tree.root(), hooks);
    std::vector<std::string> expected;
    const std::vector<std::string> order = {"", "a/", "a/b/", "a/b/c/", "a/empty/", "d/", "d/e/", "g/"};
    for (std::size_t i = 0; i < order.size(); ++i) {
        expected.push_back("enter " + tree.root() + "/" + order[i]);
        if (i + 1 < order.size()) {
            expected.push_back("ahead " + tree.root() + "/" + order[i + 1]);
        }
    }
    EXPECT_EQ(events, expected);
}

// Each folder is open, as itself, while its files are given (every file can be looked up by name in
// it), and is closed before its sub-folders are walked and when keepGoing ends the walk mid-folder.
TEST(FolderWalk, EachFolderIsOpenWhileItsFilesAreGivenAndClosedAfterThem) {
    testing::TempTree tree;
    tree.write("a/x.mid", "x");
    tree.write("a/w.mid", "x");
    tree.write("a/b/deep.mid", "x");
    tree.write("y.mid", "x");
    // -1 never stops the walk. 2 makes keepGoing refuse before a/x.mid, so a/ must still be closed
    // after its second file.
    for (const int filesBeforeStop : {-1, 2}) {
        std::vector<std::string> events;
        std::vector<int> seenFds;
        int openFd = -1;
        std::string folder;
        int files = 0;
        FolderWalkHooks hooks{[&] { return filesBeforeStop < 0 || files < filesBeforeStop; }, [] { return true; },
                              [&](const std::string& file, bool) {
                                  ++files;
                                  struct stat byName {};
                                  struct stat byPath {};
                                  // The file's name relative to the entered folder is looked up
                                  // through the open descriptor; the same inode as the full path
                                  // shows the descriptor really is that folder.
                                  const bool same = ::fstatat(openFd, file.c_str() + folder.size(), &byName, 0) == 0 &&
                                                    ::stat(file.c_str(), &byPath) == 0 &&
                                                    byName.st_ino == byPath.st_ino;
                                  events.push_back(same ? file : "not in the open folder: " + file);
                              },
                              [&](const std::string& failed, int) { events.push_back("error " + failed); },
                              [&](const std::string& entered) { folder = entered; }};
        hooks.folderOpen = [&](int fd) {
            struct stat open {};
            struct stat entered {};
            if (fd < 0) {
                events.push_back("closed");
            } else if (::fstat(fd, &open) == 0 && ::stat(folder.c_str(), &entered) == 0 &&
                       open.st_ino == entered.st_ino) {
                events.push_back("open " + folder);
                seenFds.push_back(fd);
            } else {
                events.push_back("another folder open for " + folder);
            }
            openFd = fd;
        };
        walkMidiFolder(tree.root(), hooks);
        const auto root = tree.root() + "/";
        if (filesBeforeStop < 0) {
            EXPECT_THAT(events, ElementsAre("open " + root, root + "y.mid", "closed", "open " + root + "a/",
                                            root + "a/w.mid", root + "a/x.mid", "closed", "open " + root + "a/b/",
                                            root + "a/b/deep.mid", "closed"));
        } else {
            EXPECT_THAT(events, ElementsAre("open " + root, root + "y.mid", "closed", "open " + root + "a/",
                                            root + "a/w.mid", "closed"));
        }
        // F_GETFD fails on a descriptor that is no longer open, so every folder descriptor handed
        // out must be closed once the walk returns.
        for (const int fd : seenFds) {
            EXPECT_EQ(::fcntl(fd, F_GETFD), -1) << "descriptor " << fd << " left open";
        }
    }
}

// The default set takes .mid, .midi, .kar and .rmi in any case, even as a whole name like .mid.
// MidRmi keeps only .mid and .rmi. A missing dot, a trailing space or extra letters fail.
TEST(FolderWalk, MidiExtensionIgnoresCase) {
    const struct {
        const char* name;
        bool all;
        bool midRmi;
    } cases[] = {{"a.mid", true, true},
                 {"A.MID", true, true},
                 {"x.Rmi", true, true},
                 {".mid", true, true},
                 {"a.midi", true, false},
                 {"B.MiDi", true, false},
                 {"a.kar", true, false},
                 {"S.KAR", true, false},
                 {".kar", true, false},
                 {"mid", false, false},
                 {"a.mid ", false, false},
                 {"amid", false, false},
                 {"a.midis", false, false},
                 {"akar", false, false},
                 {"a.ka", false, false},
                 // Bytes one bit away from the extension's: a control byte below the dot, bytes
                 // that differ from a letter by the case bit but are no capital.
                 {"a\x0Emid", false, false},
                 {"a.mi\x04", false, false},
                 {"a.\x0Dmi", false, false},
                 {"a.\x0Bar", false, false},
                 {"a\x0Emidi", false, false},
                 {"a.\x0Didi", false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(hasMidiExtension(c.name), c.all) << c.name;
        EXPECT_EQ(hasMidiExtension(c.name, MidiNames::MidRmi), c.midRmi) << c.name;
    }
    EXPECT_TRUE(hasKaraokeExtension("song.Kar"));
    EXPECT_FALSE(hasKaraokeExtension("song.mid"));
}

// .midi and .KAR files are walked by default and dropped with MidRmi, while .txt and .mi never
// match.
TEST(FolderWalk, MidiAndKarFilesAreListedUnlessOnlyTheOldPairIsAsked) {
    testing::TempTree tree;
    for (const char* name : {"a.mid", "b.midi", "c.KAR", "d.rmi", "e.txt", "f.mi"}) {
        tree.write(name, "x");
    }
    Recorder all;
    walkMidiFolder(tree.root(), all.hooks());
    EXPECT_THAT(relativeTo(tree.root(), all.files), ElementsAre("a.mid", "b.midi", "c.KAR", "d.rmi"));
    Recorder old;
    auto hooks = old.hooks();
    hooks.names = MidiNames::MidRmi;
    walkMidiFolder(tree.root(), hooks);
    EXPECT_THAT(relativeTo(tree.root(), old.files), ElementsAre("a.mid", "d.rmi"));
}

} // namespace
} // namespace merovin
