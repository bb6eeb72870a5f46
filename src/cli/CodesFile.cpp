#include "cli/CodesFile.h"

#include "codes/CodeProfile.h"
#include "codes/CustomCode.h"
#include "list/ListColumns.h"
#include "platform/settings/AtomicFile.h"
#include "platform/settings/PrivateProfile.h"

#include <algorithm>
#include <filesystem>

namespace merovin {

namespace {

CodesFile failure(std::string error) {
    return {{}, std::move(error)};
}

std::string readCount(const CodeSettingReader& read, std::size_t& count) {
    const std::string text = read(CodeCountKey);
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
        std::string error = "\"";
        error += CodeCountKey;
        return error + "\" must be a number of codes, not '" + text + "'";
    }
    count = 0;
    for (const char c : text) {
        count = std::min(count * 10 + static_cast<std::size_t>(c - '0'), MaxCustomCodes + 1);
    }
    if (count > MaxCustomCodes) {
        return "more than " + std::to_string(MaxCustomCodes) + " codes";
    }
    return {};
}

// One code's value, checked as the program's dialog checks what the user types.
std::string readCode(const std::string& value, std::vector<std::string>& takenNames, std::vector<CustomCode>& codes) {
    const auto bar = value.find('|');
    if (bar == std::string::npos) {
        return value.empty() ? "missing" : "expected NAME|BYTES, not '" + value + "'";
    }
    CheckedCustomCode checked = checkCustomCode(value.substr(0, bar), value.substr(bar + 1), takenNames);
    if (!checked.code) {
        return checked.error;
    }
    takenNames.push_back(checked.code->name);
    codes.push_back(std::move(*checked.code));
    return {};
}

} // namespace

CodesFile readCodesFile(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        return failure("a folder, not a settings file");
    }
    if (!readWholeFile(path)) {
        return failure("cannot read the file");
    }
    const PrivateProfile profile(path);
    if (profile.readInt(CodesSection, CodeCountKey, -1) < 0) {
        return failure("no section [" + std::string(CodesSection) + "] with a \"" + std::string(CodeCountKey) +
                       "\" key");
    }
    const CodeSettingReader read = profileCodeReader(profile);
    std::size_t count = 0;
    if (std::string error = readCount(read, count); !error.empty()) {
        return failure(std::move(error));
    }
    CodesFile file;
    std::vector<std::string> takenNames = builtInColumnNames();
    for (std::size_t n = 1; n <= count; ++n) {
        const std::string key = codeSettingKey(n);
        if (std::string error = readCode(read(key), takenNames, file.codes); !error.empty()) {
            return failure(key + ": " + error);
        }
    }
    return file;
}

} // namespace merovin
