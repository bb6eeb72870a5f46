#pragma once

#include <string>
#include <string_view>

namespace merovin {

// A JSON string literal, quotes included. Bytes that are not valid UTF-8 become \udcXX
// (surrogate escapes), so any native path survives the round trip.
std::string jsonString(std::string_view bytes);
// The same literal appended to out, without a string of its own.
void appendJsonString(std::string& out, std::string_view bytes);
// The most room the literal of size bytes takes: each byte escaped in six, and the quotes.
constexpr std::size_t jsonStringRoom(std::size_t size) {
    return 6 * size + 2;
}
// The literal written at out, which has jsonStringRoom(bytes.size()) bytes of room; returns its end.
char* writeJsonString(char* out, std::string_view bytes);

// UTF-8 text made safe for a terminal: control characters and direction overrides are shown
// as visible escapes (\n, \x1b, \u202e) instead of being sent.
std::string terminalText(std::string_view utf8);

// One RFC 4180 field: quoted when it holds a comma, a quote or a line break.
std::string csvField(std::string_view text);
// The same field appended to out.
void appendCsvField(std::string& out, std::string_view text);

} // namespace merovin
