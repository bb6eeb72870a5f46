#pragma once

#include "list/ListContext.h"

namespace merovin {

class ScanCacheHolder;

// "清除扫描缓存....>": empties the scan cache once the user confirms, so that the next scans read
// every file again.
class ScanCacheCommand {
public:
    ScanCacheCommand(ListContext context, ScanCacheHolder& cache);

    void ClearScanCache_Click();

private:
    ListContext m_context;
    ScanCacheHolder& m_cache;
};

} // namespace merovin
