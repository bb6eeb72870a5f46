#pragma once

#include "cache/ScanCache.h"

#include <memory>
#include <optional>
#include <string>

namespace merovin {

// A program's scan cache over its whole run: the file is opened at the first scan, not at start,
// and stays open; without a file name there is no cache.
class ScanCacheHolder {
public:
    explicit ScanCacheHolder(std::string file, ScanCacheOptions options = {});

    const std::string& file() const { return m_file; }
    // nullptr when there is no cache file.
    ScanCache* cache();
    // The next problem not yet handed out.
    std::optional<CacheProblem> takeProblem();

private:
    std::string m_file;
    ScanCacheOptions m_options;
    std::unique_ptr<ScanCache> m_cache;
};

} // namespace merovin
