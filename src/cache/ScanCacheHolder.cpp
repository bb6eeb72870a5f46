/*
 * Holds a file name and options, and builds the ScanCache from them only when it is first asked
 * for.
 */
#include "cache/ScanCacheHolder.h"

namespace merovin {

ScanCacheHolder::ScanCacheHolder(std::string file, ScanCacheOptions options)
    : m_file(std::move(file)), m_options(std::move(options)) {}

ScanCache* ScanCacheHolder::cache() {
    // An empty file name never builds a cache, so every call then returns nullptr; once built, the
    // same cache is returned for the holder's life.
    if (!m_cache && !m_file.empty()) {
        m_cache = std::make_unique<ScanCache>(m_file, m_options);
    }
    return m_cache.get();
}

std::optional<CacheProblem> ScanCacheHolder::takeProblem() {
    // Before the first cache() call no cache exists, so there is no problem to hand out.
    return m_cache ? m_cache->takeProblem() : std::nullopt;
}

} // namespace merovin
