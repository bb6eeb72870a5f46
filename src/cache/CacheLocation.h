#pragma once

#include <functional>
#include <optional>
#include <string>

namespace merovin {

// The environment as the location rule sees it: a variable's value, or nullopt when unset.
using CacheEnvLookup = std::function<std::optional<std::string>(const std::string& name)>;

// Where the window's scan cache lives: MEROVIN_CACHE when set; else scans.sqlite in
// $XDG_CACHE_HOME/merovin (by default ~/.cache/merovin).
std::string scanCacheFile(const CacheEnvLookup& env);

} // namespace merovin
