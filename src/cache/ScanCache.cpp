#include "cache/ScanCache.h"

#include "scan/ScanRecordBytes.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

namespace merovin {

namespace {

// Raised whenever the table changes shape; a file of another version is emptied and reshaped.
constexpr std::int64_t SchemaVersion = 1;

constexpr const char* CreateTable = "CREATE TABLE scans("
                                    "folder BLOB NOT NULL, name BLOB NOT NULL,"
                                    "device INTEGER NOT NULL, inode INTEGER NOT NULL, size INTEGER NOT NULL,"
                                    "modified_ns INTEGER NOT NULL, changed_ns INTEGER NOT NULL,"
                                    "stored_ns INTEGER NOT NULL, record_version INTEGER NOT NULL,"
                                    "codes INTEGER NOT NULL, record BLOB NOT NULL,"
                                    "PRIMARY KEY(folder, name)) WITHOUT ROWID";
constexpr const char* SelectFolder = "SELECT name, device, inode, size, modified_ns, changed_ns, stored_ns,"
                                     " record_version, codes, record FROM scans WHERE folder = ?1 ORDER BY name";
constexpr const char* InsertEntry = "INSERT OR REPLACE INTO scans VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)";
constexpr const char* DeleteEntry = "DELETE FROM scans WHERE folder = ?1 AND name = ?2";

// SQLite keeps 64-bit signed integers; unsigned values are stored by their bits.
std::int64_t asStored(std::uint64_t value) {
    return static_cast<std::int64_t>(value);
}

StoredScan entryFromRow(const SqliteStatement& row) {
    StoredScan entry;
    entry.name.assign(row.bytesAt(0));
    entry.stamp = FileStamp{.device = static_cast<std::uint64_t>(row.intAt(1)),
                            .inode = static_cast<std::uint64_t>(row.intAt(2)),
                            .size = row.intAt(3),
                            .modifiedNs = row.intAt(4),
                            .changedNs = row.intAt(5)};
    entry.storedNs = row.intAt(6);
    entry.recordVersion = static_cast<std::int32_t>(row.intAt(7));
    entry.codes = static_cast<std::uint64_t>(row.intAt(8));
    entry.record.assign(row.bytesAt(9));
    return entry;
}

std::string folderOfFile(const std::string& file) {
    const auto folder = std::filesystem::path(file).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

} // namespace

std::pair<std::string_view, std::string_view> splitPath(std::string_view path) {
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return {std::string_view(), path};
    }
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

const StoredScan* FolderEntries::find(std::string_view name) const {
    const auto at = std::lower_bound(m_entries.begin(), m_entries.end(), name,
                                     [](const StoredScan& entry, std::string_view key) { return entry.name < key; });
    return at != m_entries.end() && at->name == name ? &*at : nullptr;
}

ScanCache::ScanCache(std::string file, ScanCacheOptions options)
    : m_file(std::move(file)), m_options(std::move(options)) {
    std::lock_guard lock(m_mutex);
    m_lastCommitNs = now();
    if (const int code = openFile(); code != SQLITE_OK) {
        fail(code, "cannot open");
    }
}

ScanCache::~ScanCache() {
    flush();
}

bool ScanCache::active() const {
    std::lock_guard lock(m_mutex);
    return m_db.isOpen();
}

std::optional<CacheProblem> ScanCache::takeProblem() {
    std::lock_guard lock(m_mutex);
    if (m_problems.empty()) {
        return std::nullopt;
    }
    CacheProblem problem = std::move(m_problems.front());
    m_problems.erase(m_problems.begin());
    return problem;
}

int ScanCache::openFile() {
    std::error_code ignored; // a folder that cannot be made shows as the open's failure
    std::filesystem::create_directories(folderOfFile(m_file), ignored);
    int code = m_db.open(m_file);
    if (code != SQLITE_OK) {
        return code;
    }
    m_db.setBusyTimeout(m_options.busyTimeoutMs);
    // Two programs setting up a new file at once can meet a lock SQLite refuses to wait for (so as
    // not to deadlock); the loser tries again until the busy timeout has passed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_options.busyTimeoutMs);
    while ((code = setUp()) == SQLITE_BUSY && std::chrono::steady_clock::now() < deadline) {
        sqlite3_sleep(1);
    }
    return code == SQLITE_OK ? prepareStatements() : code;
}

int ScanCache::setUp() {
    // WAL lets the window and merovin-scan read while the other writes; its shared memory is not
    // shared between machines, so a network file system keeps the rollback journal.
    const bool network = m_options.networkFolder(folderOfFile(m_file));
    int code = m_db.execute(network ? "PRAGMA journal_mode=DELETE" : "PRAGMA journal_mode=WAL");
    if (code == SQLITE_OK) {
        // In WAL mode a crash can lose the last transactions but never damages the file.
        code = m_db.execute("PRAGMA synchronous=NORMAL");
    }
    return code == SQLITE_OK ? createSchema() : code;
}

int ScanCache::createSchema() {
    std::int64_t version = 0;
    int code = m_db.queryInt("PRAGMA user_version", version);
    if (code != SQLITE_OK || version == SchemaVersion) {
        return code;
    }
    code = m_db.execute("BEGIN IMMEDIATE");
    if (code != SQLITE_OK) {
        return code;
    }
    // Asked again inside the transaction: another program may have just made the table.
    code = m_db.queryInt("PRAGMA user_version", version);
    if (code == SQLITE_OK && version != SchemaVersion) {
        code = m_db.execute("DROP TABLE IF EXISTS scans");
        if (code == SQLITE_OK) {
            code = m_db.execute(CreateTable);
        }
        if (code == SQLITE_OK) {
            code = m_db.execute(("PRAGMA user_version=" + std::to_string(SchemaVersion)).c_str());
        }
    }
    code = code == SQLITE_OK ? m_db.execute("COMMIT") : code;
    if (code != SQLITE_OK) {
        m_db.execute("ROLLBACK");
    }
    return code;
}

int ScanCache::prepareStatements() {
    int code = m_select.prepare(m_db.handle(), SelectFolder);
    if (code == SQLITE_OK) {
        code = m_insert.prepare(m_db.handle(), InsertEntry);
    }
    if (code == SQLITE_OK) {
        code = m_delete.prepare(m_db.handle(), DeleteEntry);
    }
    return code;
}

FolderEntries ScanCache::lookupFolder(const std::string& folder) {
    FolderEntries entries;
    std::lock_guard lock(m_mutex);
    if (!m_db.isOpen()) {
        return entries;
    }
    m_select.bindBytes(1, folder);
    int code = SQLITE_OK;
    while ((code = m_select.step()) == SQLITE_ROW) {
        entries.m_entries.push_back(entryFromRow(m_select));
    }
    m_select.reset();
    if (code != SQLITE_DONE) {
        fail(code, "cannot read");
        return {};
    }
    // The rows come sorted: SQLite orders blobs as std::string orders bytes (memcmp, then length),
    // and takes them in the primary key's order without sorting.
    return entries;
}

void ScanCache::store(const std::string& path, const FileStamp& stamp, std::int64_t readNs, const ScanRecord& record,
                      std::uint64_t codes) {
    const auto [folder, name] = splitPath(path);
    StoredScan entry{.name = std::string(name),
                     .stamp = stamp,
                     .storedNs = readNs,
                     .recordVersion = ScanRecordVersion,
                     .codes = codes,
                     .record = encodeScanRecord(record)};
    std::lock_guard lock(m_mutex);
    if (m_db.isOpen()) {
        m_pending.push_back({std::string(folder), std::move(entry), false});
        commitDue();
    }
}

void ScanCache::forget(const std::string& path) {
    const auto [folder, name] = splitPath(path);
    std::lock_guard lock(m_mutex);
    if (m_db.isOpen()) {
        StoredScan entry;
        entry.name = name;
        m_pending.push_back({std::string(folder), std::move(entry), true});
        commitDue();
    }
}

void ScanCache::flush() {
    std::lock_guard lock(m_mutex);
    commitPending();
}

bool ScanCache::clear() {
    std::lock_guard lock(m_mutex);
    m_pending.clear();
    if (!m_db.isOpen()) {
        return false;
    }
    if (const int code = m_db.execute("DELETE FROM scans"); code != SQLITE_OK) {
        fail(code, "cannot empty");
        return false;
    }
    // Gives the room back; another program reading at this moment only postpones that.
    m_db.execute("VACUUM");
    return true;
}

void ScanCache::commitDue() {
    if (now() - m_lastCommitNs >= m_options.commitIntervalNs) {
        commitPending();
    }
}

void ScanCache::commitPending() {
    if (m_pending.empty() || !m_db.isOpen()) {
        m_pending.clear();
        return;
    }
    int code = m_db.execute("BEGIN IMMEDIATE");
    if (code == SQLITE_OK) {
        code = writePending();
        code = code == SQLITE_OK ? m_db.execute("COMMIT") : code;
        if (code != SQLITE_OK) {
            m_db.execute("ROLLBACK");
        }
    }
    // A batch of a second's entries can be tens of megabytes of room: given back, not kept for the next.
    std::vector<Pending>().swap(m_pending);
    m_lastCommitNs = now();
    if (code != SQLITE_OK) {
        fail(code, "cannot write");
    }
}

int ScanCache::writePending() {
    for (const auto& pending : m_pending) {
        SqliteStatement& statement = pending.remove ? m_delete : m_insert;
        const StoredScan& entry = pending.entry;
        statement.bindBytes(1, pending.folder);
        statement.bindBytes(2, entry.name);
        if (!pending.remove) {
            statement.bindInt(3, asStored(entry.stamp.device));
            statement.bindInt(4, asStored(entry.stamp.inode));
            statement.bindInt(5, entry.stamp.size);
            statement.bindInt(6, entry.stamp.modifiedNs);
            statement.bindInt(7, entry.stamp.changedNs);
            statement.bindInt(8, entry.storedNs);
            statement.bindInt(9, entry.recordVersion);
            statement.bindInt(10, asStored(entry.codes));
            statement.bindBytes(11, entry.record);
        }
        const int code = statement.step();
        statement.reset();
        if (code != SQLITE_DONE) {
            return code;
        }
    }
    return SQLITE_OK;
}

void ScanCache::fail(int code, const char* what) {
    const std::string why = std::string(what) + ": " + (m_db.isOpen() ? m_db.errorText() : sqlite3_errstr(code));
    if (isDamageCode(code) && !m_rebuilt) {
        rebuild(why);
    } else {
        turnOff(why);
    }
}

void ScanCache::rebuild(const std::string& why) {
    m_rebuilt = true;
    m_select = {};
    m_insert = {};
    m_delete = {};
    m_db.close();
    const std::string aside = m_file + ".damaged";
    std::error_code ignored; // what cannot be moved shows when the fresh file is opened
    std::filesystem::rename(m_file, aside, ignored);
    std::filesystem::rename(m_file + "-wal", aside + "-wal", ignored);
    std::filesystem::remove(m_file + "-shm", ignored);
    std::filesystem::remove(aside + "-shm", ignored);
    if (const int code = openFile(); code != SQLITE_OK) {
        turnOff(why + "; a fresh cache cannot be started either: " +
                (m_db.isOpen() ? m_db.errorText() : std::string(sqlite3_errstr(code))));
        return;
    }
    m_problems.push_back({CacheProblem::Kind::Rebuilt, m_file, why, aside});
}

void ScanCache::turnOff(const std::string& why) {
    m_select = {};
    m_insert = {};
    m_delete = {};
    m_db.close();
    m_pending.clear();
    m_problems.push_back({CacheProblem::Kind::Unavailable, m_file, why, {}});
}

} // namespace merovin
