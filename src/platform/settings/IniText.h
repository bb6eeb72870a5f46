#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace merovin {

// The text of an INI file as lines, with the lookup and update rules of the Windows private-profile
// functions: section and key names match without regard to ASCII case, names and values are trimmed,
// and an update touches one line only, so every other line survives byte for byte.
class IniText {
public:
    explicit IniText(std::string_view text = {});

    std::optional<std::string> find(std::string_view section, std::string_view key) const;
    void set(std::string_view section, std::string_view key, std::string_view value);
    std::string text() const;

private:
    struct Span {
        std::size_t header;    // index of the "[section]" line
        std::size_t lastEntry; // index of the section's last non-blank line
    };
    std::optional<Span> findSection(std::string_view section) const;
    std::optional<std::size_t> findKey(const Span& span, std::string_view key) const;

    std::vector<std::string> m_lines;
    std::string m_lineEnd = "\n";
    bool m_endsWithLineEnd = true;
};

} // namespace merovin
