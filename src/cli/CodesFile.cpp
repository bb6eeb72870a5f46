/*
 * Reads a settings file of custom codes for a batch run and turns the first fault into an error
 * text for the user. readableProblem first checks that the path reads as a small regular file. The
 * profile must then hold the count key, and the count must be plain digits no greater than
 * MaxCustomCodes. Each numbered code must pass checkCustomCode against the built-in column names
 * and the codes accepted before it.
 */
#include "cli/CodesFile.h"

#include "codes/CodeProfile.h"
#include "codes/CustomCode.h"
#include "list/ListColumns.h"
#include "platform/fs/ReadRegularFile.h"
#include "platform/settings/PrivateProfile.h"

#include <algorithm>
#include <cstring>

namespace merovin {

namespace {

CodesFile failure(std::string error) {
    return {{}, std::move(error)};
}

std::string readCount(const CodeSettingReader& read, std::size_t& count) {
    const std::string text = read(CodeCountKey);
    // An empty value, a sign, a space or any other non-digit is refused here, so the loop below
    // sees digits only.
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
        std::string error = "\"";
        error += CodeCountKey;
        return error + "\" must be a number of codes, not '" + text + "'";
    }
    count = 0;
    for (const char c : text) {
        // Clamping at MaxCustomCodes + 1 keeps a long run of digits from overflowing while still
        // failing the check below.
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
    // An empty value is reported as missing; any other value without a bar is reported as
    // malformed.
    if (bar == std::string::npos) {
        return value.empty() ? "missing" : "expected NAME|BYTES, not '" + value + "'";
    }
    CheckedCustomCode checked = checkCustomCode(value.substr(0, bar), value.substr(bar + 1), takenNames);
    if (!checked.code) {
        return checked.error;
    }
    // Each accepted name joins takenNames, so later codes are checked against it too.
    takenNames.push_back(checked.code->name);
    codes.push_back(std::move(*checked.code));
    return {};
}

// A FIFO, a device or a huge file is refused before it is read, so the run neither waits for a
// writer nor fills its memory.
std::string readableProblem(const std::string& path) {
    std::string bytes;
    switch (const int error = readRegularFile(path, ProfileSizeCap, bytes)) {
    case 0:
        return {};
    case EISDIR:
        return "a folder, not a settings file";
    case NotARegularFile:
        return "not a regular file (a FIFO or a device), not a settings file";
    case EFBIG:
        // Shifting by 20 gives whole MiB, rounding down: a cap of 2097152 bytes reads as 2.
        return "larger than " + std::to_string(ProfileSizeCap >> 20) + " MiB, not a settings file";
    default:
        return std::string("cannot read the file: ") + std::strerror(error);
    }
}

} // namespace

CodesFile readCodesFile(const std::string& path) {
    if (std::string error = readableProblem(path); !error.empty()) {
        return failure(std::move(error));
    }
    const PrivateProfile profile(path);
    // The -1 default catches an absent section or key here; the count's text itself is checked
    // again by readCount.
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
    // Custom codes are checked against the names of the built-in columns from the start.
    std::vector<std::string> takenNames = builtInColumnNames();
    for (std::size_t n = 1; n <= count; ++n) {
        const std::string key = codeSettingKey(n);
        if (std::string error = readCode(read(key), takenNames, file.codes); !error.empty()) {
            // The key leads the message, as in code3: missing for an absent third code.
            return failure(key + ": " + error);
        }
    }
    return file;
}

} // namespace merovin
