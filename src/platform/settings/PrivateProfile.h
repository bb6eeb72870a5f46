#pragma once

#include "fileops/ReplacingWriter.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace merovin {

class FileSystem;

// A settings or codes file is small; anything larger is not one of ours.
inline constexpr std::size_t ProfileSizeCap = 4 << 20;

// The keys one save writes, to go into the file together.
class ProfileChanges {
public:
    // False, and nothing kept, for a value that cannot be held on one line.
    bool set(std::string_view section, std::string_view key, std::string_view value);

    struct Entry {
        std::string section;
        std::string key;
        std::string value;
    };
    const std::vector<Entry>& entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};

// The three private-profile operations the program uses, over one INI file. Every call reads the
// file afresh, unless the object is a snapshot; only a regular file within ProfileSizeCap is read,
// and any other reads as absent.
class PrivateProfile {
public:
    explicit PrivateProfile(std::string path);
    PrivateProfile(std::string path, FileSystem& fs) : m_path(std::move(path)), m_fs(&fs) {}

    const std::string& path() const { return m_path; }

    // The same profile with the file read and parsed once, now: its readError, readText and readInt
    // answer from that reading, as the calls above would have while the file stays as it is, so a
    // window's load that asks for dozens of keys reads the file once. Writing still reads the file
    // afresh and keeps the snapshot as it was.
    PrivateProfile snapshot() const;

    // 0 when the file can be read or does not exist; else why it cannot (NotARegularFile for a
    // FIFO or device, EFBIG, EISDIR, EACCES...), for the user to hear of it.
    int readError() const;

    // The value, or defaultText when the key is absent, cut to room - 1 bytes (room 0 gives "").
    std::string readText(std::string_view section, std::string_view key, std::string_view defaultText,
                         std::size_t room) const;
    // The number the value's leading decimal digits make (0 when it starts with none), or
    // defaultValue when the key is absent.
    std::int32_t readInt(std::string_view section, std::string_view key, std::int32_t defaultValue) const;

    // Creates the file, the sections and keys as needed and keeps every other line, replacing the
    // file once for all the changes (replaceFile's rule; never in place), so a crash leaves all
    // the old keys or all the new ones. An existing file that cannot be read is not replaced,
    // as its other lines would be lost.
    ReplaceResult write(const ProfileChanges& changes) const;
    // One key on its own. False when the file cannot be written or the value cannot be held on
    // one line; the file is then unchanged.
    bool writeText(std::string_view section, std::string_view key, std::string_view value) const;

private:
    struct Reading;

    std::optional<std::string> lookUp(std::string_view section, std::string_view key) const;

    std::string m_path;
    FileSystem* m_fs;
    std::shared_ptr<const Reading> m_snapshot; // null: every read goes to the file
};

// The leading-digit rule of readInt, saturating at the largest 32-bit value.
std::int32_t leadingNumber(std::string_view text);

} // namespace merovin
