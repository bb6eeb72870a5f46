/*
 * Packs an entry's eight trust facts into one 64-byte string and reads them back. Each field takes
 * eight bytes with the least significant byte first, so the stored value reads the same on any
 * machine.
 */
#include "cache/ScanFacts.h"

#include "scan/LittleEndian.h"

#include <array>
#include <cstdint>

namespace merovin {

namespace {

constexpr std::size_t Fields = 8;
constexpr std::size_t FactsBytes = Fields * 8;

void putField(std::string& bytes, std::uint64_t value) {
    // Lowest byte first: 0x0102 becomes 02 01 followed by six zero bytes.
    for (int shift = 0; shift < 64; shift += 8) {
        bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
}

std::uint64_t fieldAt(std::string_view bytes, std::size_t field) {
    return littleEndianAt<std::uint64_t>(bytes.data() + field * 8);
}

} // namespace

std::string packScanFacts(const StoredScan& entry) {
    std::string bytes;
    bytes.reserve(FactsBytes);
    // Signed values go in as their unsigned bit pattern; a modifiedNs of -1 is stored as eight
    // 0xFF bytes and cast back to -1 on reading.
    for (const std::uint64_t value : std::array<std::uint64_t, Fields>{
             entry.stamp.device, entry.stamp.inode, static_cast<std::uint64_t>(entry.stamp.size),
             static_cast<std::uint64_t>(entry.stamp.modifiedNs), static_cast<std::uint64_t>(entry.stamp.changedNs),
             static_cast<std::uint64_t>(entry.storedNs), static_cast<std::uint64_t>(entry.recordVersion),
             entry.codes}) {
        putField(bytes, value);
    }
    return bytes;
}

bool unpackScanFacts(std::string_view bytes, StoredScan& entry) {
    // Any length but 64 bytes, an empty value included, clears every fact rather than reading past
    // the end.
    if (bytes.size() != FactsBytes) {
        entry.stamp = {};
        entry.storedNs = 0;
        entry.recordVersion = 0; // no record form is 0, so the entry is never trusted
        entry.codes = 0;
        return false;
    }
    entry.stamp = FileStamp{.device = fieldAt(bytes, 0),
                            .inode = fieldAt(bytes, 1),
                            .size = static_cast<std::int64_t>(fieldAt(bytes, 2)),
                            .modifiedNs = static_cast<std::int64_t>(fieldAt(bytes, 3)),
                            .changedNs = static_cast<std::int64_t>(fieldAt(bytes, 4))};
    entry.storedNs = static_cast<std::int64_t>(fieldAt(bytes, 5));
    // Only the low 32 bits of the stored field come back as the record form.
    entry.recordVersion = static_cast<std::int32_t>(fieldAt(bytes, 6));
    entry.codes = fieldAt(bytes, 7);
    return true;
}

} // namespace merovin
