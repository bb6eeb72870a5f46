#include "ScanSteps.h"

#include "fs/PageCache.h"
#include "fs/TempTree.h"
#include "platform/fs/FolderWalk.h"
#include "platform/fs/SharedFolder.h"
#include "scan/MidiBytes.h"
#include "scan/ScanMidiFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace merovin {
namespace {

using namespace std::string_literals;
using testing::describe;
using testing::scanSteps;
using testing::withWorkers;

const std::string GmReset = "\xF0\x05\x7E\x7F\x09\x01\xF7"s;
// A track name and a karaoke title line: which one is the title depends on the file's name.
const std::string Karaoke = "\0\xFF\x03\x0CSoft Karaoke\0\xFF\x01\x07@TSong!"s;

// The scanner's trap tree (links, a FIFO, hidden entries, an unreadable file, files that are not
// MIDI), with enough files in one folder that the walk runs far ahead of the scanners.
class ParallelScanTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 300; ++i) {
            const auto title = "song " + std::to_string(i);
            const auto body = (i % 3 == 0 ? GmReset : ""s) + "\0\xFF\x03"s + static_cast<char>(title.size()) + title;
            m_tree.write("many/" + std::to_string(i) + ".mid",
                         i % 7 == 0 ? testing::rmid(testing::smf(body)) : testing::smf(body));
        }
        m_tree.write("a.mid", testing::smf(GmReset));
        m_tree.write(".hidden.mid", testing::smf(GmReset));
        m_tree.write("\xB8\xE8.mid", testing::smf(GmReset));
        m_tree.write("short.mid", "MThd");
        m_tree.write("text.mid", "not a MIDI file at all, only text");
        m_tree.write("notes.txt", "x");
        m_tree.write("d.mid/inner.mid", testing::smf(GmReset));
        m_tree.write(".hid/h.mid", testing::smf(GmReset));
        m_tree.write("sub/deeper/c.RMI", testing::rmid(testing::smf(GmReset)));
        m_tree.write("sub/karaoke.KAR", testing::smf(Karaoke));
        m_tree.write("sub/long.midi", testing::smf(Karaoke));
        m_tree.fifo("x.mid");
        m_tree.link("nowhere.mid", "dangling.mid");
        m_tree.link("a.mid", "alias.mid");
        m_tree.link("..", "sub/up");
        m_tree.link(".", "self");
        m_locked = testing::unopenableFile(m_tree, "locked.mid");
    }

    std::vector<ScanRoot> roots() const {
        return {{m_tree.root(), true},
                {m_tree.path("a.mid"), false},
                {m_tree.path("missing.mid"), false},
                {m_tree.path("x.mid"), false},
                {m_tree.path("sub/karaoke.KAR"), false},
                {m_tree.path("missing-folder"), true}};
    }

    // What the single-threaded walk and scan of before give for the same roots.
    std::vector<std::string> reference(bool descend, MidiNames names = MidiNames::All) const {
        std::vector<std::string> steps;
        std::string folder;
        auto add = [&](const std::string& path, bool listedRegular, bool named) {
            ScanRecord record;
            const int error = scanMidiFileReportingError(path, record, true, {}, listedRegular, names);
            ScanEvent event;
            event.path = path;
            event.record = &record;
            event.error = error;
            event.found = record.CodeCount >= 0 || error != 0;
            event.named = named;
            event.scanned = true;
            steps.push_back(describe(event));
        };
        for (const auto& root : roots()) {
            if (!root.folder) {
                add(root.path, false, true);
                continue;
            }
            FolderWalkHooks hooks;
            hooks.keepGoing = [] { return true; };
            hooks.names = names;
            hooks.enterFolder = [&](const std::string& entered) { folder = entered; };
            hooks.onFile = [&](const std::string& path, bool listedRegular) { add(path, listedRegular, false); };
            hooks.descend = [&] {
                ScanEvent event;
                event.kind = ScanEvent::Kind::FolderFilesDone;
                event.path = folder;
                event.descended = descend;
                steps.push_back(describe(event));
                return descend;
            };
            hooks.onError = [&](const std::string& failed, int error) {
                ScanEvent event;
                event.kind = ScanEvent::Kind::UnreadableFolder;
                event.path = failed;
                event.error = error;
                steps.push_back(describe(event));
            };
            walkMidiFolder(root.path, hooks);
        }
        return steps;
    }

    testing::TempTree m_tree;
    std::string m_locked;
};

