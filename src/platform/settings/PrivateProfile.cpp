#include "platform/settings/PrivateProfile.h"

#include "platform/settings/AtomicFile.h"
#include "platform/settings/IniText.h"

#include <filesystem>
#include <limits>

namespace merovin {

namespace {

std::optional<std::string> lookUp(const std::string& path, std::string_view section, std::string_view key) {
    const auto bytes = readWholeFile(path);
    if (!bytes)
        return std::nullopt;
    return IniText(*bytes).find(section, key);
}

} // namespace

std::int32_t leadingNumber(std::string_view text) {
    constexpr std::int64_t max = std::numeric_limits<std::int32_t>::max();
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            break;
        value = std::min(max, value * 10 + (c - '0'));
    }
    return static_cast<std::int32_t>(value);
}

std::string PrivateProfile::readText(std::string_view section, std::string_view key, std::string_view defaultText,
                                     std::size_t room) const {
    const auto value = lookUp(m_path, section, key);
    std::string text = value ? *value : std::string(defaultText);
    text.resize(std::min(text.size(), room == 0 ? 0 : room - 1));
    return text;
}

std::int32_t PrivateProfile::readInt(std::string_view section, std::string_view key, std::int32_t defaultValue) const {
    const auto value = lookUp(m_path, section, key);
    return value ? leadingNumber(*value) : defaultValue;
}

bool PrivateProfile::writeText(std::string_view section, std::string_view key, std::string_view value) const {
    if (value.find_first_of("\r\n") != std::string_view::npos)
        return false;
    const auto bytes = readWholeFile(m_path);
    std::error_code error;
    if (!bytes && std::filesystem::exists(m_path, error))
        return false; // rewriting a file we cannot read would drop its other lines
    IniText ini(bytes ? *bytes : std::string());
    ini.set(section, key, value);
    std::filesystem::create_directories(std::filesystem::path(m_path).parent_path(), error);
    return replaceFileAtomically(m_path, ini.text());
}

} // namespace merovin
