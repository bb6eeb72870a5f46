/*
 * Reads the title encoding from the profile, falling back to GBK, and adds a newly chosen encoding
 * to a pending save.
 */
#include "platform/settings/TitleEncodingSettings.h"

#include "text/PathText.h"

namespace merovin {

namespace {

constexpr std::size_t EncodingRoom = 32;

} // namespace

TextEncoding readTitleEncoding(const PrivateProfile& profile) {
    const std::string value = profile.readText(TextSection, TitleEncodingKey, "", EncodingRoom);
    // An empty value and an unknown word both end in GBK.
    return encodingNamed(trimSpaces(value)).value_or(TextEncoding::Gbk);
}

void addTitleEncodingChange(ProfileChanges& changes, TextEncoding encoding) {
    changes.set(TextSection, TitleEncodingKey, keyOf(encoding));
}

} // namespace merovin
