#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace merovin {

// The three private-profile operations the program uses, over one INI file. Every call reads the
// file afresh and every write replaces it atomically, so the file on disk is always whole.
class PrivateProfile {
public:
    explicit PrivateProfile(std::string path) : m_path(std::move(path)) {}

    const std::string& path() const { return m_path; }

    // The value, or defaultText when the key is absent, cut to room - 1 bytes (room 0 gives "").
    std::string readText(std::string_view section, std::string_view key, std::string_view defaultText,
                         std::size_t room) const;
    // The number the value's leading decimal digits make (0 when it starts with none), or
    // defaultValue when the key is absent.
    std::int32_t readInt(std::string_view section, std::string_view key, std::int32_t defaultValue) const;
    // Creates the file, the section or the key as needed and keeps every other line. False when the
    // file cannot be written or the value cannot be held on one line; the file is then unchanged.
    bool writeText(std::string_view section, std::string_view key, std::string_view value) const;

private:
    std::string m_path;
};

// The leading-digit rule of readInt, saturating at the largest 32-bit value.
std::int32_t leadingNumber(std::string_view text);

} // namespace merovin
