#include "engine/store/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/PreferenceFile.h"

namespace eng {
namespace {

namespace pf = preference_file;

// Stored in the type column, so a value reads back as what was written.
enum StoredType : int { kInt = 0, kFloat = 1, kString = 2 };

constexpr std::string_view kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr std::string_view kSelectAll = "SELECT key, type, value FROM prefs";
constexpr std::string_view kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr std::string_view kDelete = "DELETE FROM prefs WHERE key = ?1";

const char* const kRestoredNotice =
    "Your saved progress was damaged and has been restored from the last backup.";
const char* const kFreshNotice =
    "Your saved progress was damaged and could not be restored, so a new game has begun. "
    "The damaged file has been kept.";
const char* const kUnsavedNotice = "Your progress cannot be saved on this device right now.";

// A long session without a quiet moment still folds its journal now and then, so it cannot grow
// without end; far apart enough that play never meets it in practice.
constexpr int kWritesBeforeForcedCheckpoint = 10000;

enum class Health { Healthy, NotOurs, Unavailable };

Health healthOf(OpenFault fault) {
    switch (fault) {
        case OpenFault::None:
            return Health::Healthy;
        case OpenFault::NotADatabase:
            return Health::NotOurs;
        case OpenFault::Unavailable:
            return Health::Unavailable;
    }
    return Health::Unavailable;
}

// Our table, exactly: anything else in its place is some other program's database.
bool hasOurTable(SqliteConnection& db) {
    SqliteStatement stmt = db.prepare("SELECT name FROM pragma_table_info('prefs') ORDER BY cid");
    if (!stmt.valid()) return false;
    std::vector<std::string> columns;
    while (stmt.step() == SQLITE_ROW) columns.push_back(stmt.columnText(0));
    return columns == std::vector<std::string>{"key", "type", "value"};
}

// Checks a freshly opened connection is a healthy store of ours and brings it into service.
OpenFault makeReady(SqliteConnection& db) {
    if (!db.valid()) return db.fault();
    // The first read of the header is what tells a database from any other file.
    if (int rc = db.exec("SELECT count(*) FROM sqlite_schema"); rc != SQLITE_OK)
        return SqliteConnection::classify(rc);
    if (db.pragmaText("PRAGMA quick_check") != "ok") return OpenFault::NotADatabase;
    // An empty file, or another program's database: not a store of ours (ours are created whole).
    if (!hasOurTable(db)) return OpenFault::NotADatabase;
    if (db.readOnly()) return OpenFault::None;
    // An in-memory fallback answers "memory"; a file that refuses WAL cannot keep our promise.
    if (std::string mode = db.pragmaText("PRAGMA journal_mode=WAL"); mode != "wal" && mode != "memory")
        return OpenFault::Unavailable;
    if (int rc = db.exec("PRAGMA synchronous=NORMAL"); rc != SQLITE_OK) return SqliteConnection::classify(rc);
    // The journal is folded at sync() only: an automatic checkpoint inside a set stalls the game.
    if (int rc = db.exec("PRAGMA wal_autocheckpoint=0"); rc != SQLITE_OK)
        return SqliteConnection::classify(rc);
    return OpenFault::None;
}

SqliteConnection openReady(const std::string& path, OpenFault& fault,
                           SqliteConnection::Mode mode = SqliteConnection::Mode::ReadWrite) {
    SqliteConnection db = SqliteConnection::open(path, mode);
    fault = makeReady(db);
    if (fault != OpenFault::None) db = SqliteConnection{};
    return db;
}

void removeWithCompanions(const std::string& path) {
    pf::removeIfPresent(path);
    pf::removeIfPresent(path + "-wal");
    pf::removeIfPresent(path + "-shm");
}

// A new store is built beside the final name and renamed into place, so an interrupted start never
// leaves an empty file that a later start would have to call damaged.
bool createFresh(const std::string& path) {
    const std::string staging = path + ".creating";
    removeWithCompanions(staging);
    bool made = false;
    {
        SqliteConnection db = SqliteConnection::open(staging);
        made = db.valid() && db.pragmaText("PRAGMA journal_mode=WAL") == "wal" &&
               db.exec(kCreateTable) == SQLITE_OK;
    }
    // Journals of an earlier file under this name must not be replayed into the new one.
    pf::removeIfPresent(path + "-wal");
    pf::removeIfPresent(path + "-shm");
    if (made && pf::replace(staging, path)) return true;
    removeWithCompanions(staging);
    return false;
}

// Every row of the table; a row that is not one of our values (wrong type, a number out of range)
// is left out with a log line, so its key reads as absent and the game's next write repairs it.
PreferenceValues loadValues(SqliteConnection& db) {
    PreferenceValues values;
    SqliteStatement stmt = db.prepare(kSelectAll);
    if (!stmt.valid()) {
        log::error("Preference store has no readable table: " + db.errorMessage());
        return values;
    }
    int rc;
    while ((rc = stmt.step()) == SQLITE_ROW) {
        std::string key = stmt.columnText(0);
        const int type = stmt.columnType(1) == SQLITE_INTEGER ? static_cast<int>(stmt.columnInt(1)) : -1;
        const int stored = stmt.columnType(2);
        std::optional<PreferenceValue> value;
        const char* problem = "has a type the game never writes";
        if (type == kInt && stored == SQLITE_INTEGER) {
            const int64_t n = stmt.columnInt(2);
            if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max())
                value = static_cast<int32_t>(n);
            else
                problem = "holds a number too large for an int";
        } else if (type == kFloat && (stored == SQLITE_FLOAT || stored == SQLITE_INTEGER)) {
            const double d = stmt.columnDouble(2);
            if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max())
                value = static_cast<float>(d);
            else
                problem = "holds a number outside the float range";
        } else if (type == kString && stored == SQLITE_TEXT) {
            value = stmt.columnText(2);
        } else if (type >= kInt && type <= kString) {
            problem = "holds a value of the wrong type";
        }
        if (value)
            values.emplace(std::move(key), std::move(*value));
        else
            log::warning("Preference \"" + key + "\" " + problem + "; read as absent");
    }
    if (rc != SQLITE_DONE) log::error("Preference store could not read every value: " + db.errorMessage());
    return values;
}

