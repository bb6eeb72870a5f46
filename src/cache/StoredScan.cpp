/*
 * Decides whether a stored scan may replace reading the file again.
 */
#include "cache/StoredScan.h"

#include <algorithm>

namespace merovin {

bool isTrusted(const StoredScan& entry, const FileStamp& now, const ScanContext& context) {
    // Modified at 10 s, changed at 11 s, stored at 12.5 s: 1.5 s is under the 2 s window, so the
    // entry is not trusted.
    return entry.stamp == now && entry.recordVersion == context.recordVersion && entry.codes == context.codes &&
           entry.storedNs - std::max(entry.stamp.modifiedNs, entry.stamp.changedNs) >= UntrustedWindowNs;
}

} // namespace merovin
