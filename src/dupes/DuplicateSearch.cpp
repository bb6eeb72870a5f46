#include "dupes/DuplicateSearch.h"

#include "dupes/InOrderWork.h"
#include "platform/fs/ReadRegularFile.h"
#include "platform/fs/StampLookup.h"
#include "platform/smf/SongFileLimit.h"

#include <algorithm>
#include <filesystem>

namespace merovin {

namespace {

std::span<const std::uint8_t> asBytes(const std::string& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

void appendFingerprint(std::string& bytes, const MusicFingerprint& fingerprint) {
    for (const std::uint64_t half : {fingerprint.first, fingerprint.second}) {
        for (int shift = 0; shift < 64; shift += 8) {
            bytes += static_cast<char>((half >> shift) & 0xFF);
        }
    }
}

MusicFingerprint fingerprintAt(std::string_view bytes) {
    std::uint64_t halves[2] = {0, 0};
    for (std::size_t i = 0; i < 16; ++i) {
        halves[i / 8] |= std::uint64_t{static_cast<std::uint8_t>(bytes[i])} << (8 * (i % 8));
    }
    return {halves[0], halves[1]};
}

// The stored form of what is known of a file's music: nothing for a file without music; the
// opening alone when it is the whole song (16 bytes); the opening and a zero byte when the song goes
// on and its whole fingerprint is not made yet (17); the opening and the whole fingerprint (32).
std::string encodeMusic(const SongPrint& print) {
    std::string bytes;
    if (print.opening) {
        appendFingerprint(bytes, *print.opening);
        if (!print.music) {
            bytes += '\0';
        } else if (*print.music != *print.opening) {
            appendFingerprint(bytes, *print.music);
        }
    }
    return bytes;
}

// False for bytes of another form than encodeMusic's.
bool decodeMusic(std::string_view bytes, SongPrint& print) {
    switch (bytes.size()) {
    case 0:
        return true;
    case 16:
        print.opening = print.music = fingerprintAt(bytes);
        return true;
    case 17:
        print.opening = fingerprintAt(bytes);
        return bytes[16] == '\0';
    case 32:
        print.opening = fingerprintAt(bytes);
        print.music = fingerprintAt(bytes.substr(16));
        return true;
    default:
        return false;
    }
}

} // namespace

// A file above the size of any song is not read at all (EFBIG).
int DuplicateSearch::readSongFile(const std::string& path, std::string& bytes) {
    return readRegularFile(path, smf::MaxSongFileBytes, bytes);
}

DuplicateSearch::DuplicateSearch(ScanCache* cache, unsigned threads, ReadFile readFile)
    : m_cache(cache), m_threads(std::max(threads, 1U)), m_readFile(std::move(readFile)) {
    std::error_code error;
    m_workingFolder = std::filesystem::current_path(error).string();
}

DuplicateSearch::~DuplicateSearch() {
    if (m_cache != nullptr) {
        m_cache->flush();
    }
}

// Entries are kept under absolute paths, as the scans are.
std::string DuplicateSearch::keyOf(const std::string& path) const {
    if (!path.empty() && path.front() == '/') {
        return path;
    }
    return m_workingFolder + '/' + path;
}

DuplicateSearchResult DuplicateSearch::run(std::span<const std::string> paths, const Onward& onward,
                                           const Problem& problem) {
    DuplicateSearchResult result;
    const auto stop = [&result] {
        result.groups.clear();
        result.stopped = true;
        return result;
    };
    std::vector<Entry> entries(paths.size());
    const bool opened = runInOrder(
        m_threads, paths.size(), m_hands,
        [&](std::size_t i, Hands& hands) { entries[i] = fingerprintOpening(paths[i], hands); },
        [&](std::size_t i) {
            ++result.examined;
            if (entries[i].error != 0) {
                ++result.unreadable;
                if (problem) {
                    problem(i, entries[i].error);
                }
            } else if (!entries[i].print.opening) {
                ++result.withoutMusic;
            }
            return onward();
        });
    if (!opened) {
        return stop();
    }
    std::vector<SongPrint> prints;
    prints.reserve(entries.size());
    for (const Entry& entry : entries) {
        prints.push_back(entry.print);
    }
    std::vector<std::size_t> unknown;
    for (const std::size_t i : sharingAnOpening(prints)) {
        if (!prints[i].music) {
            unknown.push_back(i);
        }
    }
    if (!runInOrder(
            m_threads, unknown.size(), m_hands,
            [&](std::size_t i, Hands& hands) { fingerprintWhole(paths[unknown[i]], entries[unknown[i]], hands); },
            [&](std::size_t) { return onward(); })) {
        return stop();
    }
    for (const std::size_t i : unknown) {
        prints[i].music = entries[i].print.music;
    }
    result.groups = groupByMusic(prints);
    for (DuplicateGroup& group : result.groups) {
        for (const std::size_t member : needingDigest(group, prints)) {
            if (!prints[member].digest) {
                digest(paths[member], entries[member]);
                prints[member].digest = entries[member].print.digest;
                if (!onward()) {
                    return stop();
                }
            }
        }
        findIdentical(group, prints);
    }
    return result;
}

DuplicateSearch::Entry DuplicateSearch::fingerprintOpening(const std::string& path, Hands& hands) {
    Entry entry;
    // Taken before the stamp: the file may change while it is read, and the entry must not seem
    // younger than the content it holds.
    const std::int64_t readNs = m_cache != nullptr ? m_cache->now() : 0;
    entry.stamp = readFileStamp(path);
    if (m_cache != nullptr && entry.stamp && fromCache(keyOf(path), *entry.stamp, entry)) {
        return entry;
    }
    const int error = m_readFile(path, hands.bytes);
    if (error == EFBIG) {
        // Too large to be a song: no music, as a player would refuse it.
        entry.print.size = entry.stamp ? entry.stamp->size : 0;
    } else if (error != 0) {
        entry.error = error;
        return entry;
    } else {
        entry.print.size = static_cast<std::int64_t>(hands.bytes.size());
        if (const auto opening = hands.fingerprinter.opening(asBytes(hands.bytes))) {
            entry.print.opening = opening->fingerprint;
            if (opening->whole) {
                entry.print.music = opening->fingerprint;
            }
        }
    }
    keep(path, entry, readNs);
    return entry;
}

// The file is read again as for a digest, and left without a whole fingerprint if it changed.
void DuplicateSearch::fingerprintWhole(const std::string& path, Entry& entry, Hands& hands) {
    const std::int64_t readNs = m_cache != nullptr ? m_cache->now() : 0;
    if (!readUnchanged(path, entry, hands.bytes)) {
        return;
    }
    entry.print.music = hands.fingerprinter(asBytes(hands.bytes));
    keep(path, entry, readNs);
}

// A file changed since its fingerprint was made gets no digest: it may no longer hold that music.
void DuplicateSearch::digest(const std::string& path, Entry& entry) {
    const std::int64_t readNs = m_cache != nullptr ? m_cache->now() : 0;
    if (!readUnchanged(path, entry, m_hands.bytes)) {
        return;
    }
    entry.print.digest = contentDigest(asBytes(m_hands.bytes));
    keep(path, entry, readNs);
}

bool DuplicateSearch::readUnchanged(const std::string& path, const Entry& entry, std::string& bytes) const {
    return entry.stamp && readFileStamp(path) == entry.stamp && m_readFile(path, bytes) == 0 &&
           static_cast<std::int64_t>(bytes.size()) == entry.print.size;
}

bool DuplicateSearch::fromCache(const std::string& key, const FileStamp& stamp, Entry& entry) {
    const auto [folder, name] = splitPath(key);
    const FolderPrints* prints = nullptr;
    {
        // A folder's prints, once fetched, stay as they are while other threads fetch theirs.
        const std::lock_guard lock(m_foldersMutex);
        auto found = m_folders.find(folder);
        if (found == m_folders.end()) {
            found = m_folders.emplace(std::string(folder), m_cache->lookupPrints(std::string(folder))).first;
        }
        prints = &found->second;
    }
    const StoredPrint* stored = prints->find(name);
    if (stored == nullptr || !isTrustedPrint(*stored, stamp, MusicFingerprintVersion)) {
        return false;
    }
    SongPrint print;
    if (!decodeMusic(stored->music, print) ||
        (!stored->digest.empty() && stored->digest.size() != sizeof(ContentDigest))) {
        return false;
    }
    entry.print = print;
    entry.print.size = stamp.size;
    if (!stored->digest.empty()) {
        ContentDigest digest{};
        std::copy(stored->digest.begin(), stored->digest.end(), digest.begin());
        entry.print.digest = digest;
    }
    return true;
}

void DuplicateSearch::keep(const std::string& path, const Entry& entry, std::int64_t readNs) {
    if (m_cache == nullptr || !entry.stamp) {
        return;
    }
    StoredPrint stored{.name = {},
                       .stamp = *entry.stamp,
                       .storedNs = readNs,
                       .version = MusicFingerprintVersion,
                       .music = encodeMusic(entry.print),
                       .digest = {}};
    if (entry.print.digest) {
        stored.digest.assign(entry.print.digest->begin(), entry.print.digest->end());
    }
    m_cache->storePrint(keyOf(path), std::move(stored));
}

} // namespace merovin
