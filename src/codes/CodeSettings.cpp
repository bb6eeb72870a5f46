/*
 * Reads and writes the custom codes as numbered keys through reader and writer functions the
 * caller supplies. The stored count limits how many keys are read, and on writing it tells which
 * old keys to empty.
 */
#include "codes/CodeSettings.h"

#include "codes/CustomCode.h"

#include <algorithm>

namespace merovin {
namespace {

std::size_t storedCount(const CodeSettingReader& read) {
    std::string text = read(CodeCountKey);
    std::size_t count = 0;
    for (char c : text) {
        // Takes leading decimal digits only and stops once count passes MaxCustomCodes, so long
        // digit runs cannot overflow. For example, "999" reads 99, then stops and is clamped to
        // 64. Empty or non-digit text gives 0.
        if (c < '0' || c > '9' || count > MaxCustomCodes)
            break;
        count = count * 10 + static_cast<std::size_t>(c - '0');
    }
    return std::min(count, MaxCustomCodes);
}

std::vector<std::string> namesOf(const std::vector<CustomCode>& codes) {
    std::vector<std::string> names;
    for (const CustomCode& code : codes)
        names.push_back(code.name);
    return names;
}

} // namespace

std::string codeSettingKey(std::size_t number) {
    return "code" + std::to_string(number);
}

std::vector<CustomCode> readCustomCodes(const CodeSettingReader& read) {
    std::vector<CustomCode> codes;
    std::size_t count = storedCount(read);
    for (std::size_t n = 1; n <= count; ++n) {
        std::optional<CustomCode> code = parseCodeSetting(read(codeSettingKey(n)));
        // Names are checked against the codes kept so far, so of two names equal apart from ASCII
        // case only the first survives. A damaged value is skipped without shifting the keys that
        // follow it.
        if (code && codeNameError(code->name, namesOf(codes)).empty())
            codes.push_back(std::move(*code));
    }
    return codes;
}

bool writeCustomCodes(const std::vector<CustomCode>& codes, const CodeSettingReader& read,
                      const CodeSettingWriter& write) {
    // The old count is read before the new one is written, so keys beyond the new list can still
    // be found and emptied.
    std::size_t previous = storedCount(read);
    bool ok = write(CodeCountKey, std::to_string(codes.size()));
    for (std::size_t n = 1; n <= codes.size(); ++n)
        ok = write(codeSettingKey(n), formatCodeSetting(codes[n - 1])) && ok;
    for (std::size_t n = codes.size() + 1; n <= previous; ++n)
        ok = write(codeSettingKey(n), "") && ok;
    return ok;
}

} // namespace merovin
