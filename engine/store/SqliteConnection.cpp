/*
 * Wraps the SQLite C calls so that connections and statements free themselves and failures come
 * back as values, not exceptions. A caller opens a connection, checks valid(), then either runs
 * plain SQL or prepares a statement, which goes through bind, step, column reads and reset().
 * Columns hold data only while the last step gave a row. Result codes from opening, and those
 * callers pass in, are sorted by classify().
 */
#include "engine/store/SqliteConnection.h"

#include <sqlite3.h>

#include <cstdio>

namespace eng {

void SqliteStatement::Finalize::operator()(sqlite3_stmt* stmt) const {
    sqlite3_finalize(stmt);
}

void SqliteStatement::bindText(int index, std::string_view text) {
    sqlite3_bind_text(stmt_.get(), index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}
void SqliteStatement::bindInt(int index, int64_t value) {
    sqlite3_bind_int64(stmt_.get(), index, value);
}
void SqliteStatement::bindDouble(int index, double value) {
    sqlite3_bind_double(stmt_.get(), index, value);
}
void SqliteStatement::bindNull(int index) {
    sqlite3_bind_null(stmt_.get(), index);
}
int SqliteStatement::step() {
    return sqlite3_step(stmt_.get());
}
int SqliteStatement::columnType(int column) const {
    return sqlite3_column_type(stmt_.get(), column);
}
int64_t SqliteStatement::columnInt(int column) const {
    return sqlite3_column_int64(stmt_.get(), column);
}
double SqliteStatement::columnDouble(int column) const {
    return sqlite3_column_double(stmt_.get(), column);
}

// SQL NULL reads as "", and text with embedded zero bytes keeps its full length.
std::string SqliteStatement::columnText(int column) const {
    // Fetched before the byte count: this call may convert the value to UTF-8, and the count must
    // describe the converted text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_.get(), column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_.get(), column)))
                : std::string{};
}

// Resetting alone keeps the bindings, so they are cleared too; otherwise a pointer to the caller's
// text would outlive the text.
void SqliteStatement::reset() {
    sqlite3_reset(stmt_.get());
    sqlite3_clear_bindings(stmt_.get());
}

// With close_v2 a connection that still has statements lingers until the last is finalized, so
// either may be destroyed first.
void SqliteConnection::Close::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

namespace {
// "file:" URI of a path, with the characters a URI gives meaning to escaped.
std::string frozenUri(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) {
        // "a#1%.db" becomes "file:a%231%25.db?immutable=1"; unescaped, the # would cut the path
        // short.
        if (c == '?' || c == '#' || c == '%') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}
}  // namespace

SqliteConnection SqliteConnection::open(const std::string& path, Mode mode) {
    SqliteConnection c;
    sqlite3* raw = nullptr;
    // SQLite takes no lock of its own here, so two threads must never use one connection at the
    // same time.
    int flags = SQLITE_OPEN_NOMUTEX;
    flags |= mode == Mode::ReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    if (mode == Mode::Frozen) flags |= SQLITE_OPEN_URI;
    const std::string name = mode == Mode::Frozen ? frozenUri(path) : path;
    // Success does not prove the file is a database: SQLite reads the header only when a statement
    // first needs it.
    int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    c.db_.reset(raw);  // closed even when the open failed
    if (rc != SQLITE_OK) {
        c.db_.reset();
        c.fault_ = classify(rc);
        return c;
    }
    sqlite3_extended_result_codes(raw, 1);
    // A locked database is retried for up to 2000 ms, blocking the calling thread, before
    // SQLITE_BUSY is returned.
    sqlite3_busy_timeout(raw, 2000);
    return c;
}

// A ReadWrite open can still end up read-only on a write-protected file. Without a connection this
// is false, so false alone does not mean writable.
bool SqliteConnection::readOnly() const {
    return db_ && sqlite3_db_readonly(db_.get(), "main") == 1;
}

int SqliteConnection::exec(std::string_view sql) {
    return sqlite3_exec(db_.get(), std::string(sql).c_str(), nullptr, nullptr, nullptr);
}

std::string SqliteConnection::pragmaText(std::string_view sql) {
    SqliteStatement stmt = prepare(sql);
    if (!stmt.valid() || stmt.step() != SQLITE_ROW) return {};
    return stmt.columnText(0);
}

// Only the first statement in sql is compiled. The length is passed, so sql needs no terminating
// zero.
SqliteStatement SqliteConnection::prepare(std::string_view sql) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v3(db_.get(), sql.data(), static_cast<int>(sql.size()),
                                SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return SqliteStatement{};
    }
    return SqliteStatement{stmt};
}

bool SqliteConnection::vacuumInto(const std::string& target) {
    // The target is a bound parameter, so quotes in a path need no escaping.
    SqliteStatement stmt = prepare("VACUUM INTO ?1");
    if (!stmt.valid()) return false;
    stmt.bindText(1, target);
    return stmt.step() == SQLITE_DONE;
}

std::string SqliteConnection::errorMessage() const {
    return db_ ? sqlite3_errmsg(db_.get()) : "no database connection";
}

OpenFault SqliteConnection::classify(int resultCode) {
    // The low byte is the primary code: 523 (SQLITE_CORRUPT_SEQUENCE) & 0xff gives 11,
    // SQLITE_CORRUPT.
    switch (resultCode & 0xff) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE:
            return OpenFault::None;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
            return OpenFault::NotADatabase;
        // Busy, full or I/O errors must land here, because the store moves a NotADatabase file
        // aside and replaces it.
        default:
            return OpenFault::Unavailable;
    }
}

}  // namespace eng
