#include "cache/ScanFacts.h"

#include "scan/ScanRecordBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace merovin {
namespace {

constexpr auto MaxU = std::numeric_limits<std::uint64_t>::max();
constexpr auto MinI = std::numeric_limits<std::int64_t>::min();
constexpr auto MaxI = std::numeric_limits<std::int64_t>::max();

// Every fact comes back as it went in, the ends of each type's range and times before 1970 included.
TEST(ScanFacts, EveryFactComesBackAsStored) {
    const StoredScan cases[] = {
        {.name = {}, .stamp = {}, .storedNs = 0, .recordVersion = 0, .codes = 0, .record = {}},
        {.name = {},
         .stamp = {.device = 0x0102030405060708, .inode = 42, .size = 1234, .modifiedNs = -5, .changedNs = -1},
         .storedNs = 1'700'000'000'123'456'789,
         .recordVersion = ScanRecordVersion,
         .codes = 0xFEDCBA9876543210,
         .record = {}},
        {.name = {},
         .stamp = {.device = MaxU, .inode = MaxU, .size = MaxI, .modifiedNs = MinI, .changedNs = MaxI},
         .storedNs = MinI,
         .recordVersion = std::numeric_limits<std::int32_t>::min(),
         .codes = MaxU,
         .record = {}},
    };
    for (const auto& stored : cases) {
        StoredScan back;
        ASSERT_TRUE(unpackScanFacts(packScanFacts(stored), back));
        EXPECT_EQ(back.stamp, stored.stamp);
        EXPECT_EQ(back.storedNs, stored.storedNs);
        EXPECT_EQ(back.recordVersion, stored.recordVersion);
        EXPECT_EQ(back.codes, stored.codes);
    }
}

// The bytes are the same on every machine: device first, least significant byte first.
TEST(ScanFacts, TheBytesDoNotDependOnTheMachine) {
    StoredScan entry;
    entry.stamp.device = 0x0102;
    const std::string bytes = packScanFacts(entry);
    ASSERT_EQ(bytes.size(), 64u);
    EXPECT_EQ(bytes.substr(0, 3), std::string("\x02\x01\x00", 3));
}

// Facts of another length (a damaged or foreign row) give an entry that is never trusted, whatever
// the entry held before.
TEST(ScanFacts, FactsOfAnotherLengthAreNeverTrusted) {
    StoredScan source;
    source.stamp = {.device = 1, .inode = 2, .size = 3, .modifiedNs = 4, .changedNs = 5};
    source.recordVersion = ScanRecordVersion;
    const std::string good = packScanFacts(source);
    for (const std::string& bytes : {std::string(), good.substr(1), good + '\0'}) {
        StoredScan entry = source;
        entry.storedNs = 100'000'000'000;
        EXPECT_FALSE(unpackScanFacts(bytes, entry));
        EXPECT_FALSE(isTrusted(entry, source.stamp, {ScanRecordVersion, 0}));
    }
}

} // namespace
} // namespace merovin
