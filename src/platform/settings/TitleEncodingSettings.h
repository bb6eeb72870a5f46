#pragma once

#include "platform/settings/PrivateProfile.h"
#include "text/TextEncoding.h"

namespace merovin {

// The "标题编码" choice lives in a section of its own: [Text] TitleEncoding=gbk (the words of
// TextEncodingNames).
inline constexpr const char* TextSection = "Text";
inline constexpr const char* TitleEncodingKey = "TitleEncoding";

// GBK when the key is absent or names no encoding; spaces around the word and its case do not
// matter.
TextEncoding readTitleEncoding(const PrivateProfile& profile);

// Adds the key to a save, so it is written in the same replacement of the file as the rest.
void addTitleEncodingChange(ProfileChanges& changes, TextEncoding encoding);

} // namespace merovin
