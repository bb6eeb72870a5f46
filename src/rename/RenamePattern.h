#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace merovin {

// What one row brings to a pattern. Texts are UTF-8.
struct RenameFields {
    std::string title;
    std::string name; // the current file name without its extension
    std::int32_t index = 0;
};

// A naming pattern such as "{index:3} {title}": literal text and the fields {title}, {name}
// and {index}, the last with an optional zero-padded width.
class RenamePattern {
public:
    struct Parsed;
    static Parsed parse(std::string_view text);

    // {title} falls back to the current name when the song has no title, so that no file
    // loses its name to an empty field.
    std::string expand(const RenameFields& fields) const;

private:
    enum class Kind { Literal, Title, Name, Index };
    struct Piece {
        Kind kind;
        std::string text;
        int width = 0;
    };
    std::vector<Piece> m_pieces;

    static std::optional<std::string> parseField(std::string_view field, Piece& piece);
};

struct RenamePattern::Parsed {
    std::optional<RenamePattern> pattern;
    std::string error; // in words for the user; empty on success
};

inline constexpr std::string_view kDefaultRenamePattern = "{title}";

// The dialog's explanation of the fields.
std::string renamePatternHelp();

} // namespace merovin
