/*
 * Parses a naming pattern into pieces (literal runs and the fields title, name and index) and
 * expands those pieces into a name for one row. parse walks the text brace by brace, hands each
 * braced field to parseField, and stops at the first error with a translated message for the user.
 * expand only concatenates pieces, so every check happens at parse time.
 */
#include "rename/RenamePattern.h"

#include "i18n/Translate.h"

namespace merovin {
namespace {

// The width is a single digit, so the limit is the largest one-digit value.
constexpr int kMaxIndexWidth = 9;

// Only pads, never cuts: 7 at width 3 gives "007", while 1234 at width 3 stays "1234".
std::string padded(std::int32_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits;
}

// Accepts exactly one character from '1' to '9'; "0", "10", "" and "3a" give no width.
std::optional<int> parseWidth(std::string_view text) {
    if (text.size() != 1 || text[0] < '1' || text[0] > '0' + kMaxIndexWidth)
        return std::nullopt;
    return text[0] - '0';
}

} // namespace

std::optional<std::string> RenamePattern::parseField(std::string_view field, Piece& piece) {
    // Without a colon, find returns npos and substr takes the whole field, so "index:3" gives
    // "index" and "title" gives "title".
    std::string_view name = field.substr(0, field.find(':'));
    if (name == "title")
        piece.kind = Kind::Title;
    else if (name == "name")
        piece.kind = Kind::Name;
    else if (name == "index")
        piece.kind = Kind::Index;
    else
        return i18n::format(i18n::text("rename", "不认识的字段“{%1}”：可用的字段是 {title}、{name} 和 {index}"), field);
    // No colon: a plain field, and for index a width of 0, for which padded adds nothing.
    if (name.size() == field.size())
        return std::nullopt;
    // Any colon after title or name is an error, even one with nothing after it.
    if (piece.kind != Kind::Index)
        return i18n::translated(i18n::text("rename", "只有 {index} 可以指定位数，如 {index:3}"));
    // The +1 skips the colon; "index:" leaves empty text, which parseWidth rejects.
    std::optional<int> width = parseWidth(field.substr(name.size() + 1));
    if (!width)
        return i18n::format(i18n::text("rename", "“{%1}”的位数应是 1 到 9 之间的一个数字，如 {index:3}"), field);
    piece.width = *width;
    return std::nullopt;
}

RenamePattern::Parsed RenamePattern::parse(std::string_view text) {
    RenamePattern pattern;
    std::size_t i = 0;
    while (i < text.size()) {
        // When the next brace is not at i, the run up to it, or to the end when there is none, is
        // literal text.
        std::size_t brace = text.find_first_of("{}", i);
        if (brace != i) {
            std::size_t end = brace == std::string_view::npos ? text.size() : brace;
            pattern.m_pieces.push_back({Kind::Literal, std::string(text.substr(i, end - i))});
            i = end;
            continue;
        }
        // A closing brace with no opening one before it.
        if (text[i] == '}')
            return {std::nullopt, i18n::translated(i18n::text("rename", "“}”前面缺少配对的“{”"))};
        // The field ends at the next brace of either kind, so a second '{' before any '}' counts
        // as unclosed: "{ti{tle}" fails here.
        std::size_t close = text.find_first_of("{}", i + 1);
        if (close == std::string_view::npos || text[close] == '{')
            return {std::nullopt, i18n::translated(i18n::text("rename", "“{”后面缺少配对的“}”"))};
        // Literal is a placeholder that parseField overwrites on success.
        Piece piece{Kind::Literal, {}};
        if (auto error = parseField(text.substr(i + 1, close - i - 1), piece))
            return {std::nullopt, std::move(*error)};
        pattern.m_pieces.push_back(std::move(piece));
        i = close + 1;
    }
    // Only empty text leaves no pieces; "{}" already failed in parseField as an unknown field.
    if (pattern.m_pieces.empty())
        return {std::nullopt, i18n::translated(i18n::text("rename", "命名格式不能为空"))};
    return {std::move(pattern), {}};
}

std::string RenamePattern::expand(const RenameFields& fields) const {
    std::string result;
    for (const Piece& piece : m_pieces) {
        switch (piece.kind) {
        case Kind::Literal:
            result += piece.text;
            break;
        case Kind::Title:
            // An empty title falls back to the name.
            result += fields.title.empty() ? fields.name : fields.title;
            break;
        case Kind::Name:
            result += fields.name;
            break;
        case Kind::Index:
            // An index without a width has width 0 and is written without padding.
            result += padded(fields.index, piece.width);
            break;
        }
    }
    return result;
}

std::string renamePatternHelp() {
    return i18n::translated(
        i18n::text("rename", "{title}  歌曲标题（没有标题时用原文件名）\n"
                             "{name}  原文件名（不含扩展名）\n"
                             "{index}  选中文件按列表顺序的序号，从 1 起；{index:3} 补足三位，如 001\n"
                             "其余文字照写。扩展名保持不变；文件名不能含有的字符 / \\ : * ? \" < > | 换成“_”；"
                             "已有同名文件时跳过，不会覆盖。"));
}

} // namespace merovin
