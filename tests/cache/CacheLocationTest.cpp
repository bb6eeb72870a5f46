/*
 * Checks that scanCacheFile chooses the cache file from environment variables, which it reads only
 * through the lookup callback it is given. Each case in the table is a whole environment together
 * with the path it should produce.
 */
#include "cache/CacheLocation.h"

#include <gtest/gtest.h>

#include <map>

namespace merovin {
namespace {

TEST(CacheLocation, OverrideThenXdgCacheHomeThenHome) {
    using Env = std::map<std::string, std::string>;
    const struct {
        Env env;
        std::string file;
    } cases[] = {
        {{{"MEROVIN_CACHE", "/tmp/c.sqlite"}, {"XDG_CACHE_HOME", "/x"}, {"HOME", "/h"}}, "/tmp/c.sqlite"},
        {{{"MEROVIN_CACHE", ""}, {"XDG_CACHE_HOME", "/x"}, {"HOME", "/h"}}, "/x/merovin/scans.sqlite"},
        {{{"XDG_CACHE_HOME", "relative"}, {"HOME", "/h"}}, "/h/.cache/merovin/scans.sqlite"},
        {{{"XDG_CACHE_HOME", ""}, {"HOME", "/h"}}, "/h/.cache/merovin/scans.sqlite"},
        {{{"HOME", "/home/u"}}, "/home/u/.cache/merovin/scans.sqlite"},
    };
    for (const auto& c : cases) {
        // Names missing from the case's map give nullopt, so an unset variable stays distinct from
        // one set to an empty string; the second and fourth rows rely on that to show an empty
        // value is passed over.
        const auto lookup = [&c](const std::string& name) -> std::optional<std::string> {
            const auto it = c.env.find(name);
            return it == c.env.end() ? std::nullopt : std::optional(it->second);
        };
        EXPECT_EQ(scanCacheFile(lookup), c.file);
    }
}

} // namespace
} // namespace merovin
