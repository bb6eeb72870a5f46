#include "dupes/DuplicateSearch.h"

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

std::string encodeMusic(const std::optional<MusicFingerprint>& music) {
    std::string bytes;
    if (music) {
        for (const std::uint64_t half : {music->first, music->second}) {
            for (int shift = 0; shift < 64; shift += 8) {
                bytes += static_cast<char>((half >> shift) & 0xFF);
            }
        }
    }
    return bytes;
}

// Empty bytes are a file without music; any other length than two halves is no fingerprint of ours.
std::optional<std::optional<MusicFingerprint>> decodeMusic(std::string_view bytes) {
    if (bytes.empty()) {
        return std::optional<MusicFingerprint>();
    }
    if (bytes.size() != 16) {
        return std::nullopt;
    }
    std::uint64_t halves[2] = {0, 0};
    for (std::size_t i = 0; i < 16; ++i) {
        halves[i / 8] |= std::uint64_t{static_cast<std::uint8_t>(bytes[i])} << (8 * (i % 8));
    }
    return std::optional<MusicFingerprint>(MusicFingerprint{halves[0], halves[1]});
}

} // namespace

// A file above the size of any song is not read at all (EFBIG).
int DuplicateSearch::readSongFile(const std::string& path, std::string& bytes) {
    return readRegularFile(path, smf::MaxSongFileBytes, bytes);
}

DuplicateSearch::DuplicateSearch(ScanCache* cache, ReadFile readFile)
    : m_cache(cache), m_readFile(std::move(readFile)) {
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
    std::vector<Entry> entries;
    entries.reserve(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        entries.push_back(fingerprint(paths[i]));
        ++result.examined;
        if (entries.back().error != 0) {
            ++result.unreadable;
            if (problem) {
                problem(i, entries.back().error);
            }
        } else if (!entries.back().print.music) {
            ++result.withoutMusic;
        }
        if (!onward()) {
            result.stopped = true;
            return result;
        }
    }
    std::vector<SongPrint> prints;
    prints.reserve(entries.size());
    for (const Entry& entry : entries) {
        prints.push_back(entry.print);
    }
    result.groups = groupByMusic(prints);
    for (DuplicateGroup& group : result.groups) {
        for (const std::size_t member : needingDigest(group, prints)) {
            if (!prints[member].digest) {
                digest(paths[member], entries[member]);
                prints[member].digest = entries[member].print.digest;
                if (!onward()) {
                    result.groups.clear();
                    result.stopped = true;
                    return result;
                }
            }
        }
        findIdentical(group, prints);
    }
    return result;
}

DuplicateSearch::Entry DuplicateSearch::fingerprint(const std::string& path) {
    Entry entry;
    // Taken before the stamp: the file may change while it is read, and the entry must not seem
    // younger than the content it holds.
    const std::int64_t readNs = m_cache != nullptr ? m_cache->now() : 0;
    entry.stamp = readFileStamp(path);
    if (m_cache != nullptr && entry.stamp && fromCache(keyOf(path), *entry.stamp, entry)) {
        return entry;
    }
    const int error = m_readFile(path, m_bytes);
    if (error == EFBIG) {
        // Too large to be a song: no music, as a player would refuse it.
        entry.print.size = entry.stamp ? entry.stamp->size : 0;
    } else if (error != 0) {
        entry.error = error;
        return entry;
    } else {
        entry.print.size = static_cast<std::int64_t>(m_bytes.size());
        entry.print.music = m_fingerprinter(asBytes(m_bytes));
    }
    keep(path, entry, readNs);
    return entry;
}

// A file changed since its fingerprint was made gets no digest: it may no longer hold that music.
void DuplicateSearch::digest(const std::string& path, Entry& entry) {
    const std::int64_t readNs = m_cache != nullptr ? m_cache->now() : 0;
    if (!entry.stamp || readFileStamp(path) != entry.stamp || m_readFile(path, m_bytes) != 0 ||
        static_cast<std::int64_t>(m_bytes.size()) != entry.print.size) {
        return;
    }
    entry.print.digest = contentDigest(asBytes(m_bytes));
    keep(path, entry, readNs);
}

bool DuplicateSearch::fromCache(const std::string& key, const FileStamp& stamp, Entry& entry) {
    const auto [folder, name] = splitPath(key);
    auto found = m_folders.find(folder);
    if (found == m_folders.end()) {
        found = m_folders.emplace(std::string(folder), m_cache->lookupPrints(std::string(folder))).first;
    }
    const StoredPrint* stored = found->second.find(name);
    if (stored == nullptr || !isTrustedPrint(*stored, stamp, MusicFingerprintVersion)) {
        return false;
    }
    const auto music = decodeMusic(stored->music);
    if (!music || (!stored->digest.empty() && stored->digest.size() != sizeof(ContentDigest))) {
        return false;
    }
    entry.print.music = *music;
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
                       .music = encodeMusic(entry.print.music),
                       .digest = {}};
    if (entry.print.digest) {
        stored.digest.assign(entry.print.digest->begin(), entry.print.digest->end());
    }
    m_cache->storePrint(keyOf(path), std::move(stored));
}

} // namespace merovin
