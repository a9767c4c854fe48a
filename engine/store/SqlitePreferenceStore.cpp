#include "engine/store/SqlitePreferenceStore.h"

#include <sqlite3.h>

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
constexpr std::string_view kSelect = "SELECT type, value FROM prefs WHERE key = ?1";
constexpr std::string_view kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr std::string_view kDelete = "DELETE FROM prefs WHERE key = ?1";

const char* const kRestoredNotice = "Your saved progress was damaged and has been restored from the last backup.";
const char* const kFreshNotice =
    "Your saved progress was damaged and could not be restored, so a new game has begun. "
    "The damaged file has been kept.";
const char* const kUnsavedNotice = "Your progress cannot be saved on this device right now.";

// Brings a freshly opened connection into service: WAL, the table, and a quick integrity check.
OpenFault makeReady(SqliteConnection& db) {
    if (!db.valid()) return db.fault();
    // The first read of the header is what tells a database from any other file.
    if (int rc = db.exec("SELECT count(*) FROM sqlite_schema"); rc != SQLITE_OK) return SqliteConnection::classify(rc);
    if (db.pragmaText("PRAGMA quick_check") != "ok") return OpenFault::NotADatabase;
    if (db.readOnly()) return OpenFault::None;
    // An in-memory fallback answers "memory"; a file that refuses WAL cannot keep our promise.
    if (std::string mode = db.pragmaText("PRAGMA journal_mode=WAL"); mode != "wal" && mode != "memory")
        return OpenFault::Unavailable;
    if (int rc = db.exec("PRAGMA synchronous=NORMAL"); rc != SQLITE_OK) return SqliteConnection::classify(rc);
    if (int rc = db.exec(kCreateTable); rc != SQLITE_OK) return SqliteConnection::classify(rc);
    return OpenFault::None;
}

SqliteConnection openReady(const std::string& path, OpenFault& fault,
                           SqliteConnection::Mode mode = SqliteConnection::Mode::ReadWrite) {
    SqliteConnection db = SqliteConnection::open(path, mode);
    fault = makeReady(db);
    if (fault != OpenFault::None) db = SqliteConnection{};
    return db;
}

// The copy made at the last healthy start, checked before it takes the damaged file's place.
bool restoreBackup(const std::string& path) {
    const std::string backup = pf::backupPath(path);
    if (!pf::exists(backup)) return false;
    const std::string staging = path + ".restoring";
    if (!pf::copy(backup, staging)) return false;
    OpenFault fault;
    bool healthy = openReady(staging, fault).valid();
    pf::removeIfPresent(staging + "-wal");
    pf::removeIfPresent(staging + "-shm");
    if (healthy && pf::replace(staging, path)) return true;
    pf::removeIfPresent(staging);
    log::error("Preference backup " + backup + " is damaged too; it is not used");
    return false;
}

// One backup, refreshed after every healthy start; written beside and swapped in, so a failure
// halfway leaves the previous backup as it was.
void refreshBackup(SqliteConnection& db, const std::string& path) {
    const std::string backup = pf::backupPath(path);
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
    SqliteConnection db = openReady(path, fault);
    if (!db.valid()) return db;
    notice = restored ? kRestoredNotice : kFreshNotice;
    log::warning(restored ? "Preferences restored from " + pf::backupPath(path) : "Preferences started afresh");
    return db;
}

// No way to write the file: read what is there if we can, else keep this session's values in memory.
SqliteConnection fallback(const std::string& path, std::string& notice) {
    notice = kUnsavedNotice;
    OpenFault fault;
    SqliteConnection db = openReady(path, fault, SqliteConnection::Mode::ReadOnly);
    if (!db.valid()) db = openReady(path, fault, SqliteConnection::Mode::Frozen);
    if (db.valid()) {
        log::error("Preference file " + path + " cannot be written; progress is read but not saved");
        return db;
    }
    log::error("Preference file " + path + " cannot be opened; progress is kept in memory only");
    return openReady(":memory:", fault);
}

}  // namespace

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::open(const std::string& path) {
    std::string notice;
    OpenFault fault;
    SqliteConnection db = openReady(path, fault);
    if (db.valid() && db.readOnly()) {
        notice = kUnsavedNotice;
        log::error("Preference file " + path + " cannot be written; progress is read but not saved");
    } else if (db.valid()) {
        refreshBackup(db, path);
    }
    if (fault == OpenFault::NotADatabase) db = recover(path, notice, fault);
    if (!db.valid()) db = fallback(path, notice);
    return std::unique_ptr<SqlitePreferenceStore>(new SqlitePreferenceStore(path, std::move(db), notice));
}