int64_t progressOf(const ProgressMeasure& measure, const PreferenceValues& values) {
    return measure ? measure(values) : static_cast<int64_t>(values.size());
}

// The copy made at the last healthy start, checked before it takes the damaged file's place.
bool restoreBackup(const std::string& path) {
    const std::string backup = pf::backupPath(path);
    if (!pf::exists(backup)) return false;
    const std::string staging = path + ".restoring";
    removeWithCompanions(staging);
    if (!pf::copy(backup, staging)) return false;
    OpenFault fault;
    bool healthy = openReady(staging, fault).valid();
    pf::removeIfPresent(staging + "-wal");
    pf::removeIfPresent(staging + "-shm");
    pf::removeIfPresent(path + "-wal");
    pf::removeIfPresent(path + "-shm");
    if (healthy && pf::replace(staging, path)) return true;
    pf::removeIfPresent(staging);
    log::error("Preference backup " + backup + " is damaged too; it is not used");
    return false;
}

// One backup, refreshed after every healthy start that holds at least the backup's progress; written
// beside and swapped in, so a failure halfway leaves the previous backup as it was.
void refreshBackup(SqliteConnection& db, const std::string& path, const PreferenceValues& values,
                   const ProgressMeasure& measure) {
    const std::string backup = pf::backupPath(path);
    if (pf::exists(backup)) {
        OpenFault fault;
        SqliteConnection old = openReady(backup, fault, SqliteConnection::Mode::ReadOnly);
        if (old.valid()) {
            const int64_t kept = progressOf(measure, loadValues(old));
            const int64_t now = progressOf(measure, values);
            if (now < kept) {
                log::warning("Preference backup holds more progress (" + std::to_string(kept) +
                             ") than the store (" + std::to_string(now) + "); it is kept as it is");
                return;
            }
        }
    }
    const std::string staging = backup + ".new";
    pf::removeIfPresent(staging);
    if (db.vacuumInto(staging) && pf::replace(staging, backup)) return;
    pf::removeIfPresent(staging);
    log::warning("Preference backup could not be written: " + db.errorMessage());
}

// A damaged file goes aside; the backup or an empty store takes its place.
SqliteConnection recover(const std::string& path, std::string& notice, OpenFault& fault) {
    const std::string aside = pf::moveAside(path);
    if (aside.empty()) {
        log::error("Preference file " + path + " is damaged and cannot be moved aside");
        fault = OpenFault::Unavailable;
        return {};
    }
    log::error("Preference file " + path + " is damaged; moved aside to " + aside);
    const bool restored = restoreBackup(path);
    if (!restored && !createFresh(path)) {
        fault = OpenFault::Unavailable;
        return {};
    }
    SqliteConnection db = openReady(path, fault);
    if (!db.valid()) return db;
    notice = restored ? kRestoredNotice : kFreshNotice;
    log::warning(restored ? "Preferences restored from " + pf::backupPath(path)
                          : "Preferences started afresh");
    return db;
}

