/*
 * Decides whether a stored fingerprint may stand in for reading the file: same stamp, same form,
 * and stored long enough after the last change.
 */
#include "cache/StoredPrint.h"

#include "cache/StoredScan.h"

#include <algorithm>

namespace merovin {

bool isTrustedPrint(const StoredPrint& entry, const FileStamp& now, std::int32_t version) {
    return entry.stamp == now && entry.version == version &&
           entry.storedNs - std::max(entry.stamp.modifiedNs, entry.stamp.changedNs) >= UntrustedWindowNs;
}

} // namespace merovin
