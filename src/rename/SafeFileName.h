#pragma once

#include <string>
#include <string_view>

namespace merovin {

inline constexpr std::size_t kMaxFileNameBytes = 255;

// Turns UTF-8 text into a file-name stem that stays valid on Linux and on Windows disks and
// USB sticks: characters a name cannot hold become "_", invalid UTF-8 bytes too; spaces and
// dots are trimmed from both ends (Windows drops trailing ones, a leading dot hides the file);
// a Windows device name such as CON gets a "_" appended.
std::string safeStem(std::string_view text);

// stem + extension within kMaxFileNameBytes, the stem cut at a character boundary. Empty when
// no character of the stem fits.
std::string fitFileName(std::string_view stem, std::string_view extension);

// The extension of a file name, its dot included ("a.b.mid" gives ".mid"); empty when the name
// has no dot after its first character.
std::string_view extensionOf(std::string_view name);

} // namespace merovin
