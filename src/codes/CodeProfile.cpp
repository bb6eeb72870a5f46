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

// The keys are gathered and written together, so a crash never leaves a count without its codes.
bool writeProfileCodes(const PrivateProfile& profile, const std::vector<CustomCode>& codes) {
    ProfileChanges changes;
    const bool gathered =
        writeCustomCodes(codes, profileCodeReader(profile), [&changes](std::string_view key, std::string_view value) {
            return changes.set(CodesSection, key, value);
        });
    return gathered && profile.write(changes).error == 0;
}

} // namespace merovin
