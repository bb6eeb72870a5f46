#include "ScanSteps.h"

#include "fs/TempTree.h"
#include "scan/MidiBytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <mutex>

namespace merovin {
namespace {

using namespace std::string_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Remembers what it was asked and stored; answers match from a table of names.
class FakeStore : public ScanStore {
public:
    void lookupFolder(const std::string& folder) override {
        std::lock_guard lock(m_mutex);
        walkerCalls.push_back("lookup " + folder);
        m_folder = folder;
    }
    bool match(std::string_view name, const FileStamp& stamp, ScanRecord& record) override {
        std::lock_guard lock(m_mutex);
        walkerCalls.push_back("match " + std::string(name));
        stamps[m_folder + std::string(name)] = stamp;
        const auto stored = titles.find(std::string(name));
        if (stored == titles.end()) {
            return false;
        }
        record.TitleBytes = stored->second;
        record.CodeCount = 0;
        return true;
    }
    void store(const ScanRecord& record, const FileStamp& stamp) override {
        std::lock_guard lock(m_mutex);
        stored.push_back(record.Path.substr(record.Path.rfind('/') + 1) + " " + record.TitleBytes);
        EXPECT_EQ(stamp, stamps[record.Path]);
    }

    std::map<std::string, std::string> titles;
    std::vector<std::string> walkerCalls;
    std::vector<std::string> stored;
    std::map<std::string, FileStamp> stamps;

private:
    std::mutex m_mutex;
    std::string m_folder;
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
    // Asked before a file is opened: the one that cannot be opened is asked too.
    const std::vector<std::string> expectedCalls = {
        "lookup " + root,          "match a.mid", "match b.mid", "match tiny.mid",
        "lookup " + root + "sub/", "match c.mid", "match d.mid", "match e.mid"};
    EXPECT_EQ(store.walkerCalls, expectedCalls);
    EXPECT_THAT(steps[1], HasSubstr("|stored B|"));
    EXPECT_THAT(store.stored, ElementsAre("a.mid A", "c.mid C", "d.mid D"));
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
    EXPECT_EQ(store.walkerCalls, (std::vector<std::string>{"lookup " + root + "sub/", "match c.mid", "match d.mid",
                                                           "lookup " + root, "match a.mid"}));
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
    EXPECT_THAT(store.walkerCalls, ElementsAre("lookup " + m_tree.root() + "/"));
    EXPECT_THAT(store.stored, ::testing::IsEmpty());
}

TEST_P(ScanStoreSeam, WithoutScanningTheStoreIsNeitherAskedNorFed) {
    FakeStore store;
    auto settings = testing::withWorkers(GetParam());
    settings.store = &store;
    settings.scan = false;
    testing::scanSteps(settings, {{m_tree.root(), true}});
    EXPECT_THAT(store.stored, ::testing::IsEmpty());
    for (const auto& call : store.walkerCalls) {
        EXPECT_THAT(call, ::testing::StartsWith("lookup "));
    }
}

INSTANTIATE_TEST_SUITE_P(Workers, ScanStoreSeam, ::testing::Values(1u, 3u));

} // namespace
} // namespace merovin