// No way to write the file: read what is there if we can, else keep this session's values in memory.
SqliteConnection fallback(const std::string& path, std::string& notice, bool& memoryOnly) {
    notice = kUnsavedNotice;
    OpenFault fault;
    SqliteConnection db = openReady(path, fault, SqliteConnection::Mode::ReadOnly);
    if (!db.valid()) db = openReady(path, fault, SqliteConnection::Mode::Frozen);
    if (db.valid()) {
        log::error("Preference file " + path + " cannot be written; progress is read but not saved");
        return db;
    }
    log::error("Preference file " + path + " cannot be opened; progress is kept in memory only");
    memoryOnly = true;
    db = SqliteConnection::open(":memory:");
    if (db.valid()) db.exec(kCreateTable);
    return db;
}

// The file is missing: either a first start, or a start after the file was lost (the backup exists).
SqliteConnection openMissing(const std::string& path, std::string& notice, OpenFault& fault) {
    if (pf::exists(pf::backupPath(path)) && restoreBackup(path)) {
        notice = kRestoredNotice;
        log::warning("Preference file " + path + " was missing; restored from " + pf::backupPath(path));
    } else if (!createFresh(path)) {
        fault = OpenFault::Unavailable;
        return {};
    }
    return openReady(path, fault);
}

}  // namespace

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::open(const std::string& path,
                                                                   ProgressMeasure measure) {
    std::string notice;
    OpenFault fault = OpenFault::None;
    // What an interrupted earlier start may have left beside the file.
    removeWithCompanions(path + ".creating");
    removeWithCompanions(path + ".restoring");
    SqliteConnection db = pf::exists(path) ? openReady(path, fault) : openMissing(path, notice, fault);
    if (healthOf(fault) == Health::NotOurs) db = recover(path, notice, fault);
    bool memoryOnly = false;
    if (!db.valid()) db = fallback(path, notice, memoryOnly);
    PreferenceValues values = loadValues(db);
    if (db.readOnly() && notice.empty()) {
        notice = kUnsavedNotice;
        log::error("Preference file " + path + " cannot be written; progress is read but not saved");
    } else if (!db.readOnly() && !memoryOnly) {
        refreshBackup(db, path, values, measure);
    }
    auto store =
        std::unique_ptr<SqlitePreferenceStore>(new SqlitePreferenceStore(path, std::move(db), notice));
    store->values_ = std::move(values);
    return store;
}

SqlitePreferenceStore::SqlitePreferenceStore(std::string path, SqliteConnection db, std::string notice)
    : path_(std::move(path)), db_(std::move(db)), notice_(std::move(notice)) {
    upsert_ = db_.prepare(kUpsert);
    remove_ = db_.prepare(kDelete);
    begin_ = db_.prepare("BEGIN IMMEDIATE");
    commit_ = db_.prepare("COMMIT");
    rollback_ = db_.prepare("ROLLBACK");
    writable_ = !db_.readOnly() && upsert_.valid() && begin_.valid();
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    while (transactionDepth_ > 0) commitTransaction();
    retryUnsaved();
    if (!unsaved_.empty())
        log::error("Preference store closed with " + std::to_string(unsaved_.size()) +
                   " values it could not save");
}

std::string SqlitePreferenceStore::takeOpeningNotice() {
    if (noticeTaken_) return {};
    noticeTaken_ = true;
    return notice_;
}

