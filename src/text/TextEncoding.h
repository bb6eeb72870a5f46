#pragma once

#include "i18n/Text.h"

#include <array>
#include <optional>
#include <string_view>

namespace merovin {

// How title bytes and file names that are not UTF-8 are read. Gbk is the default: today's titles.
enum class TextEncoding { Gbk, Auto, ShiftJis, Big5, Utf8, Windows1252 };

struct TextEncodingName {
    TextEncoding encoding;
    std::string_view key; // the settings value and the command-line word
    i18n::Text caption;   // the menu entry
};

// In menu order.
inline constexpr std::array<TextEncodingName, 6> TextEncodingNames{{
    {TextEncoding::Gbk, "gbk", i18n::text("text", "GBK（默认）")},
    {TextEncoding::Auto, "auto", i18n::text("text", "自动识别")},
    {TextEncoding::ShiftJis, "shift-jis", i18n::text("text", "Shift-JIS")},
    {TextEncoding::Big5, "big5", i18n::text("text", "Big5")},
    {TextEncoding::Utf8, "utf-8", i18n::text("text", "UTF-8")},
    {TextEncoding::Windows1252, "windows-1252", i18n::text("text", "西文 (Windows-1252)")},
}};

// The encoding a key names, case-insensitively; nullopt for any other text.
std::optional<TextEncoding> encodingNamed(std::string_view key);

std::string_view keyOf(TextEncoding encoding);

} // namespace merovin
