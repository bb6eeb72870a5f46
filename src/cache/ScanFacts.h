#pragma once

#include "cache/StoredScan.h"

#include <string>
#include <string_view>

namespace merovin {

// The facts an entry is trusted by (its stamp, when it was stored, its record form and custom
// codes) as one value of fixed length, in an order of bytes that does not depend on the machine.
// A folder's entries are read many to a query, and each column of a row costs as much as a
// small value's worth of work, so the facts share one.
std::string packScanFacts(const StoredScan& entry);
// Fills the facts of entry from bytes; false, with entry never trusted, when bytes are not what
// packScanFacts makes.
bool unpackScanFacts(std::string_view bytes, StoredScan& entry);

} // namespace merovin
