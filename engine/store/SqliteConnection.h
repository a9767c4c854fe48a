#pragma once
// A thin owner of one SQLite connection and its prepared statements, for the preference store.
// Statements are prepared once and reused; every value goes in through bound parameters.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class SqliteStatement {
  public:
    SqliteStatement() = default;
    explicit SqliteStatement(sqlite3_stmt* stmt) : stmt_(stmt) {}

    bool valid() const { return stmt_ != nullptr; }
    // Binding: parameters count from 1. Text is copied by SQLite only when it must outlive the step,
    // so the bound text has to stay alive until reset().
    void bindText(int index, std::string_view text);
    void bindInt(int index, int64_t value);
    void bindDouble(int index, double value);
    void bindNull(int index);
    // One step: SQLITE_ROW, SQLITE_DONE or an error code.
    int step();
    int columnType(int column) const;
    int64_t columnInt(int column) const;
    double columnDouble(int column) const;
    std::string columnText(int column) const;
    // Ready for the next use, bindings cleared.
    void reset();

  private:
    struct Finalize {
        void operator()(sqlite3_stmt* stmt) const;
    };
    std::unique_ptr<sqlite3_stmt, Finalize> stmt_;
};

enum class OpenFault {
    None,
    NotADatabase,  // the file is there but is not a (healthy) database
    Unavailable,   // the file or its folder cannot be opened for writing
};

class SqliteConnection {
  public:
    enum class Mode {
        ReadWrite,  // opens or creates
        ReadOnly,
        // Read-only for a file whose folder refuses the lock files WAL needs; only what was folded
        // into the file itself is seen.
        Frozen,
    };
    // On failure the connection is invalid and fault() says why.
    static SqliteConnection open(const std::string& path, Mode mode = Mode::ReadWrite);
    SqliteConnection() = default;

    bool valid() const { return db_ != nullptr; }
    OpenFault fault() const { return fault_; }
    bool readOnly() const;

    // Runs SQL without parameters (pragmas, schema); returns the SQLite result code.
    int exec(std::string_view sql);
    // Runs a pragma and returns the text of its first result row ("" when none or on error).
    std::string pragmaText(std::string_view sql);
    SqliteStatement prepare(std::string_view sql);
    // A consistent copy of the whole database written to target (which must not exist yet).
    bool vacuumInto(const std::string& target);
    std::string errorMessage() const;
    // Sorts a result code into the store's two kinds of fault.
    static OpenFault classify(int resultCode);

  private:
    struct Close {
        void operator()(sqlite3* db) const;
    };
    std::unique_ptr<sqlite3, Close> db_;
    OpenFault fault_ = OpenFault::None;
};

}  // namespace eng
