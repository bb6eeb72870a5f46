#pragma once

#include <string>
#include <string_view>

namespace merovin {

// A JSON string literal, quotes included. Bytes that are not valid UTF-8 become \udcXX
// (surrogate escapes), so any native path survives the round trip.
std::string jsonString(std::string_view bytes);
// The same literal appended to out, without a string of its own.
void appendJsonString(std::string& out, std::string_view bytes);

// UTF-8 text made safe for a terminal: control characters and direction overrides are shown
// as visible escapes (\n, \x1b, \u202e) instead of being sent.
std::string terminalText(std::string_view utf8);

// One RFC 4180 field: quoted when it holds a comma, a quote or a line break.
std::string csvField(std::string_view text);
// The same field appended to out.
void appendCsvField(std::string& out, std::string_view text);

} // namespace merovin
