#pragma once

#include "scan/ScanRecord.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace merovin {

// The version of the stored form of a ScanRecord. Raise it whenever a field is added to, removed
// from or changes meaning in the record, so that stored records of the old form are read again.
inline constexpr std::int32_t ScanRecordVersion = 2;

// Every stored field of the record, in stored order; the one list that writing and reading share.
// Path is not among them: whoever stores a record keeps it under its path.
template <class Record, class Visit> void eachStoredField(Record& record, Visit&& visit) {
    visit(record.TitleBytes);
    visit(record.MusicSize);
    visit(record.FileSize);
    visit(record.Attributes);
    visit(record.CodeCount);
    visit(record.Found);
    visit(record.CustomFound);
    visit(record.NotMidi);
}

// The record's stored fields as bytes (fixed-width little-endian numbers, length-prefixed strings).
std::string encodeScanRecord(const ScanRecord& record);

// Fills record's stored fields from bytes that encodeScanRecord wrote with this ScanRecordVersion.
// False, with record's stored fields unspecified, when the bytes do not hold exactly one record.
bool decodeScanRecord(std::string_view bytes, ScanRecord& record);

} // namespace merovin
