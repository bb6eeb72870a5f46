#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace merovin {

// How title bytes and file names that are not UTF-8 are read. Gbk is the default: today's titles.
enum class TextEncoding { Gbk, Auto, ShiftJis, Big5, Utf8, Windows1252 };

struct TextEncodingName {
    TextEncoding encoding;
    std::string_view key;     // the settings value and the command-line word
    std::string_view caption; // the menu entry
};

// In menu order.
inline constexpr std::array<TextEncodingName, 6> TextEncodingNames{{
    {TextEncoding::Gbk, "gbk", "GBK（默认）"},
    {TextEncoding::Auto, "auto", "自动识别"},
    {TextEncoding::ShiftJis, "shift-jis", "Shift-JIS"},
    {TextEncoding::Big5, "big5", "Big5"},
    {TextEncoding::Utf8, "utf-8", "UTF-8"},
    {TextEncoding::Windows1252, "windows-1252", "西文 (Windows-1252)"},
}};

// The encoding a key names, case-insensitively; nullopt for any other text.
std::optional<TextEncoding> encodingNamed(std::string_view key);

std::string_view keyOf(TextEncoding encoding);

} // namespace merovin
