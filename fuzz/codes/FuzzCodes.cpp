#include "codes/CodeMatcher.h"
#include "codes/CodePatternParser.h"
#include "codes/CustomCode.h"

#include <cstdlib>
#include <string_view>

// The first line is a user's pattern or a settings value; the rest is a file to search. A
// pattern that parses must print and parse back to itself, and must match where it was found.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::size_t newline = input.find('\n');
    std::string_view text = input.substr(0, newline);
    std::string_view rest = newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
    std::span<const std::uint8_t> file(reinterpret_cast<const std::uint8_t*>(rest.data()), rest.size());

    merovin::parseCodeSetting(text);
    merovin::ParsedCodePattern parsed = merovin::parseCodePattern(text);
    if (!parsed.signature)
        return parsed.error.empty() ? (std::abort(), 0) : 0;
    merovin::ParsedCodePattern again = merovin::parseCodePattern(merovin::formatCodePattern(*parsed.signature));
    if (again.signature != parsed.signature)
        std::abort();
    std::vector<merovin::CodeSignature> signatures = {*parsed.signature};
    bool found = merovin::findCodes(signatures, file)[0];
    bool anywhere = false;
    for (std::size_t pos = 0; pos < file.size() && !anywhere; ++pos)
        anywhere = merovin::codeMatchesAt(*parsed.signature, file, pos);
    if (found != anywhere)
        std::abort();
    return 0;
}
