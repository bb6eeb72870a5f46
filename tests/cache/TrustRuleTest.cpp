/*
 * Checks when a stored scan may be used again instead of reading the file anew, and what the
 * custom-codes fingerprint depends on. The trust table starts every case from a stored entry, a
 * current file stamp and a scan context that all agree. A small function then changes one thing,
 * and isTrusted is compared with the expected answer. The fingerprint test builds codes from
 * pattern text and compares the fingerprints of several lists with that of one base list.
 */
#include "cache/CodesFingerprint.h"
#include "cache/StoredScan.h"
#include "codes/CodePatternParser.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

constexpr std::int64_t Second = 1'000'000'000;

// The change time is 1 s after the modification time, and every timing case below is reckoned from
// these two values.
const FileStamp Stamp{.device = 8, .inode = 1234, .size = 4096, .modifiedNs = 100 * Second, .changedNs = 101 * Second};
const ScanContext Context{.recordVersion = 5, .codes = 77};

// Matches Stamp and Context in every field and was stored 99 s after the change time, so left
// alone it is trusted.
StoredScan entry() {
    return {.name = "a.mid", .stamp = Stamp, .storedNs = 200 * Second, .recordVersion = 5, .codes = 77, .record = {}};
}

TEST(TrustRule, AnyDifferenceInTheFileOrTheScanMeansReadingAgain) {
    const struct {
        const char* what;
        // The timing cases show that an entry is trusted only when it was stored at least 2 s
        // after the change time: at 103 s it passes, and 1 ns less fails. Being stored 1 s after
        // the modification time is not enough either.
        void (*change)(StoredScan&, FileStamp&, ScanContext&);
        bool trusted;
    } cases[] = {
        {"nothing changed", [](StoredScan&, FileStamp&, ScanContext&) {}, true},
        {"another device", [](StoredScan&, FileStamp& now, ScanContext&) { now.device = 9; }, false},
        {"another inode (replaced)", [](StoredScan&, FileStamp& now, ScanContext&) { now.inode = 1235; }, false},
        {"size", [](StoredScan&, FileStamp& now, ScanContext&) { now.size = 4097; }, false},
        {"mtime by 1 ns", [](StoredScan&, FileStamp& now, ScanContext&) { now.modifiedNs += 1; }, false},
        {"ctime by 1 ns", [](StoredScan&, FileStamp& now, ScanContext&) { now.changedNs += 1; }, false},
        {"older record form", [](StoredScan& e, FileStamp&, ScanContext&) { e.recordVersion = 4; }, false},
        {"other custom codes", [](StoredScan&, FileStamp&, ScanContext& c) { c.codes = 78; }, false},
        {"stored 2 s after the change", [](StoredScan& e, FileStamp&, ScanContext&) { e.storedNs = 103 * Second; },
         true},
        {"stored 1 ns under 2 s after the change",
         [](StoredScan& e, FileStamp&, ScanContext&) { e.storedNs = 103 * Second - 1; }, false},
        {"stored before a future mtime",
         [](StoredScan& e, FileStamp& now, ScanContext&) { e.stamp.modifiedNs = now.modifiedNs = 300 * Second; },
         false},
        {"stored 1 s after the mtime, ctime long before",
         [](StoredScan& e, FileStamp& now, ScanContext&) { e.stamp.modifiedNs = now.modifiedNs = 199 * Second; },
         false},
    };
    // Fresh copies for each case, so a change made by one case never carries into the next.
    for (const auto& c : cases) {
        StoredScan stored = entry();
        FileStamp now = Stamp;
        ScanContext context = Context;
        c.change(stored, now, context);
        EXPECT_EQ(isTrusted(stored, now, context), c.trusted) << c.what;
    }
}

CustomCode code(std::string name, std::string_view pattern) {
    return {std::move(name), parseCodePattern(pattern).signature.value()};
}

TEST(CodesFingerprint, FollowsTheSignaturesAndTheirOrderNotTheNames) {
    const std::vector<CustomCode> codes = {code("A", "F0 02 01 F7"), code("B", "F0 02 ?? F7")};
    const auto base = codesFingerprint(codes);
    // Each list differs from the base in one way: it is empty, a code is dropped, the order is
    // swapped, a wildcard becomes a fixed byte, or the patterns are longer. The last check shows
    // that renaming alone keeps the fingerprint.
    const std::vector<std::vector<CustomCode>> others = {
        {},
        {codes[0]},
        {codes[1], codes[0]},
        {code("A", "F0 02 01 F7"), code("B", "F0 02 03 F7")},
        {code("A", "F0 02 01 F7"), code("B", "F0 03 ?? ?? F7")},
        {code("A", "F0 03 01 ?? F7")},
    };
    for (const auto& other : others) {
        EXPECT_NE(codesFingerprint(other), base) << other.size();
    }
    EXPECT_EQ(codesFingerprint(std::vector{code("X", "F0 02 01 F7"), code("Y", "F0 02 ?? F7")}), base);
}

} // namespace
} // namespace merovin
