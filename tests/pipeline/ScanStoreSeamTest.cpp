#include "ScanSteps.h"

#include "fs/TempTree.h"
#include "scan/MidiBytes.h"

#include <algorithm>
#include <atomic>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace merovin {
namespace {

using namespace std::string_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Remembers what it was asked and stored, and on which threads; its folders answer match from a
// table of names.
class FakeStore : public ScanStore {
public:
    class Folder : public StoredFolder {
    public:
        Folder(FakeStore& store, std::string path) : m_store(store), m_path(std::move(path)) { ++m_store.alive; }
        ~Folder() override { --m_store.alive; }
        Folder(const Folder&) = delete;
        Folder& operator=(const Folder&) = delete;
        bool match(std::string_view name, const FileStamp& stamp, ScanRecord& record) const override {
            std::lock_guard lock(m_store.m_mutex);
            m_store.mostAlive = std::max(m_store.mostAlive, m_store.alive.load());
            const std::string path = m_path + std::string(name);
            m_store.matches.push_back(path);
            m_store.matchThreads.insert(std::this_thread::get_id());
            m_store.stamps[path] = stamp;
            const auto stored = m_store.titles.find(std::string(name));
            if (stored == m_store.titles.end()) {
                return false;
            }
            ScanRecord found;
            found.Path = record.Path;
            found.TitleBytes = stored->second;
            found.CodeCount = 0;
            record = found;
            return true;
        }

    private:
        FakeStore& m_store;
        std::string m_path;
    };

    std::shared_ptr<const StoredFolder> lookupFolder(const std::string& folder) override {
        std::lock_guard lock(m_mutex);
        lookups.push_back(folder);
        walker = std::this_thread::get_id();
        return std::make_shared<Folder>(*this, folder);
    }
    void store(const ScanRecord& record, const FileStamp& stamp) override {
        std::lock_guard lock(m_mutex);
        stored.push_back(record.Path.substr(record.Path.rfind('/') + 1) + " " + record.TitleBytes);
        EXPECT_EQ(stamp, stamps[record.Path]);
    }
    // The matches asked, in the order of their paths: scanner threads ask in any order.
    std::vector<std::string> sortedMatches() const {
        auto sorted = matches;
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    }

    std::map<std::string, std::string> titles;
    std::vector<std::string> lookups;
    std::vector<std::string> matches; // folder and name, as asked
    std::set<std::thread::id> matchThreads;
    std::thread::id walker; // the thread that looked folders up
    std::vector<std::string> stored;
    std::map<std::string, FileStamp> stamps;
    std::atomic<int> alive = 0; // folders handed out and not yet let go
    int mostAlive = 0;          // as a match saw it

private:
    std::mutex m_mutex;
};

std::string titled(const std::string& title) {
    return testing::smf("\0\xFF\x03"s + static_cast<char>(title.size()) + title);
}

class ScanStoreSeam : public ::testing::TestWithParam<unsigned> {
protected:
    void SetUp() override {
        m_tree.write("a.mid", titled("A"));
        m_tree.write("b.mid", titled("B"));
        m_tree.write("tiny.mid", "MThd");
        m_tree.write("sub/c.mid", titled("C"));
        m_tree.write("sub/d.mid", titled("D"));
        m_locked = testing::unopenableFile(m_tree, "sub/e.mid");
    }

