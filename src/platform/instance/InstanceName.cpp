#include "platform/instance/InstanceName.h"

#include <cstdint>
#include <cstdio>

namespace merovin {

namespace {

// FNV-1a: stable across builds and runs, which std::hash does not promise.
std::uint64_t fnv1a(const std::string& bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

} // namespace

std::string instanceSocketName(const std::string& settingsFolder, const std::string& display) {
    std::string key = settingsFolder;
    key += '\0';
    key += display;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fnv1a(key)));
    return std::string("merovin-") + hex;
}

} // namespace merovin
