#include "dupes/DuplicateSearch.h"

#include "platform/fs/ReadRegularFile.h"
#include "platform/fs/StampLookup.h"
#include "platform/smf/SongFileLimit.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>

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

// The fingerprint pass: each thread takes the next file in turn; the calling thread, one of them,
// tells of each file in the order of paths once it and every file before it are done.
class DuplicateSearch::Pass {
public:
    Pass(DuplicateSearch& search, std::span<const std::string> paths, std::vector<Entry>& entries)
        : m_search(search), m_paths(paths), m_entries(entries), m_done(paths.size()) {}

    // False when onward stopped it.
    bool run(DuplicateSearchResult& result, const Onward& onward, const Problem& problem) {
        std::vector<Hands> hands(m_search.m_threads - 1);
        std::vector<std::thread> helpers;
        for (Hands& own : hands) {
            helpers.emplace_back([this, &own] {
                while (work(own)) {
                }
            });
        }
        bool going = true;
        while (going && work(m_search.m_hands)) {
            going = tell(result, onward, problem);
        }
        // A stop lets every helper end with the file it holds.
        m_stop.store(!going, std::memory_order_relaxed);
        for (std::thread& helper : helpers) {
            helper.join();
        }
        return going && tell(result, onward, problem);
    }

private:
    bool work(Hands& hands) {
        if (m_stop.load(std::memory_order_relaxed)) {
            return false;
        }
        const std::size_t index = m_next.fetch_add(1, std::memory_order_relaxed);
        if (index >= m_paths.size()) {
            return false;
        }
        m_entries[index] = m_search.fingerprint(m_paths[index], hands);
        m_done[index].store(true, std::memory_order_release);
        return true;
    }

    bool tell(DuplicateSearchResult& result, const Onward& onward, const Problem& problem) {
        while (m_told < m_paths.size() && m_done[m_told].load(std::memory_order_acquire)) {
            const Entry& entry = m_entries[m_told];
            ++result.examined;
            if (entry.error != 0) {
                ++result.unreadable;
                if (problem) {
                    problem(m_told, entry.error);
                }
            } else if (!entry.print.music) {
                ++result.withoutMusic;
            }
            ++m_told;
            if (!onward()) {
                return false;
            }
        }
        return true;
    }

    DuplicateSearch& m_search;
    std::span<const std::string> m_paths;
    std::vector<Entry>& m_entries;
    std::vector<std::atomic<bool>> m_done;
    std::atomic<std::size_t> m_next = 0;
    std::atomic<bool> m_stop = false;
    std::size_t m_told = 0;
};

DuplicateSearchResult DuplicateSearch::run(std::span<const std::string> paths, const Onward& onward,
                                           const Problem& problem) {
    DuplicateSearchResult result;
    std::vector<Entry> entries(paths.size());
    if (!Pass(*this, paths, entries).run(result, onward, problem)) {
        result.stopped = true;
        return result;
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

DuplicateSearch::Entry DuplicateSearch::fingerprint(const std::string& path, Hands& hands) {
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
        entry.print.music = hands.fingerprinter(asBytes(hands.bytes));
    }
    keep(path, entry, readNs);
    return entry;
}

// A file changed since its fingerprint was made gets no digest: it may no longer hold that music.
void DuplicateSearch::digest(const std::string& path, Entry& entry) {
    const std::int64_t readNs = m_cache != nullptr ? m_cache->now() : 0;
    std::string& bytes = m_hands.bytes;
    if (!entry.stamp || readFileStamp(path) != entry.stamp || m_readFile(path, bytes) != 0 ||
        static_cast<std::int64_t>(bytes.size()) != entry.print.size) {
        return;
    }
    entry.print.digest = contentDigest(asBytes(bytes));
    keep(path, entry, readNs);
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
