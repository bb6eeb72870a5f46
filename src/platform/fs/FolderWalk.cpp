#include "platform/fs/FolderWalk.h"

#include "platform/fs/FileExists.h"
#include "platform/fs/NameOrder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <memory>
#include <set>
#include <string_view>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace merovin {

namespace {

struct FileEntry {
    std::uint64_t orderKey = 0;     // nameOrderKey(name)
    std::uint64_t restOrderKey = 0; // nameOrderRestKey(name)
    std::size_t nameAt = 0;         // where the name starts in FolderFiles::names
    std::size_t nameSize = 0;
    bool listedRegular = false;
};

// The MIDI files of the folder being walked, refilled for folder after folder: their names share one
// string, so a listing allocates nothing once a folder as large has been seen, and sorting moves
// small entries, not strings.
struct FolderFiles {
    std::vector<FileEntry> entries;
    std::string names;

    std::string_view nameOf(const FileEntry& entry) const {
        return std::string_view(names).substr(entry.nameAt, entry.nameSize);
    }
    void clear() {
        entries.clear();
        names.clear();
    }
};

using FolderId = std::pair<dev_t, ino_t>;

// Links and unknown types are resolved with stat: a link to a folder counts as a folder, a
// dangling link as a file.
void sortEntry(const std::string& folder, const dirent& entry, MidiNames names, FolderFiles& files,
               std::vector<std::string>& folders) {
    const std::string_view name = entry.d_name;
    if (name == "." || name == "..") {
        return;
    }
    const bool needsStat = entry.d_type == DT_LNK || entry.d_type == DT_UNKNOWN;
    const bool folderEntry = entry.d_type == DT_DIR || (needsStat && FolderExists(folder + entry.d_name));
    if (folderEntry) {
        folders.emplace_back(name);
    } else if (hasMidiExtension(name, names)) {
        files.entries.push_back(
            {nameOrderKey(name), nameOrderRestKey(name), files.names.size(), name.size(), entry.d_type == DT_REG});
        files.names += name;
    }
}

// Four bytes as one number, in the order they lie in memory.
constexpr std::uint32_t word(const char (&text)[5]) {
    return std::bit_cast<std::uint32_t>(std::array<char, 4>{text[0], text[1], text[2], text[3]});
}

// The last four bytes of name (at least four long), with the bit that tells a small ASCII letter
// from its capital set in each byte but the first. Compared with a small-letter word, only the
// letter itself and its capital give the same byte, so the comparison ignores case exactly.
std::uint32_t lastFourSmall(std::string_view name) {
    std::uint32_t last = 0;
    std::memcpy(&last, name.data() + name.size() - 4, 4);
    return last | word("\0   ");
}

std::string withOneTrailingSeparator(std::string folder) {
    if (folder.empty()) {
        return folder;
    }
    const auto last = folder.find_last_not_of('/');
    folder.erase(last == std::string::npos ? 0 : last + 1);
    folder += '/';
    return folder;
}

class Walk {
public:
    explicit Walk(const FolderWalkHooks& hooks) : m_hooks(hooks) {}

    // Returns false when keepGoing ended the walk.
    bool walk(const std::string& folder) {
        std::vector<std::string> folders;
        if (!readFolder(folder, folders)) {
            m_dir.reset();
            return true;
        }
        if (m_hooks.enterFolder) {
            m_hooks.enterFolder(folder);
        }
        if (m_hooks.folderAhead) {
            announceNext(folder, folders);
        }
        if (!walkFiles(folder)) {
            return false;
        }
        if (!m_hooks.descend()) {
            return true;
        }
        m_pending.push_back({&folder, &folders, 0});
        bool going = true;
        for (const auto& name : folders) {
            ++m_pending.back().next;
            if (!m_hooks.keepGoing() || !walk(folder + name + '/')) {
                going = false;
                break;
            }
        }
        m_pending.pop_back();
        return going;
    }

private:
    // Sub-folders still to walk of a folder whose sub-folders are being walked.
    struct Pending {
        const std::string* folder;
        const std::vector<std::string>* names;
        std::size_t next; // the one after the sub-folder being walked
    };

