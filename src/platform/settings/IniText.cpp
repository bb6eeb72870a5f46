/*
 * Parses INI text into lines kept verbatim and answers lookups and edits on them. The constructor
 * splits on '\n', noting a CRLF ending and whether the text ended with a line break. findSection
 * and findKey locate a section's header and a key's line, and find and set are built on them.
 * text() joins the lines again with the remembered ending. The first matching header wins, and
 * within it the first matching key line.
 */
#include "platform/settings/IniText.h"

#include <algorithm>

namespace merovin {

namespace {

// Only space, tab and carriage return count as blanks; any other whitespace stays part of the name
// or value.
std::string_view trimmed(std::string_view s) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

bool sameName(std::string_view a, std::string_view b) {
    // Case folding is ASCII only; bytes outside A to Z, UTF-8 included, must match exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// The name of a "[name]" line, or nullopt for any other line.
std::optional<std::string_view> sectionName(std::string_view line) {
    const std::string_view t = trimmed(line);
    if (t.empty() || t.front() != '[')
        return std::nullopt;
    const auto close = t.find(']');
    // A header without ']' takes the rest of the line as its name, so "[abc" names "abc". Text
    // after ']' is ignored, so "[ab]x" names "ab".
    return trimmed(t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
}

bool isComment(std::string_view line) {
    const std::string_view t = trimmed(line);
    return !t.empty() && t.front() == ';';
}

// A value written between matching quotes reads without them, as the Windows reader does.
std::string_view unquoted(std::string_view v) {
    // Both ends must hold the same kind of quote; "'a" or a value that opens with one kind and
    // closes with the other stays as written.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

} // namespace

IniText::IniText(std::string_view text) {
    // Empty text counts as ending with a line break.
    m_endsWithLineEnd = text.empty() || text.back() == '\n';
    std::size_t start = 0;
    // A trailing '\n' adds no empty final line, because the loop stops at the end of the text. For
    // example, "a\nb\n" gives lines "a" and "b" with the flag set, and the flag puts the break
    // back on output.
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
            // A single CRLF line anywhere makes CRLF the ending for every line written back.
            m_lineEnd = "\r\n";
        }
        m_lines.emplace_back(line);
        start = end + 1;
    }
}

std::optional<IniText::Span> IniText::findSection(std::string_view section) const {
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const auto name = sectionName(m_lines[i]);
        if (!name || !sameName(*name, trimmed(section)))
            continue;
        Span span{i, i};
        // The span reaches up to the next header, but lastEntry stays on the last non-blank line.
        // A section with no entries has lastEntry equal to header.
        for (std::size_t j = i + 1; j < m_lines.size() && !sectionName(m_lines[j]); ++j) {
            if (!trimmed(m_lines[j]).empty())
                span.lastEntry = j;
        }
        return span;
    }
    return std::nullopt;
}

std::optional<std::size_t> IniText::findKey(const Span& span, std::string_view key) const {
    // A line counts as a key only if it holds '=' and is not a ';' comment; the first whose
    // trimmed text before '=' matches wins.
    for (std::size_t i = span.header + 1; i <= span.lastEntry; ++i) {
        const std::string& line = m_lines[i];
        const auto eq = line.find('=');
        if (eq != std::string::npos && !isComment(line) && sameName(trimmed(std::string_view(line).substr(0, eq)), key))
            return i;
    }
    return std::nullopt;
}

std::optional<std::string> IniText::find(std::string_view section, std::string_view key) const {
    const auto span = findSection(section);
    if (!span)
        return std::nullopt;
    const auto line = findKey(*span, trimmed(key));
    if (!line)
        return std::nullopt;
    const std::string_view text = m_lines[*line];
    // The value is everything after the first '=', trimmed and then unquoted.
    return std::string(unquoted(trimmed(text.substr(text.find('=') + 1))));
}

void IniText::set(std::string_view section, std::string_view key, std::string_view value) {
    // Only the key is trimmed; the value is written exactly as given.
    std::string entry = std::string(trimmed(key)) + "=" + std::string(value);
    const auto span = findSection(section);
    if (!span) {
        // A blank line is added to separate a new section from non-blank text before it.
        if (!m_lines.empty() && !trimmed(m_lines.back()).empty())
            m_lines.emplace_back();
        // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "[" + std::string&& in Release.
        std::string header(1, '[');
        header.append(trimmed(section)).push_back(']');
        m_lines.push_back(std::move(header));
        m_lines.push_back(std::move(entry));
        m_endsWithLineEnd = true;
        return;
    }
    if (const auto line = findKey(*span, trimmed(key))) {
        m_lines[*line] = std::move(entry);
        return;
    }
    // A new key goes right after the section's last non-blank line, ahead of any blank lines
    // before the next header.
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(span->lastEntry + 1), std::move(entry));
    // If the inserted line is now the last line of the file, the output must end with a line break
    // after it.
    if (span->lastEntry + 2 == m_lines.size())
        m_endsWithLineEnd = true;
}

std::string IniText::text() const {
    std::string out;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        out += m_lines[i];
        // Every line but the last gets the line ending; the last gets it only when the flag says
        // so.
        if (i + 1 < m_lines.size() || m_endsWithLineEnd)
            out += m_lineEnd;
    }
    return out;
}

} // namespace merovin
