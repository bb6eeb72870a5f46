#include "cache/CacheScanStore.h"

#include "cache/CodesFingerprint.h"
#include "platform/fs/StampLookup.h"
#include "scan/ScanRecordBytes.h"

#include <filesystem>
#include <utility>

namespace merovin {

CacheScanStore::CacheScanStore(ScanCache& cache, std::span<const CustomCode> codes)
    : m_cache(cache), m_context{ScanRecordVersion, codesFingerprint(codes)} {
    std::error_code error;
    m_workingFolder = std::filesystem::current_path(error).string();
}

CacheScanStore::~CacheScanStore() {
    {
        std::lock_guard lock(m_aheadMutex);
        m_stopping = true;
    }
    m_aheadChanged.notify_all();
    if (m_aheadThread.joinable()) {
        m_aheadThread.join();
    }
    pruneFolder();
    m_cache.flush();
}

// Entries are kept under absolute paths, as CachedScanner keeps them.
std::string CacheScanStore::keyOf(std::string_view path) const {
    if (!path.empty() && path.front() == '/') {
        return std::string(path);
    }
    return m_workingFolder + '/' + std::string(path);
}

void CacheScanStore::lookupFolder(const std::string& folder) {
    pruneFolder();
    m_folder = keyOf(folder);
    {
        std::lock_guard lock(m_mutex);
        m_lookups.emplace_back(m_folder, m_cache.now());
    }
    if (!takeAhead(m_folder)) {
        m_cache.lookupFolder(m_folder, m_entries);
    }
    m_seen.assign(m_entries.all().size(), false);
    m_nextEntry = 0;
}

void CacheScanStore::expectFolder(const std::string& folder) {
    std::unique_lock lock(m_aheadMutex);
    // One fetch at a time: a hint that went unused finishes before the next one starts.
    m_aheadChanged.wait(lock, [this] { return !m_aheadAsked || m_aheadDone; });
    m_aheadKey = keyOf(folder);
    m_aheadAsked = true;
    m_aheadDone = false;
    if (!m_aheadThread.joinable()) {
        m_aheadThread = std::thread([this] { fetchAhead(); });
    }
    m_aheadChanged.notify_all();
}

bool CacheScanStore::takeAhead(const std::string& key) {
    std::unique_lock lock(m_aheadMutex);
    if (!m_aheadAsked || m_aheadKey != key) {
        return false;
    }
    m_aheadChanged.wait(lock, [this] { return m_aheadDone; });
    std::swap(m_entries, m_ahead);
    m_aheadAsked = false;
    m_aheadDone = false;
    return true;
}

void CacheScanStore::fetchAhead() {
    std::unique_lock lock(m_aheadMutex);
    for (;;) {
        m_aheadChanged.wait(lock, [this] { return m_stopping || (m_aheadAsked && !m_aheadDone); });
        if (m_stopping) {
            return;
        }
        const std::string key = m_aheadKey;
        lock.unlock();
        m_cache.lookupFolder(key, m_ahead);
        lock.lock();
        m_aheadDone = true;
        m_aheadChanged.notify_all();
    }
}

bool CacheScanStore::match(std::string_view name, const FileStamp& stamp, ScanRecord& record) {
    const StoredScan* entry = m_entries.find(name, m_nextEntry);
    if (entry == nullptr) {
        return false;
    }
    m_seen[static_cast<std::size_t>(entry - m_entries.all().data())] = true;
    // Decoded into the walker's own record: one that fails to decode must leave the caller's as it
    // was. The two then trade places, so both keep the room of their strings for the next file.
    if (!isTrusted(*entry, stamp, m_context) || !decodeScanRecord(entry->record, m_decoded)) {
        return false;
    }
    m_decoded.Path.swap(record.Path);
    std::swap(m_decoded, record);
    return true;
}

void CacheScanStore::store(const ScanRecord& record, const FileStamp& stamp) {
    const std::string key = keyOf(record.Path);
    m_cache.store(key, stamp, lookedUpAt(splitPath(key).first), record, m_context.codes);
}

// The time the folder of a record being stored was looked up: lookups and stores both come in
// walk order, so folders ahead of it are done with.
std::int64_t CacheScanStore::lookedUpAt(std::string_view folder) {
    std::lock_guard lock(m_mutex);
    while (m_lookups.size() > 1 && m_lookups.front().first != folder) {
        m_lookups.pop_front();
    }
    // Without a look-up on record (never in walk order), the earliest time known is the safe one.
    return m_lookups.empty() ? m_cache.now() : m_lookups.front().second;
}

// Entries the walk did not meet are of files gone, or of files it does not list (added by name):
// only the first are dropped.
void CacheScanStore::pruneFolder() {
    const auto entries = m_entries.all();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string path = m_folder + entries[i].name;
        if (!m_seen[i] && pathGone(path)) {
            m_cache.forget(path);
        }
    }
    m_entries.clear();
    m_seen.clear();
}

} // namespace merovin