TEST_F(ParallelScanTest, EveryWorkerCountGivesTheSingleThreadedStepsInWalkOrder) {
    const auto expected = reference(true);
    ASSERT_GT(expected.size(), 310u);
    if (!m_locked.empty()) {
        EXPECT_THAT(expected, ::testing::Contains(::testing::HasSubstr(m_locked + " error=")));
    }
    for (const unsigned workers : {1u, 2u, 3u, 8u}) {
        EXPECT_EQ(scanSteps(withWorkers(workers), roots()), expected) << workers << " workers";
    }
}

// Files that are not in memory make the walker open them ahead and ask for them to be read, from
// the first read that waits on: the steps stay those of files in memory, whether that happens at
// the start of the walk or in its last folder, long after the walk was found to need no waiting.
TEST_F(ParallelScanTest, FilesThatMustComeFromTheDiskGiveTheSameSteps) {
    const auto expected = reference(true);
    for (const char* dropped : {"", "sub"}) {
        for (const unsigned workers : {1u, 3u}) {
            if (!testing::dropTreeFromPageCache(m_tree.path(dropped))) {
                GTEST_SKIP() << "the temporary folder keeps its files in memory";
            }
            EXPECT_EQ(scanSteps(withWorkers(workers), roots()), expected) << workers << " workers, " << dropped;
        }
    }
}

// Without .midi and .kar names the walk passes those files over and a named one is not read.
TEST_F(ParallelScanTest, OnlyMidAndRmiNamesGiveTheSingleThreadedStepsForThoseNames) {
    const auto expected = reference(true, MidiNames::MidRmi);
    EXPECT_THAT(expected, ::testing::Not(::testing::Contains(::testing::HasSubstr("long.midi"))));
    EXPECT_THAT(expected, ::testing::Contains(::testing::HasSubstr("karaoke.KAR||0|")));
    EXPECT_THAT(reference(true), ::testing::Contains(::testing::HasSubstr("long.midi|Soft Karaoke|")));
    EXPECT_THAT(reference(true), ::testing::Contains(::testing::HasSubstr("karaoke.KAR|Song!|")));
    for (const unsigned workers : {1u, 3u}) {
        auto settings = withWorkers(workers);
        settings.names = MidiNames::MidRmi;
        EXPECT_EQ(scanSteps(settings, roots()), expected) << workers << " workers";
    }
}

TEST_F(ParallelScanTest, WithoutDescendingOnlyTheRootFoldersFiles) {
    const auto expected = reference(false);
    for (const unsigned workers : {1u, 4u}) {
        auto settings = withWorkers(workers);
        settings.descend = false;
        EXPECT_EQ(scanSteps(settings, roots()), expected) << workers << " workers";
    }
}

TEST_F(ParallelScanTest, WithoutScanningFilesAreOnlyFound) {
    auto settings = withWorkers(3);
    settings.scan = false;
    const auto steps = scanSteps(
        settings, {{m_tree.path("a.mid"), false}, {m_tree.path("x.mid"), false}, {m_tree.path("missing.mid"), false}});
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_THAT(steps[0], ::testing::HasSubstr("found=1 named=1 scanned=0 | " + m_tree.path("a.mid") + "||0|0||-1|"));
    EXPECT_THAT(steps[1], ::testing::HasSubstr("found=0 named=1 scanned=0"));
    EXPECT_THAT(steps[2], ::testing::HasSubstr("found=0 named=1 scanned=0"));
}

TEST_F(ParallelScanTest, CustomCodesAreSearchedByEveryScanner) {
    auto single = withWorkers(1);
    single.customCodes = {{"GM on", CodeSignature{{0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7}}}};
    auto four = single;
    four.workers = 4;
    const auto steps = scanSteps(single, {{m_tree.path("many"), true}});
    EXPECT_EQ(scanSteps(four, {{m_tree.path("many"), true}}), steps);
    EXPECT_THAT(steps[0], ::testing::EndsWith("|1"));
    EXPECT_THAT(steps[1], ::testing::EndsWith("|0"));
}

TEST_F(ParallelScanTest, AConsumerThatSaysStopGetsNoFurtherStep) {
    for (const unsigned workers : {1u, 2u, 8u}) {
        for (const std::size_t stopAfter : {std::size_t{1}, std::size_t{200}}) {
            std::size_t steps = 0;
            ParallelScan scan(withWorkers(workers));
            scan.run(roots(), [&](const ScanEvent&) { return ++steps < stopAfter; });
            EXPECT_EQ(steps, stopAfter) << workers << " workers";
        }
    }
}

TEST_F(ParallelScanTest, OneScannerAllowedOfManyStillFinishesEveryStep) {
    const auto expected = reference(true);
    for (int round = 0; round < 5; ++round) {
        std::vector<std::string> steps;
        ParallelScan scan(withWorkers(4));
        scan.setWorkerLimit(1);
        scan.run(roots(), [&](const ScanEvent& event) {
            steps.push_back(describe(event));
            return true;
        });
        EXPECT_EQ(steps, expected);
    }
}

