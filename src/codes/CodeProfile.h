#pragma once

#include "codes/CodeSettings.h"
#include "codes/CodeSignature.h"

#include <vector>

namespace merovin {

class PrivateProfile;

// The custom codes kept in a settings file, read and written through its private-profile
// functions (see CodeSettings for the keys). A damaged code is passed over on reading.
std::vector<CustomCode> readProfileCodes(const PrivateProfile& profile);
// False when a write failed.
bool writeProfileCodes(const PrivateProfile& profile, const std::vector<CustomCode>& codes);

// Reads the section's keys for CodeSettings' functions.
CodeSettingReader profileCodeReader(const PrivateProfile& profile);

} // namespace merovin