std::optional<PreferenceValue> SqlitePreferenceStore::read(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void SqlitePreferenceStore::write(std::string_view key, std::optional<PreferenceValue> value) {
    if (value) {
        auto it = values_.find(key);
        if (it != values_.end())
            it->second = std::move(*value);
        else
            values_.emplace(std::string(key), std::move(*value));
    } else if (auto it = values_.find(key); it != values_.end()) {
        values_.erase(it);
    }

    if (transactionDepth_ > 0) {
        transactionKeys_.emplace(key);
        if (sqlTransactionFailed_) return;
        if (!sqlTransactionOpen_) {
            sqlTransactionOpen_ = writable_ && begin_.step() == SQLITE_DONE;
            begin_.reset();
        }
        if (!sqlTransactionOpen_ || !writeStored(key)) sqlTransactionFailed_ = true;
        return;
    }

    if (writeStored(key)) {
        if (auto it = unsaved_.find(key); it != unsaved_.end()) unsaved_.erase(it);
        if (failing_) log::info("Preference store is saving again");
        failing_ = false;
        retryUnsaved();
        if (++writesSinceCheckpoint_ >= kWritesBeforeForcedCheckpoint) {
            writesSinceCheckpoint_ = 0;
            db_.exec("PRAGMA wal_checkpoint(PASSIVE)");
        }
        return;
    }
    unsaved_.emplace(key);
    reportWriteFailure(key);
}

// Writes the remembered value of key (or its absence) to the disk.
bool SqlitePreferenceStore::writeStored(std::string_view key) {
    const auto it = values_.find(key);
    const bool present = it != values_.end();
    SqliteStatement& stmt = present ? upsert_ : remove_;
    if (!stmt.valid() || !writable_) return false;
    stmt.bindText(1, key);
    if (present) {
        const PreferenceValue& value = it->second;
        if (const auto* i = std::get_if<int32_t>(&value)) {
            stmt.bindInt(2, kInt);
            stmt.bindInt(3, *i);
        } else if (const auto* f = std::get_if<float>(&value)) {
            stmt.bindInt(2, kFloat);
            stmt.bindDouble(3, *f);
        } else {
            stmt.bindInt(2, kString);
            stmt.bindText(3, std::get<std::string>(value));
        }
    }
    const bool done = stmt.step() == SQLITE_DONE;
    stmt.reset();
    return done;
}

// All of keys in one SQL transaction; on any failure none of them is written.
bool SqlitePreferenceStore::runInTransaction(const std::set<std::string, std::less<>>& keys) {
    if (!writable_) return false;
    const bool begun = begin_.step() == SQLITE_DONE;
    begin_.reset();
    if (!begun) return false;
    bool ok = true;
    for (const std::string& key : keys)
        if (!(ok = writeStored(key))) break;
    if (ok) {
        ok = commit_.step() == SQLITE_DONE;
        commit_.reset();
    }
    if (!ok) {
        rollback_.step();
        rollback_.reset();
    }
    return ok;
}

void SqlitePreferenceStore::beginTransaction() {
    if (transactionDepth_++ > 0) return;
    transactionKeys_.clear();
    sqlTransactionOpen_ = false;
    sqlTransactionFailed_ = false;
}

void SqlitePreferenceStore::commitTransaction() {
    if (transactionDepth_ == 0 || --transactionDepth_ > 0) return;
    bool saved = false;
    if (sqlTransactionOpen_ && !sqlTransactionFailed_) {
        saved = commit_.step() == SQLITE_DONE;
        commit_.reset();
    }
    if (sqlTransactionOpen_ && !saved) {
        rollback_.step();
        rollback_.reset();
    }
    sqlTransactionOpen_ = false;
    if (transactionKeys_.empty()) return;
    if (saved) {
        for (const std::string& key : transactionKeys_)
            if (auto it = unsaved_.find(key); it != unsaved_.end()) unsaved_.erase(it);
        if (failing_) log::info("Preference store is saving again");
        failing_ = false;
        retryUnsaved();
    } else {
        // Held together: the retry writes them in one transaction again, so the action stays whole.
        unsaved_.insert(transactionKeys_.begin(), transactionKeys_.end());
        reportWriteFailure(*transactionKeys_.begin());
    }
    transactionKeys_.clear();
}

void SqlitePreferenceStore::retryUnsaved() {
    if (unsaved_.empty() || transactionDepth_ > 0) return;
    if (runInTransaction(unsaved_)) unsaved_.clear();
}

// One line when saving starts to fail, not one per coin: the game keeps playing meanwhile.
void SqlitePreferenceStore::reportWriteFailure(std::string_view key) {
    if (failing_) return;
    failing_ = true;
    std::string reason = writable_ ? db_.errorMessage() : std::string("the store is read-only");
    log::error("Preference store could not save \"" + std::string(key) + "\" (" + reason +
               "); keeping unsaved values in memory");
}

void SqlitePreferenceStore::sync() {
    retryUnsaved();
    if (!writable_ || transactionDepth_ > 0) return;
    writesSinceCheckpoint_ = 0;
    if (db_.pragmaText("PRAGMA wal_checkpoint(TRUNCATE)").empty())
        log::warning("Preference store checkpoint failed: " + db_.errorMessage());
}

}  // namespace eng
