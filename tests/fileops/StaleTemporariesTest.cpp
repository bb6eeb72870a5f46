/*
 * Checks how temporary names carry their owner and which leftovers a folder cleanup removes.
 * temporaryOwner reads a pid and host back from a name that temporaryName built.
 * removeStaleTemporaries decides from FaultyFileSystem's list of running processes and its
 * injected clock. replaceFile is expected to do the same cleanup before it writes.
 */
#include "FaultyFileSystem.h"
#include "ListFakes.h"

#include "fileops/ReplacingWriter.h"
#include "fileops/StaleTemporaries.h"
#include "fileops/TemporaryFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace merovin {
namespace {

using testing::entriesOf;
using testing::FaultyFileSystem;
using testing::TempFolder;

TEST(TemporaryNames, TellTheirOwnerWhereTheyCanAndNothingElseIsOurs) {
    // Well-formed names give back their pid and host, and the short form with one number counts as
    // ours with pid 0 and an empty host. An empty tail, a non-numeric middle part, an empty host,
    // an empty pid, an eleven-digit pid and a missing leading dot are all refused.
    const struct {
        std::string name;
        bool ours;
        int pid;
        std::string host;
    } cases[] = {
        {temporaryName(4321, 99, "box.example"), true, 4321, "box.example"},
        {".merovin-12-3-my-host", true, 12, "my-host"},
        {".merovin-123456", true, 0, ""}, // an older version's name
        {".merovin-", false, 0, ""},
        {".merovin-12-x-host", false, 0, ""},
        {".merovin-12-34-", false, 0, ""},
        {".merovin--34-host", false, 0, ""},
        {".merovin-12345678901-3-host", false, 0, ""},
        {"merovin-12-3-host", false, 0, ""},
        {"song.mid", false, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto owner = temporaryOwner(c.name);
        // ASSERT rather than EXPECT, so the pid and host are never read from an owner that should
        // not exist.
        ASSERT_EQ(owner.has_value(), c.ours);
        if (owner) {
            EXPECT_EQ(owner->pid, c.pid);
            EXPECT_EQ(owner->host, c.host);
        }
    }
}

// Fresh: made a minute ago; old: made two hours ago by the injected clock.
TEST(StaleTemporaries, OnlyOurNamesFromAGoneProcessHereOrOlderThanAnHourAreRemoved) {
    TempFolder folder;
    FaultyFileSystem fs;
    const std::string& host = thisHostName();
    // Only pid 700 counts as running, so names carrying 701 belong to a process that has gone.
    fs.runningProcesses = {700};
    const struct {
        std::string name;
        bool old;
        bool removed;
    } cases[] = {
        {temporaryName(701, 1, host), false, true},  // its process is gone
        {temporaryName(700, 2, host), false, false}, // still writing
        {temporaryName(700, 3, host), true, true},   // running, but an hour is far beyond any write
        {temporaryName(::getpid(), 4, host), false, false},
        {temporaryName(701, 5, "elsewhere"), false, false}, // a process on another machine
        {temporaryName(701, 6, "elsewhere"), true, true},
        {".merovin-42", false, false},
        {".merovin-43", true, true},
        {"Quillet.ini.a1B2c3", true, true},
        {"Quillet.ini.d4E5f6", false, false},
        {"Quillet.ini.backup", true, false}, // the user's, not mkstemp's
        {"Other.ini.a1B2c3", true, false},
        {"song.mid", true, false},
    };
    // The injected clock is pinned to a time read before the files were aged, so their ages come
    // out near 60 seconds or twice the stale age.
    const std::int64_t madeAt = fs.now();
    for (const auto& c : cases) {
        folder.write(c.name, "x");
        // Old files are twice the stale age, well past the limit, while fresh ones are one minute
        // old, well inside it.
        const auto age = std::chrono::seconds(c.old ? 2 * StaleTemporaryAgeSeconds : 60);
        std::filesystem::last_write_time(folder.path() + c.name, std::filesystem::file_time_type::clock::now() - age);
    }
    // A folder with an owner-style name from a gone process must survive: only files are
    // candidates, as the last check shows.
    std::filesystem::create_directories(folder.path() + temporaryName(701, 7, host));
    fs.clock = madeAt;
    // With Quillet.ini as the base name, Quillet.ini.a1B2c3 counts as a leftover of its writes,
    // while Quillet.ini.backup and Other.ini.a1B2c3 stay whatever their age.
    removeStaleTemporaries(fs, folder.path(), "Quillet.ini");
    for (const auto& c : cases) {
        EXPECT_EQ(std::filesystem::exists(folder.path() + c.name), !c.removed) << c.name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() + temporaryName(701, 7, host)));
}

TEST(StaleTemporaries, TheFirstWriteIntoAFolderTidiesIt) {
    TempFolder folder;
    FaultyFileSystem fs;
    folder.write(temporaryName(701, 1, thisHostName()), std::string(1000, 'x'));
    folder.write("Quillet.ini.a1B2c3", "[Settings]\n");
    // Moving the clock twice the stale age ahead makes both files old, so the write leaves only
    // the new Quillet.ini behind.
    fs.clock = fs.now() + 2 * StaleTemporaryAgeSeconds;
    EXPECT_EQ(replaceFile(fs, folder.path() + "Quillet.ini", "new", {false, "Quillet.ini"}).error, 0);
    EXPECT_EQ(entriesOf(folder.path()), (std::vector<std::string>{"Quillet.ini"}));
}

} // namespace
} // namespace merovin
