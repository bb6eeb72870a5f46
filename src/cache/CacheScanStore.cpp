#include "cache/CacheScanStore.h"

#include "cache/CodesFingerprint.h"
#include "platform/fs/StampLookup.h"
#include "scan/ScanRecordBytes.h"

#include <atomic>
#include <filesystem>
#include <utility>

namespace merovin {

namespace {

// Released folders kept for their room: a walk holds few folders at once, and a spare of a large
// folder is a large room.
constexpr std::size_t MaxSpareFolders = 2;

} // namespace

// One folder's entries as they were looked up. Any thread matches against them; which entries a
// match met is marked in flags read once every thread is done with the folder.
class CacheScanStore::Folder : public StoredFolder {
public:
    explicit Folder(const ScanContext& context) : m_context(context) {}

    bool match(std::string_view name, const FileStamp& stamp, ScanRecord& record) const override;
    // Every entry unmet, for a folder just looked up.
    void forgetMet();
    // Drops the entries no match met whose files are gone; entries of files the walk does not list
    // (added by name) are not met either, and stay.
    void prune(ScanCache& cache) const;

    std::string path;
    FolderEntries entries;

private:
    const ScanContext& m_context;
    std::unique_ptr<std::atomic<bool>[]> m_met; // by index into entries
    std::size_t m_metRoom = 0;
};

bool CacheScanStore::Folder::match(std::string_view name, const FileStamp& stamp, ScanRecord& record) const {
    // A scanner takes files in runs of walk order, which is nearly the order entries are kept in:
    // each thread looks first at the entry after the one it found last in the same folder.
    thread_local const Folder* hintFolder = nullptr;
    thread_local std::size_t next = 0;
    if (hintFolder != this) {
        hintFolder = this;
        next = 0;
    }
    const StoredScan* entry = entries.find(name, next);
    if (entry == nullptr) {
        return false;
    }
    m_met[static_cast<std::size_t>(entry - entries.all().data())].store(true, std::memory_order_relaxed);
    // Decoded straight into the caller's record, whose strings keep their room: trading places with
    // a record of the thread's own would cost more than the decoding.
    return isTrusted(*entry, stamp, m_context) && decodeScanRecord(entry->record, record);
}

void CacheScanStore::Folder::forgetMet() {
    const std::size_t count = entries.all().size();
    if (m_metRoom < count) {
        m_met = std::make_unique<std::atomic<bool>[]>(count);
        m_metRoom = count;
    }
    for (std::size_t i = 0; i < count; ++i) {
        m_met[i].store(false, std::memory_order_relaxed);
    }
}

void CacheScanStore::Folder::prune(ScanCache& cache) const {
    const auto all = entries.all();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (m_met[i].load(std::memory_order_relaxed)) {
            continue;
        }
        const std::string file = path + all[i].name;
        if (pathGone(file)) {
            cache.forget(file);
        }
    }
}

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
    m_cache.flush();
}

// Entries are kept under absolute paths, as CachedScanner keeps them.
std::string CacheScanStore::keyOf(std::string_view path) const {
    if (!path.empty() && path.front() == '/') {
        return std::string(path);
    }
    return m_workingFolder + '/' + std::string(path);
}

std::shared_ptr<const StoredFolder> CacheScanStore::lookupFolder(const std::string& folder) {
    std::unique_ptr<Folder> looked = spareFolder();
    looked->path = keyOf(folder);
    {
        std::lock_guard lock(m_mutex);
        m_lookups.emplace_back(looked->path, m_cache.now());
    }
    if (!takeAhead(looked->path, looked->entries)) {
        m_cache.lookupFolder(looked->path, looked->entries);
    }
    if (looked->entries.all().empty()) {
        std::lock_guard lock(m_spareMutex);
        m_spare.push_back(std::move(looked));
        return nullptr;
    }
    looked->forgetMet();
    return std::shared_ptr<const StoredFolder>(looked.release(), [this](Folder* done) { release(done); });
}

std::unique_ptr<CacheScanStore::Folder> CacheScanStore::spareFolder() {
    std::lock_guard lock(m_spareMutex);
    if (m_spare.empty()) {
        return std::make_unique<Folder>(m_context);
    }
    auto spare = std::move(m_spare.back());
    m_spare.pop_back();
    return spare;
}

void CacheScanStore::release(Folder* folder) {
    std::unique_ptr<Folder> released(folder);
    released->prune(m_cache);
    std::lock_guard lock(m_spareMutex);
    if (m_spare.size() < MaxSpareFolders) {
        m_spare.push_back(std::move(released));
    }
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

bool CacheScanStore::takeAhead(const std::string& key, FolderEntries& entries) {
    std::unique_lock lock(m_aheadMutex);
    if (!m_aheadAsked || m_aheadKey != key) {
        return false;
    }
    m_aheadChanged.wait(lock, [this] { return m_aheadDone; });
    std::swap(entries, m_ahead);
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

} // namespace merovin