    // Depth first, the next folder is the first sub-folder, else the nearest sub-folder still
    // pending on the way back up.
    void announceNext(const std::string& folder, const std::vector<std::string>& folders) {
        if (!folders.empty()) {
            m_hooks.folderAhead(folder + folders.front() + '/');
            return;
        }
        for (auto pending = m_pending.rbegin(); pending != m_pending.rend(); ++pending) {
            if (pending->next < pending->names->size()) {
                m_hooks.folderAhead(*pending->folder + (*pending->names)[pending->next] + '/');
                return;
            }
        }
    }

    // The folder stays open while its files are handed out (folderOpen), and is closed before its
    // sub-folders are walked, so a deep tree holds one folder open at a time.
    bool walkFiles(const std::string& folder) {
        if (m_hooks.folderOpen) {
            m_hooks.folderOpen(::dirfd(m_dir.get()));
        }
        // One path string for all the folder's files: its room is reused, not allocated per file.
        std::string path = folder;
        bool going = true;
        for (const auto& file : m_files.entries) {
            if (!m_hooks.keepGoing()) {
                going = false;
                break;
            }
            path.resize(folder.size());
            path += m_files.nameOf(file);
            m_hooks.onFile(path, file.listedRegular);
        }
        if (m_hooks.folderOpen) {
            m_hooks.folderOpen(-1);
        }
        m_dir.reset();
        return going;
    }

    // False when the folder cannot be read (reported) or was already entered (skipped quietly).
    // On success the folder is left open in m_dir and its files are in m_files.
    bool readFolder(const std::string& folder, std::vector<std::string>& folders) {
        m_files.clear();
        m_dir.reset(::opendir(folder.c_str()));
        if (!m_dir) {
            m_hooks.onError(folder, errno);
            return false;
        }
        struct stat info {};
        if (::fstat(::dirfd(m_dir.get()), &info) != 0) {
            m_hooks.onError(folder, errno);
            return false;
        }
        if (!m_entered.insert({info.st_dev, info.st_ino}).second) {
            return false;
        }
        for (;;) {
            errno = 0; // sortEntry's stat may leave an error of its own behind
            const dirent* entry = ::readdir(m_dir.get());
            if (entry == nullptr) {
                break;
            }
            sortEntry(folder, *entry, m_hooks.names, m_files, folders);
        }
        if (errno != 0) {
            m_hooks.onError(folder, errno);
            return false;
        }
        std::sort(m_files.entries.begin(), m_files.entries.end(), [this](const FileEntry& a, const FileEntry& b) {
            if (a.orderKey != b.orderKey) {
                return a.orderKey < b.orderKey;
            }
            return a.restOrderKey != b.restOrderKey ? a.restOrderKey < b.restOrderKey
                                                    : nameOrderLess(m_files.nameOf(a), m_files.nameOf(b));
        });
        std::sort(folders.begin(), folders.end(), nameOrderLess);
        return true;
    }

    const FolderWalkHooks& m_hooks;
    std::set<FolderId> m_entered;
    std::vector<Pending> m_pending;
    FolderFiles m_files; // of the folder last read
    std::unique_ptr<DIR, int (*)(DIR*)> m_dir{nullptr, ::closedir};
};

} // namespace

// Every name of a folder is asked about: its last bytes are compared as one number with each
// extension.
bool hasMidiExtension(std::string_view name, MidiNames names) {
    if (name.size() < 4) {
        return false;
    }
    const auto last = lastFourSmall(name);
    if (last == word(".mid") || last == word(".rmi")) {
        return true;
    }
    return names == MidiNames::All && (last == word(".kar") || (name.size() >= 5 && name[name.size() - 5] == '.' &&
                                                                (last | word(" \0\0\0")) == word("midi")));
}

bool hasKaraokeExtension(std::string_view name) {
    return name.size() >= 4 && lastFourSmall(name) == word(".kar");
}

void walkMidiFolder(const std::string& folder, const FolderWalkHooks& hooks) {
    Walk(hooks).walk(withOneTrailingSeparator(folder));
}

} // namespace merovin