SqlitePreferenceStore::SqlitePreferenceStore(std::string path, SqliteConnection db, std::string notice)
    : path_(std::move(path)), db_(std::move(db)), notice_(std::move(notice)) {
    select_ = db_.prepare(kSelect);
    upsert_ = db_.prepare(kUpsert);
    remove_ = db_.prepare(kDelete);
    writable_ = !db_.readOnly() && upsert_.valid();
    if (!select_.valid()) log::error("Preference store has no readable table: " + db_.errorMessage());
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    retryUnsaved();
    if (!unsaved_.empty())
        log::error("Preference store closed with " + std::to_string(unsaved_.size()) + " values it could not save");
}

std::optional<PreferenceValue> SqlitePreferenceStore::read(std::string_view key) {
    auto pending = unsaved_.find(key);
    if (pending != unsaved_.end()) return pending->second;
    return readStored(key);
}

std::optional<PreferenceValue> SqlitePreferenceStore::readStored(std::string_view key) {
    if (!select_.valid()) return std::nullopt;
    select_.bindText(1, key);
    std::optional<PreferenceValue> value;
    if (int rc = select_.step(); rc == SQLITE_ROW) {
        switch (select_.columnType(0) == SQLITE_INTEGER ? select_.columnInt(0) : -1) {
            case kInt: value = static_cast<int32_t>(select_.columnInt(1)); break;
            case kFloat: value = static_cast<float>(select_.columnDouble(1)); break;
            case kString: value = select_.columnText(1); break;
            default: break;
        }
    } else if (rc != SQLITE_DONE) {
        log::error("Preference store could not read \"" + std::string(key) + "\": " + db_.errorMessage());
    }
    select_.reset();
    return value;
}

void SqlitePreferenceStore::write(std::string_view key, std::optional<PreferenceValue> value) {
    if (writeStored(key, value)) {
        if (auto it = unsaved_.find(key); it != unsaved_.end()) unsaved_.erase(it);
        if (failing_) log::info("Preference store is saving again");
        failing_ = false;
        retryUnsaved();
        return;
    }
    unsaved_.insert_or_assign(std::string(key), std::move(value));
    reportWriteFailure(key);
}

bool SqlitePreferenceStore::writeStored(std::string_view key, const std::optional<PreferenceValue>& value) {
    SqliteStatement& stmt = value ? upsert_ : remove_;
    if (!stmt.valid() || !writable_) return false;
    stmt.bindText(1, key);
    if (value) {
        if (const auto* i = std::get_if<int32_t>(&*value)) {
            stmt.bindInt(2, kInt);
            stmt.bindInt(3, *i);
        } else if (const auto* f = std::get_if<float>(&*value)) {
            stmt.bindInt(2, kFloat);
            stmt.bindDouble(3, *f);
        } else {
            stmt.bindInt(2, kString);
            stmt.bindText(3, std::get<std::string>(*value));
        }
    }
    const bool done = stmt.step() == SQLITE_DONE;
    stmt.reset();
    return done;
}

void SqlitePreferenceStore::retryUnsaved() {
    while (!unsaved_.empty()) {
        auto it = unsaved_.begin();
        if (!writeStored(it->first, it->second)) return;
        unsaved_.erase(it);
    }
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
    if (!writable_) return;
    if (db_.pragmaText("PRAGMA wal_checkpoint(TRUNCATE)").empty())
        log::warning("Preference store checkpoint failed: " + db_.errorMessage());
}

}  // namespace eng
