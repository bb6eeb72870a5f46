#include "cache/Sqlite.h"

#include <sqlite3.h>

namespace merovin {

void SqliteStatement::Finalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

int SqliteStatement::prepare(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    const int code = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                        &statement, nullptr);
    m_statement.reset(statement);
    return code;
}

void SqliteStatement::bindBytes(int index, std::string_view bytes) {
    // A zero-length blob must not be bound as NULL, which a NOT NULL column refuses.
    static const char none = 0;
    sqlite3_bind_blob64(m_statement.get(), index, bytes.empty() ? &none : bytes.data(), bytes.size(), SQLITE_STATIC);
}

void SqliteStatement::bindInt(int index, std::int64_t value) {
    sqlite3_bind_int64(m_statement.get(), index, value);
}

int SqliteStatement::step() {
    return sqlite3_step(m_statement.get());
}

int SqliteStatement::reset() {
    const int code = sqlite3_reset(m_statement.get());
    sqlite3_clear_bindings(m_statement.get());
    return code;
}

std::int64_t SqliteStatement::intAt(int column) const {
    return sqlite3_column_int64(m_statement.get(), column);
}

std::string_view SqliteStatement::bytesAt(int column) const {
    // Read through the row's own value, without the checks every column call repeats (a folder's
    // look-up reads three columns of each of its rows). Such a value is safe where one thread at a
    // time uses the connection, as every user of this one does.
    sqlite3_value* value = sqlite3_column_value(m_statement.get(), column);
    const void* bytes = sqlite3_value_blob(value);
    const int size = sqlite3_value_bytes(value);
    return bytes == nullptr ? std::string_view() : std::string_view(static_cast<const char*>(bytes), size);
}

void SqliteDatabase::Close::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

int SqliteDatabase::open(const std::string& file) {
    sqlite3* db = nullptr;
    const int code =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    m_db.reset(db);
    if (code == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 0);
    }
    return code;
}

void SqliteDatabase::setBusyTimeout(int milliseconds) {
    sqlite3_busy_timeout(m_db.get(), milliseconds);
}

int SqliteDatabase::execute(const char* sql) {
    return sqlite3_exec(m_db.get(), sql, nullptr, nullptr, nullptr);
}

int SqliteDatabase::queryInt(const char* sql, std::int64_t& value) {
    SqliteStatement statement;
    int code = statement.prepare(m_db.get(), sql);
    if (code != SQLITE_OK) {
        return code;
    }
    code = statement.step();
    if (code == SQLITE_ROW) {
        value = statement.intAt(0);
        return SQLITE_OK;
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

std::string SqliteDatabase::errorText() const {
    return m_db ? sqlite3_errmsg(m_db.get()) : "out of memory";
}

bool isDamageCode(int code) {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

} // namespace merovin
