#include "cache/CacheLocation.h"

namespace merovin {

std::string scanCacheFile(const CacheEnvLookup& env) {
    if (const auto file = env("MEROVIN_CACHE"); file && !file->empty()) {
        return *file;
    }
    // The base-directory rule: a relative XDG_CACHE_HOME is invalid and ignored.
    if (const auto xdg = env("XDG_CACHE_HOME"); xdg && !xdg->empty() && xdg->front() == '/') {
        return *xdg + "/merovin/scans.sqlite";
    }
    const auto home = env("HOME");
    return (home ? *home : std::string()) + "/.cache/merovin/scans.sqlite";
}

} // namespace merovin