TEST_F(ParallelScanTest, LoweringTheWorkerLimitMidwayKeepsEveryStep) {
    const auto expected = reference(true);
    std::vector<std::string> steps;
    ParallelScan scan(withWorkers(4));
    scan.run(roots(), [&](const ScanEvent& event) {
        steps.push_back(describe(event));
        scan.setWorkerLimit(steps.size() % 50 < 25 ? 1 : 4);
        return true;
    });
    EXPECT_EQ(steps, expected);
}

// Runs of files that need no scanner let the consumer pass the scanners' position, while the walker
// refills the slots behind it: every step must still come, each once, in order.
TEST_F(ParallelScanTest, SwitchingScanningOnAndOffWhileThreadsRunKeepsEveryStepInOrder) {
    std::vector<std::string> expectedPaths;
    for (const auto& step : reference(true)) {
        expectedPaths.push_back(step.substr(0, step.find(" error=")));
    }
    for (int round = 0; round < 10; ++round) {
        std::vector<std::string> paths;
        ParallelScan scan(withWorkers(3));
        scan.run(roots(), [&](const ScanEvent& event) {
            paths.push_back(describe(event).substr(0, describe(event).find(" error=")));
            scan.setScan(paths.size() % (20 + round) < 10);
            scan.setWorkerLimit(paths.size() % 70 < 35 ? 1 : 3);
            return true;
        });
        EXPECT_EQ(paths, expectedPaths) << "round " << round;
    }
}

// A folder that must come from the disk deep into a long walk, with more files after it than the
// walker keeps ahead: the walker, far ahead by then, falls back to fewer steps ahead while it holds
// files open, and every step still comes, in walk order.
TEST(ParallelScanWindow, FallingBackToFewerStepsAheadMidwayKeepsEveryStep) {
    testing::TempTree tree;
    for (int i = 0; i < 1000; ++i) {
        const auto folder = i < 300 ? "a/" : i < 320 ? "b/" : "c/";
        tree.write(folder + std::to_string(i) + ".mid", testing::smf(GmReset));
    }
    const std::vector<ScanRoot> roots = {{tree.root(), true}};
    const auto expected = scanSteps(withWorkers(1), roots);
    ASSERT_EQ(expected.size(), 1004u);
    if (!testing::dropTreeFromPageCache(tree.path("b"))) {
        GTEST_SKIP() << "the temporary folder keeps its files in memory";
    }
    EXPECT_EQ(scanSteps(withWorkers(3), roots), expected);
}

// Scanners open files in their folder, which stays open for them: a tree of many folders of one
// file each must not hold the whole window's folders open, nor leave any open after the scan.
TEST(ParallelScanWindow, ManyFoldersOfOneFileAreNotAllHeldOpen) {
    testing::TempTree tree;
    for (int i = 0; i < 700; ++i) {
        tree.write("f" + std::to_string(i) + "/song.mid", testing::smf(GmReset + std::string(20'000, '\x40')));
    }
    const std::vector<ScanRoot> roots = {{tree.root(), true}};
    const auto expected = scanSteps(withWorkers(1), roots);
    std::vector<std::string> steps;
    int mostOpen = 0;
    // One scanner at work lets the walker run far ahead of it.
    ParallelScan scan(withWorkers(3));
    scan.setWorkerLimit(1);
    scan.run(roots, [&](const ScanEvent& event) {
        steps.push_back(describe(event));
        mostOpen = std::max(mostOpen, SharedFolder::alive());
        return true;
    });
    EXPECT_EQ(steps, expected);
    EXPECT_GT(mostOpen, 0);
    EXPECT_LE(mostOpen, 64);
    EXPECT_EQ(SharedFolder::alive(), 0);
}

TEST_F(ParallelScanTest, SwitchesApplyToWhatTheWalkReachesLaterAndEachStepSaysWhatWasDone) {
    std::vector<std::string> steps;
    ParallelScan scan(withWorkers(1));
    scan.run({{m_tree.root(), true}}, [&](const ScanEvent& event) {
        steps.push_back(describe(event));
        scan.setScan(false);
        scan.setDescend(false);
        return true;
    });
    ASSERT_GE(steps.size(), 3u);
    EXPECT_THAT(steps[0], ::testing::HasSubstr("scanned=1"));
    EXPECT_THAT(steps[1], ::testing::HasSubstr("scanned=0"));
    EXPECT_THAT(steps.back(), ::testing::HasSubstr("descended=0"));
}

} // namespace
} // namespace merovin