    testing::TempTree m_tree;
    std::string m_locked;
};

TEST_P(ScanStoreSeam, EachFolderIsLookedUpOnceBeforeItsFilesAndAMatchSparesTheRead) {
    FakeStore store;
    store.titles = {{"b.mid", "stored B"}};
    auto settings = testing::withWorkers(GetParam());
    settings.store = &store;
    const auto steps = testing::scanSteps(settings, {{m_tree.root(), true}});
    const auto root = m_tree.root() + "/";
    EXPECT_THAT(store.lookups, ElementsAre(root, root + "sub/"));
    // Asked before a file is opened: the one that cannot be opened is asked too.
    EXPECT_THAT(store.sortedMatches(), ElementsAre(root + "a.mid", root + "b.mid", root + "sub/c.mid",
                                                   root + "sub/d.mid", root + "sub/e.mid", root + "tiny.mid"));
    EXPECT_THAT(steps[1], HasSubstr("|stored B|"));
    EXPECT_THAT(store.stored, ElementsAre("a.mid A", "c.mid C", "d.mid D"));
}

// Scanners stat and match the files while the walker only lists them; whichever thread asked, the
// steps and the stores come out as one thread gives them.
TEST_P(ScanStoreSeam, MatchesComeFromScannerThreadsAndTheStepsStayInWalkOrder) {
    FakeStore alone;
    alone.titles = {{"b.mid", "stored B"}, {"d.mid", "stored D"}};
    auto settings = testing::withWorkers(1);
    settings.store = &alone;
    const auto expected = testing::scanSteps(settings, {{m_tree.root(), true}});
    FakeStore store;
    store.titles = alone.titles;
    settings = testing::withWorkers(GetParam());
    settings.store = &store;
    EXPECT_EQ(testing::scanSteps(settings, {{m_tree.root(), true}}), expected);
    EXPECT_EQ(store.stored, alone.stored);
    EXPECT_EQ(store.sortedMatches(), alone.sortedMatches());
    if (GetParam() > 1) {
        EXPECT_FALSE(store.matchThreads.contains(store.walker));
        EXPECT_FALSE(store.matchThreads.contains(std::this_thread::get_id()));
    } else {
        EXPECT_THAT(store.matchThreads, ElementsAre(std::this_thread::get_id()));
    }
}

TEST_P(ScanStoreSeam, NamedFilesAreLookedUpByTheirFolderAndMissingOnesAreNeverStored) {
    FakeStore store;
    auto settings = testing::withWorkers(GetParam());
    settings.store = &store;
    testing::scanSteps(settings, {{m_tree.path("sub/c.mid"), false},
                                  {m_tree.path("sub/d.mid"), false},
                                  {m_tree.path("gone.mid"), false},
                                  {m_tree.path("a.mid"), false}});
    const auto root = m_tree.root() + "/";
    EXPECT_THAT(store.lookups, ElementsAre(root + "sub/", root));
    EXPECT_THAT(store.sortedMatches(), ElementsAre(root + "a.mid", root + "sub/c.mid", root + "sub/d.mid"));
    EXPECT_THAT(store.stored, ElementsAre("c.mid C", "d.mid D", "a.mid A"));
}

// A named file outside the chosen names is never read as MIDI: a record stored for it while .midi
// and .kar files were taken must not stand for it, so its step is the one a scan without a store gives.
TEST_P(ScanStoreSeam, ANamedFileOutsideTheChosenNamesIsNeverMatched) {
    m_tree.write("k.kar", titled("K"));
    FakeStore store;
    store.titles = {{"k.kar", "stored K"}};
    auto settings = testing::withWorkers(GetParam());
    settings.names = MidiNames::MidRmi;
    const auto direct = testing::scanSteps(settings, {{m_tree.path("k.kar"), false}});
    settings.store = &store;
    EXPECT_EQ(testing::scanSteps(settings, {{m_tree.path("k.kar"), false}}), direct);
    EXPECT_THAT(direct.front(), HasSubstr("|notmidi|"));
    EXPECT_THAT(store.lookups, ElementsAre(m_tree.root() + "/"));
    EXPECT_THAT(store.matches, ::testing::IsEmpty());
    EXPECT_THAT(store.stored, ::testing::IsEmpty());
}

// A hidden file named on its own is scanned as one, but no stored record may stand for it, on the
// walker or on a scanner.
TEST_P(ScanStoreSeam, AHiddenFileIsNeverMatched) {
    m_tree.write(".h.mid", titled("H"));
    m_tree.write("sub/.h.mid", titled("H"));
    FakeStore store;
    store.titles = {{".h.mid", "stored H"}};
    auto settings = testing::withWorkers(GetParam());
    const std::vector<ScanRoot> roots = {{m_tree.path(".h.mid"), false}, {m_tree.path("sub/.h.mid"), false}};
    const auto direct = testing::scanSteps(settings, roots);
    settings.store = &store;
    EXPECT_EQ(testing::scanSteps(settings, roots), direct);
    EXPECT_THAT(store.matches, ::testing::IsEmpty());
}

TEST_P(ScanStoreSeam, WithoutScanningTheStoreIsNeitherAskedNorFed) {
    FakeStore store;
    auto settings = testing::withWorkers(GetParam());
    settings.store = &store;
    settings.scan = false;
    testing::scanSteps(settings, {{m_tree.root(), true}});
    EXPECT_THAT(store.stored, ::testing::IsEmpty());
    EXPECT_THAT(store.matches, ::testing::IsEmpty());
    EXPECT_THAT(store.lookups, ::testing::SizeIs(2));
}

// More steps than the scan keeps under way at once, in many folders: each folder the store handed
// out stays usable while a scanner may still match its files (a use after it was let go is what the
// address sanitizer reports), folders long done are let go during the scan, and none is held after it.
TEST_P(ScanStoreSeam, FoldersAreHeldWhileTheirFilesAreMatchedAndLetGoOnceDone) {
    testing::TempTree tree;
    std::map<std::string, std::string> titles;
    for (int folder = 0; folder < 60; ++folder) {
        for (int file = 0; file < 20; ++file) {
            const std::string name = "f" + std::to_string(file) + ".mid";
            tree.write("d" + std::to_string(folder) + "/" + name, "x");
            titles[name] = "stored " + name;
        }
    }
    FakeStore store;
    store.titles = titles;
    auto settings = testing::withWorkers(GetParam());
    settings.store = &store;
    const auto steps = testing::scanSteps(settings, {{tree.root(), true}});
    EXPECT_EQ(store.matches.size(), 1200u);
    EXPECT_THAT(steps[1], HasSubstr("|stored f0.mid|"));
    EXPECT_LT(store.mostAlive, 40);
    EXPECT_EQ(store.alive, 0);
}

INSTANTIATE_TEST_SUITE_P(Workers, ScanStoreSeam, ::testing::Values(1u, 3u));

} // namespace
} // namespace merovin
