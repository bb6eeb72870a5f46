/*
 * Keeps scan results and music fingerprints in an SQLite file, one row per file keyed by folder
 * and name. Look-ups read a whole folder at once under the mutex. Writes from store, storePrint
 * and forget are queued as Pending and committed together in one transaction once the commit
 * interval has passed since the last commit, or on flush and in the destructor. Opening sets the
 * journal mode, checks user_version and recreates both tables when it differs. A failure
 * isDamageCode accepts moves the file aside and starts a fresh one once; any other failure closes
 * the database, drops the queue and records a problem for takeProblem.
 */
#include "cache/ScanCache.h"

#include "cache/ScanFacts.h"
#include "scan/ScanRecordBytes.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

namespace merovin {

namespace {

// Raised whenever the table changes shape; a file of another version is emptied and reshaped.
constexpr std::int64_t SchemaVersion = 3;

// facts holds packScanFacts: a folder's look-up reads every row of it, column by column.
constexpr const char* CreateTable =
    "CREATE TABLE scans("
    "folder BLOB NOT NULL, name BLOB NOT NULL, facts BLOB NOT NULL, record BLOB NOT NULL,"
    "PRIMARY KEY(folder, name)) WITHOUT ROWID";
// The rows come ordered by name, which FolderEntries::find needs for its binary search.
constexpr const char* SelectFolder = "SELECT name, facts, record FROM scans WHERE folder = ?1 ORDER BY name";
// INSERT OR REPLACE: storing the same folder and name again overwrites the earlier row, so a
// rescanned file needs no delete first.
constexpr const char* InsertEntry = "INSERT OR REPLACE INTO scans VALUES(?1, ?2, ?3, ?4)";
constexpr const char* DeleteEntry = "DELETE FROM scans WHERE folder = ?1 AND name = ?2";
// Music fingerprints live beside the scans: they are made only when duplicates are looked for.
constexpr const char* CreatePrints = "CREATE TABLE prints("
                                     "folder BLOB NOT NULL, name BLOB NOT NULL,"
                                     "device INTEGER NOT NULL, inode INTEGER NOT NULL, size INTEGER NOT NULL,"
                                     "modified_ns INTEGER NOT NULL, changed_ns INTEGER NOT NULL,"
                                     "stored_ns INTEGER NOT NULL, version INTEGER NOT NULL,"
                                     "music BLOB NOT NULL, digest BLOB NOT NULL,"
                                     "PRIMARY KEY(folder, name)) WITHOUT ROWID";
// No ORDER BY here: lookupPrints sorts the rows itself once they are read.
constexpr const char* SelectPrints = "SELECT name, device, inode, size, modified_ns, changed_ns, stored_ns,"
                                     " version, music, digest FROM prints WHERE folder = ?1";
constexpr const char* InsertPrint =
    "INSERT OR REPLACE INTO prints VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)";
constexpr const char* DeletePrint = "DELETE FROM prints WHERE folder = ?1 AND name = ?2";

// SQLite keeps 64-bit signed integers; unsigned values are stored by their bits.
std::int64_t asStored(std::uint64_t value) {
    // The bits are kept as they are, for example an inode of 2^63 is stored as -2^63, and
    // stampFromRow's cast back to unsigned gives the same value.
    return static_cast<std::int64_t>(value);
}

// Columns 1 to 5 of a row of prints.
FileStamp stampFromRow(const SqliteStatement& row) {
    // Column numbers follow SelectPrints: 0 is name, 1 to 5 the stamp, 6 stored_ns, 7 version, 8
    // music, 9 digest.
    return FileStamp{.device = static_cast<std::uint64_t>(row.intAt(1)),
                     .inode = static_cast<std::uint64_t>(row.intAt(2)),
                     .size = row.intAt(3),
                     .modifiedNs = row.intAt(4),
                     .changedNs = row.intAt(5)};
}

// Binds parameters 3 to 7 of InsertPrint, in the prints table's column order after folder and
// name.
void bindStamp(SqliteStatement& statement, const FileStamp& stamp) {
    statement.bindInt(3, asStored(stamp.device));
    statement.bindInt(4, asStored(stamp.inode));
    statement.bindInt(5, stamp.size);
    statement.bindInt(6, stamp.modifiedNs);
    statement.bindInt(7, stamp.changedNs);
}

// Fills entry in place, so that its strings keep their room.
void entryFromRow(const SqliteStatement& row, StoredScan& entry) {
    entry.name.assign(row.bytesAt(0));
    unpackScanFacts(row.bytesAt(1), entry);
    entry.record.assign(row.bytesAt(2));
}

// Unlike entryFromRow, builds a fresh entry for each row, since lookupPrints keeps no room between
// calls.
StoredPrint printFromRow(const SqliteStatement& row) {
    StoredPrint entry;
    entry.name.assign(row.bytesAt(0));
    entry.stamp = stampFromRow(row);
    entry.storedNs = row.intAt(6);
    entry.version = static_cast<std::int32_t>(row.intAt(7));
    entry.music.assign(row.bytesAt(8));
    entry.digest.assign(row.bytesAt(9));
    return entry;
}

// Binary search: entries must be sorted by name under the same byte order as std::string_view's
// less-than.
template <typename Entry> const Entry* findByName(std::span<const Entry> entries, std::string_view name) {
    const auto at = std::lower_bound(entries.begin(), entries.end(), name,
                                     [](const Entry& entry, std::string_view key) { return entry.name < key; });
    return at != entries.end() && at->name == name ? &*at : nullptr;
}

// A bare file name such as "cache.db" has an empty parent, so "." is given to create_directories
// and networkFolder instead.
std::string folderOfFile(const std::string& file) {
    const auto folder = std::filesystem::path(file).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

} // namespace

// For example "/music/a/song.mid" gives {"/music/a/", "song.mid"}: the folder keeps its trailing
// slash, so folder plus name is the path again. "song.mid" gives an empty folder and "/a/" an
// empty name.
std::pair<std::string_view, std::string_view> splitPath(std::string_view path) {
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return {std::string_view(), path};
    }
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

const StoredScan* FolderEntries::find(std::string_view name) const {
    return findByName(all(), name);
}

// next is a hint carried from the previous call: when names are asked for in stored order,
// entries[next] matches and no search is made; otherwise the binary search runs. On a hit next
// moves past the entry found, on a miss it stays.
const StoredScan* FolderEntries::find(std::string_view name, std::size_t& next) const {
    const auto entries = all();
    const StoredScan* entry = next < entries.size() && entries[next].name == name ? &entries[next] : find(name);
    if (entry != nullptr) {
        next = static_cast<std::size_t>(entry - entries.data()) + 1;
    }
    return entry;
}

const StoredPrint* FolderPrints::find(std::string_view name) const {
    return findByName(std::span<const StoredPrint>(m_entries), name);
}

// m_lastCommitNs is set before opening, so the first commit waits a full interval from
// construction.
ScanCache::ScanCache(std::string file, ScanCacheOptions options)
    : m_file(std::move(file)), m_options(std::move(options)) {
    std::lock_guard lock(m_mutex);
    m_lastCommitNs = now();
    if (const int code = openFile(); code != SQLITE_OK) {
        fail(code, "cannot open");
    }
}

// Commits what is queued; with the database closed, commitPending only clears the queue.
ScanCache::~ScanCache() {
    flush();
}

bool ScanCache::active() const {
    std::lock_guard lock(m_mutex);
    return m_db.isOpen();
}

// Problems come out oldest first, one per call.
std::optional<CacheProblem> ScanCache::takeProblem() {
    std::lock_guard lock(m_mutex);
    if (m_problems.empty()) {
        return std::nullopt;
    }
    CacheProblem problem = std::move(m_problems.front());
    m_problems.erase(m_problems.begin());
    return problem;
}

// Returns an SQLite code; statements are prepared only once setUp has succeeded.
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
    // With a busy timeout of 2000 ms, a busy setUp is retried about every millisecond for two
    // seconds; success or any other code ends the loop at once.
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

// When the version already matches, an existing file costs one query and no transaction.
int ScanCache::createSchema() {
    std::int64_t version = 0;
    int code = m_db.queryInt("PRAGMA user_version", version);
    if (code != SQLITE_OK || version == SchemaVersion) {
        return code;
    }
    // BEGIN IMMEDIATE takes the write lock at once, so two programs cannot both reshape the file.
    code = m_db.execute("BEGIN IMMEDIATE");
    if (code != SQLITE_OK) {
        return code;
    }
    // Asked again inside the transaction: another program may have just made the table.
    code = m_db.queryInt("PRAGMA user_version", version);
    if (code == SQLITE_OK && version != SchemaVersion) {
        // A file of another version loses every scan and print it held.
        code = m_db.execute("DROP TABLE IF EXISTS scans");
        if (code == SQLITE_OK) {
            code = m_db.execute("DROP TABLE IF EXISTS prints");
        }
        if (code == SQLITE_OK) {
            code = m_db.execute(CreateTable);
        }
        if (code == SQLITE_OK) {
            code = m_db.execute(CreatePrints);
        }
        if (code == SQLITE_OK) {
            code = m_db.execute(("PRAGMA user_version=" + std::to_string(SchemaVersion)).c_str());
        }
    }
    // COMMIT runs only when every step succeeded; any failure rolls back, leaving the file's old
    // version and tables.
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
    if (code == SQLITE_OK) {
        code = m_selectPrints.prepare(m_db.handle(), SelectPrints);
    }
    if (code == SQLITE_OK) {
        code = m_insertPrint.prepare(m_db.handle(), InsertPrint);
    }
    if (code == SQLITE_OK) {
        code = m_deletePrint.prepare(m_db.handle(), DeletePrint);
    }
    return code;
}

FolderEntries ScanCache::lookupFolder(const std::string& folder) {
    FolderEntries entries;
    lookupFolder(folder, entries);
    return entries;
}

// Reuses entries' storage: only the first m_count slots are live, and slots from earlier look-ups
// keep their strings' capacity. Cleared first, so a closed database gives an empty folder.
void ScanCache::lookupFolder(const std::string& folder, FolderEntries& entries) {
    entries.clear();
    std::lock_guard lock(m_mutex);
    if (!m_db.isOpen()) {
        return;
    }
    m_select.bindBytes(1, folder);
    int code = SQLITE_OK;
    while ((code = m_select.step()) == SQLITE_ROW) {
        // A slot is added only when every existing one is in use.
        if (entries.m_count == entries.m_entries.size()) {
            entries.m_entries.emplace_back();
        }
        entryFromRow(m_select, entries.m_entries[entries.m_count++]);
    }
    m_select.reset();
    // On a read error no partial folder is returned; fail may rebuild the file or turn the cache
    // off.
    if (code != SQLITE_DONE) {
        fail(code, "cannot read");
        entries.clear();
    }
    // The rows come sorted: SQLite orders blobs as std::string orders bytes (memcmp, then length),
    // and takes them in the primary key's order without sorting.
}

FolderPrints ScanCache::lookupPrints(const std::string& folder) {
    FolderPrints prints;
    std::lock_guard lock(m_mutex);
    if (!m_db.isOpen()) {
        return prints;
    }
    m_selectPrints.bindBytes(1, folder);
    int code = SQLITE_OK;
    while ((code = m_selectPrints.step()) == SQLITE_ROW) {
        prints.m_entries.push_back(printFromRow(m_selectPrints));
    }
    m_selectPrints.reset();
    if (code != SQLITE_DONE) {
        fail(code, "cannot read");
        return {};
    }
    std::sort(prints.m_entries.begin(), prints.m_entries.end(),
              [](const StoredPrint& a, const StoredPrint& b) { return a.name < b.name; });
    return prints;
}

// entry.name is replaced by the path's last part; the folder part goes into the Pending.
void ScanCache::storePrint(const std::string& path, StoredPrint entry) {
    const auto [folder, name] = splitPath(path);
    entry.name = name;
    Pending pending{
        .folder = std::string(folder), .kind = Pending::Kind::Print, .entry = {}, .print = std::move(entry)};
    queue(std::move(pending));
}

// Queued only while the database is open, otherwise dropped; commitDue may then write the whole
// batch, this entry included.
void ScanCache::queue(Pending pending) {
    std::lock_guard lock(m_mutex);
    if (m_db.isOpen()) {
        m_pending.push_back(std::move(pending));
        commitDue();
    }
}

// readNs is the caller's time from before the file was read, and becomes the entry's storedNs.
void ScanCache::store(const std::string& path, const FileStamp& stamp, std::int64_t readNs, const ScanRecord& record,
                      std::uint64_t codes) {
    const auto [folder, name] = splitPath(path);
    StoredScan entry{.name = std::string(name),
                     .stamp = stamp,
                     .storedNs = readNs,
                     .recordVersion = ScanRecordVersion,
                     .codes = codes,
                     .record = encodeScanRecord(record)};
    queue({.folder = std::string(folder), .kind = Pending::Kind::Scan, .entry = std::move(entry), .print = {}});
}

// The removal deletes both the scan row and the print row of the path, see writeRemoval.
void ScanCache::forget(const std::string& path) {
    const auto [folder, name] = splitPath(path);
    StoredScan entry;
    entry.name = name;
    queue({.folder = std::string(folder), .kind = Pending::Kind::Remove, .entry = std::move(entry), .print = {}});
}

void ScanCache::flush() {
    std::lock_guard lock(m_mutex);
    commitPending();
}

// Queued writes are dropped too, so nothing stored before clear reaches the file after it. False
// when closed or when the deletes fail.
bool ScanCache::clear() {
    std::lock_guard lock(m_mutex);
    m_pending.clear();
    if (!m_db.isOpen()) {
        return false;
    }
    if (const int code = m_db.execute("DELETE FROM scans; DELETE FROM prints"); code != SQLITE_OK) {
        fail(code, "cannot empty");
        return false;
    }
    // Gives the room back; another program reading at this moment only postpones that.
    m_db.execute("VACUUM");
    return true;
}

void ScanCache::commitDue() {
    // With a one-second interval, writes queued within a second of the last commit wait; the first
    // one after that commits the lot.
    if (now() - m_lastCommitNs >= m_options.commitIntervalNs) {
        commitPending();
    }
}

// An empty queue returns without touching m_lastCommitNs; a closed database drops the queue.
void ScanCache::commitPending() {
    if (m_pending.empty() || !m_db.isOpen()) {
        m_pending.clear();
        return;
    }
    // One transaction per batch: a failure in any write rolls back the whole batch, and the batch
    // is discarded either way rather than kept for another try.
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
    // Reset even after a failure, so the next commit again waits a full interval.
    m_lastCommitNs = now();
    if (code != SQLITE_OK) {
        fail(code, "cannot write");
    }
}

// Writes run in queue order, so a store followed by a forget of the same path leaves no row, and
// the reverse leaves the stored entry. Stops at the first failure.
int ScanCache::writePending() {
    for (const auto& pending : m_pending) {
        int code = SQLITE_OK;
        switch (pending.kind) {
        case Pending::Kind::Scan:
            code = writeScan(pending);
            break;
        case Pending::Kind::Print:
            code = writePrint(pending);
            break;
        case Pending::Kind::Remove:
            code = writeRemoval(pending);
            break;
        }
        // A step that succeeds returns SQLITE_DONE, not SQLITE_OK.
        if (code != SQLITE_DONE) {
            return code;
        }
    }
    return SQLITE_OK;
}

// Each returns SQLITE_DONE on success, as the statement's step does.
int ScanCache::writeScan(const Pending& pending) {
    const StoredScan& entry = pending.entry;
    m_insert.bindBytes(1, pending.folder);
    m_insert.bindBytes(2, entry.name);
    const std::string facts = packScanFacts(entry); // bound without a copy: kept until the step
    m_insert.bindBytes(3, facts);
    m_insert.bindBytes(4, entry.record);
    const int code = m_insert.step();
    m_insert.reset();
    return code;
}

int ScanCache::writePrint(const Pending& pending) {
    const StoredPrint& entry = pending.print;
    m_insertPrint.bindBytes(1, pending.folder);
    m_insertPrint.bindBytes(2, entry.name);
    bindStamp(m_insertPrint, entry.stamp);
    m_insertPrint.bindInt(8, entry.storedNs);
    m_insertPrint.bindInt(9, entry.version);
    m_insertPrint.bindBytes(10, entry.music);
    m_insertPrint.bindBytes(11, entry.digest);
    const int code = m_insertPrint.step();
    m_insertPrint.reset();
    return code;
}

int ScanCache::writeRemoval(const Pending& pending) {
    // Scans first, then prints; a failure on the first skips the second.
    for (SqliteStatement* statement : {&m_delete, &m_deletePrint}) {
        statement->bindBytes(1, pending.folder);
        statement->bindBytes(2, pending.entry.name);
        const int code = statement->step();
        statement->reset();
        if (code != SQLITE_DONE) {
            return code;
        }
    }
    return SQLITE_DONE;
}

// With the database open the message carries the connection's error text, otherwise the generic
// text for code.
void ScanCache::fail(int code, const char* what) {
    const std::string why = std::string(what) + ": " + (m_db.isOpen() ? m_db.errorText() : sqlite3_errstr(code));
    // m_rebuilt allows one rebuild per ScanCache; damage found again turns the cache off.
    if (isDamageCode(code) && !m_rebuilt) {
        rebuild(why);
    } else {
        turnOff(why);
    }
}

// The database is closed first so its files can be moved. The -wal file goes aside with the
// damaged file to stay paired with it; both -shm files are removed. If the fresh file cannot be
// opened either, the cache turns off with both reasons.
void ScanCache::rebuild(const std::string& why) {
    m_rebuilt = true;
    closeDatabase();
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

// The statements are emptied before the handle they were prepared on is closed.
void ScanCache::closeDatabase() {
    for (SqliteStatement* statement :
         {&m_select, &m_insert, &m_delete, &m_selectPrints, &m_insertPrint, &m_deletePrint}) {
        *statement = {};
    }
    m_db.close();
}

// Afterwards the database is closed: queue drops writes, look-ups return nothing and active gives
// false.
void ScanCache::turnOff(const std::string& why) {
    closeDatabase();
    m_pending.clear();
    m_problems.push_back({CacheProblem::Kind::Unavailable, m_file, why, {}});
}

} // namespace merovin
