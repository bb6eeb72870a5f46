#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace merovin {

// The few SQLite calls the scan cache makes, with the handles closed by their owners. Every call
// returns SQLite's result code; the caller decides what a failure means.
class SqliteStatement {
public:
    SqliteStatement() = default;

    int prepare(sqlite3* db, std::string_view sql);
    void bindBytes(int index, std::string_view bytes);
    void bindInt(int index, std::int64_t value);
    int step(); // SQLITE_ROW, SQLITE_DONE or an error
    int reset();

    std::int64_t intAt(int column) const;
    std::string_view bytesAt(int column) const;

private:
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };
    std::unique_ptr<sqlite3_stmt, Finalize> m_statement;
};

class SqliteDatabase {
public:
    // Opens (creating when needed) the database file for reading and writing.
    int open(const std::string& file);
    void close() { m_db.reset(); }
    bool isOpen() const { return m_db != nullptr; }
    sqlite3* handle() const { return m_db.get(); }

    void setBusyTimeout(int milliseconds);
    // Runs statements that return no rows of interest.
    int execute(const char* sql);
    // The single integer a query such as a PRAGMA returns; value is left alone when it returns no row.
    int queryInt(const char* sql, std::int64_t& value);
    // SQLite's words for the last failure.
    std::string errorText() const;

private:
    struct Close {
        void operator()(sqlite3* db) const;
    };
    std::unique_ptr<sqlite3, Close> m_db;
};

// True for the result codes that mean the file is not a sound database.
bool isDamageCode(int code);

} // namespace merovin
