/*
 * Implements profile reads and writes over IniText. Each read either parses the file again through
 * readRegularFile under the size cap, or answers from the immutable Reading that snapshot()
 * captured. Copies of a snapshot share that one Reading through shared_ptr. A write always rereads
 * the file, applies every queued change to the parsed text and hands the result to replaceFile.
 */
#include "platform/settings/PrivateProfile.h"

#include "fileops/FileSystem.h"
#include "platform/fs/ReadRegularFile.h"
#include "platform/settings/IniText.h"
#include "platform/settings/SettingsLocation.h"

#include <filesystem>
#include <limits>
#include <optional>

namespace merovin {

namespace {

// The file system used by profiles built from a path alone; as a namespace-scope object it lasts
// for the whole program.
PosixFileSystem realFileSystem;

} // namespace

// One reading of the file: why it could not be read, or its parsed text.
struct PrivateProfile::Reading {
    int error = 0;
    IniText ini;
};

PrivateProfile PrivateProfile::snapshot() const {
    std::string bytes;
    const int error = readRegularFile(m_path, ProfileSizeCap, bytes);
    // The copy keeps the path and file system; only its Reading is new. A failed read stores the
    // error with empty text.
    PrivateProfile copy = *this;
    copy.m_snapshot = std::make_shared<const Reading>(Reading{error, IniText(error == 0 ? bytes : std::string())});
    return copy;
}

std::optional<std::string> PrivateProfile::lookUp(std::string_view section, std::string_view key) const {
    if (m_snapshot)
        return m_snapshot->error == 0 ? m_snapshot->ini.find(section, key) : std::nullopt;
    std::string bytes;
    if (readRegularFile(m_path, ProfileSizeCap, bytes) != 0)
        return std::nullopt;
    return IniText(bytes).find(section, key);
}

bool ProfileChanges::set(std::string_view section, std::string_view key, std::string_view value) {
    // A CR or LF would split the value over several lines, so such a value is refused and nothing
    // is queued.
    if (value.find_first_of("\r\n") != std::string_view::npos)
        return false;
    m_entries.push_back({std::string(section), std::string(key), std::string(value)});
    return true;
}

std::int32_t leadingNumber(std::string_view text) {
    constexpr std::int64_t max = std::numeric_limits<std::int32_t>::max();
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            break;
        // Clamping at each step keeps the sum from overflowing. "99999999999" gives 2147483647,
        // "12ab" gives 12, and "-5" gives 0.
        value = std::min(max, value * 10 + (c - '0'));
    }
    return static_cast<std::int32_t>(value);
}

PrivateProfile::PrivateProfile(std::string path) : m_path(std::move(path)), m_fs(&realFileSystem) {}

int PrivateProfile::readError() const {
    std::string bytes;
    const int error = m_snapshot ? m_snapshot->error : readRegularFile(m_path, ProfileSizeCap, bytes);
    // A missing file is not an error; it simply has no keys yet.
    return error == ENOENT ? 0 : error;
}

std::string PrivateProfile::readText(std::string_view section, std::string_view key, std::string_view defaultText,
                                     std::size_t room) const {
    const auto value = lookUp(section, key);
    std::string text = value ? *value : std::string(defaultText);
    // Works like a C buffer of room bytes with one kept for the terminator. With room 4, "abcdef"
    // becomes "abc".
    text.resize(std::min(text.size(), room == 0 ? 0 : room - 1));
    return text;
}

std::int32_t PrivateProfile::readInt(std::string_view section, std::string_view key, std::int32_t defaultValue) const {
    const auto value = lookUp(section, key);
    return value ? leadingNumber(*value) : defaultValue;
}

ReplaceResult PrivateProfile::write(const ProfileChanges& changes) const {
    std::string bytes;
    const int readError = readRegularFile(m_path, ProfileSizeCap, bytes);
    // A file that exists but cannot be read is left alone, so its other lines are not lost. ENOENT
    // starts from empty text.
    if (readError != 0 && readError != ENOENT)
        return {readError, m_path};
    IniText ini(bytes);
    for (const ProfileChanges::Entry& entry : changes.entries())
        ini.set(entry.section, entry.key, entry.value);
    std::error_code ignored;
    // The parent folder is created so that a first save into a new folder can be written; errors
    // here are ignored.
    std::filesystem::create_directories(std::filesystem::path(m_path).parent_path(), ignored);
    return replaceFile(*m_fs, m_path, ini.text(), {false, SettingsFileName});
}

bool PrivateProfile::writeText(std::string_view section, std::string_view key, std::string_view value) const {
    ProfileChanges changes;
    // set() runs first, so a value with a line break returns false without the file being read or
    // written.
    return changes.set(section, key, value) && write(changes).error == 0;
}

} // namespace merovin
