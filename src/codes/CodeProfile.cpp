#include "codes/CodeProfile.h"

#include "codes/CodeSettings.h"
#include "platform/settings/PrivateProfile.h"

namespace merovin {

namespace {

// Room for the longest value a code can have: a 16-character name and 64 bytes of pattern.
constexpr std::size_t CodeValueRoom = 1024;

} // namespace

CodeSettingReader profileCodeReader(const PrivateProfile& profile) {
    return [&profile](std::string_view key) { return profile.readText(CodesSection, key, "", CodeValueRoom); };
}

std::vector<CustomCode> readProfileCodes(const PrivateProfile& profile) {
    return readCustomCodes(profileCodeReader(profile));
}

bool writeProfileCodes(const PrivateProfile& profile, const std::vector<CustomCode>& codes) {
    return writeCustomCodes(codes, profileCodeReader(profile),
                            [&profile](std::string_view key, std::string_view value) {
                                return profile.writeText(CodesSection, key, value);
                            });
}

} // namespace merovin
