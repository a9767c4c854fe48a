#pragma once
// The preference store in a SQLite file: one table of key, type and value. The whole table is read
// into memory when the store opens, so a read never touches the disk; every set is written through
// at once, in WAL mode with synchronous=NORMAL, so a value survives a kill of the game the moment its
// set returns. The journal is folded back into the file only at sync() (a level ends, the app goes
// to the background, exit), never in the middle of a write.
//
// Opening never fails. A file that is not a healthy store of ours (not a database, damaged pages,
// an empty file, a database without our table) is moved aside (never deleted) and replaced by the
// backup taken at the last healthy start, or by a fresh store. The backup is refreshed at every
// healthy start, but never by a store holding less progress than it. A disk that refuses writes is
// logged; the game keeps the refused values in memory for the session and retries them.

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/store/PreferenceStore.h"
#include "engine/store/PreferenceValue.h"
#include "engine/store/SqliteConnection.h"

namespace eng {

class SqlitePreferenceStore final : public PreferenceStore {
  public:
    // measure: the game's reading of how much progress a store holds (default: its number of keys).
    static std::unique_ptr<SqlitePreferenceStore> open(const std::string& path, ProgressMeasure measure = {});
    ~SqlitePreferenceStore() override;

    int32_t getInt(std::string_view key) override { return intOf(read(key)); }
    void setInt(std::string_view key, int32_t value) override { write(key, value); }
    float getFloat(std::string_view key) override { return floatOf(read(key)); }
    void setFloat(std::string_view key, float value) override { write(key, value); }
    std::string getString(std::string_view key) override { return stringOf(read(key)); }
    void setString(std::string_view key, std::string_view value) override { write(key, std::string(value)); }
    bool hasKey(std::string_view key) override { return values_.find(key) != values_.end(); }
    void deleteKey(std::string_view key) override { write(key, std::nullopt); }

    void sync() override;
    void beginTransaction() override;
    void commitTransaction() override;
    std::string openingNotice() const override { return notice_; }
    std::string takeOpeningNotice() override;

    const std::string& path() const { return path_; }
    // Values the disk refused and that are only held in memory for now.
    size_t unsavedCount() const { return unsaved_.size(); }

    // Whether the store could open its file for writing (false: read-only or memory only).
    bool writable() const { return writable_; }

  private:
    SqlitePreferenceStore(std::string path, SqliteConnection db, std::string notice);

    std::optional<PreferenceValue> read(std::string_view key) const;
    void write(std::string_view key, std::optional<PreferenceValue> value);
    bool writeStored(std::string_view key);
    bool runInTransaction(const std::set<std::string, std::less<>>& keys);
    void retryUnsaved();
    void reportWriteFailure(std::string_view key);

    std::string path_;
    SqliteConnection db_;
    SqliteStatement upsert_;
    SqliteStatement remove_;
    SqliteStatement begin_;
    SqliteStatement commit_;
    SqliteStatement rollback_;
    std::string notice_;
    bool noticeTaken_ = false;
    bool writable_ = false;
    PreferenceValues values_;
    // Keys whose value on the disk is not the one in values_ yet (a refused write).
    std::set<std::string, std::less<>> unsaved_;
    bool failing_ = false;
    int writesSinceCheckpoint_ = 0;
    // The open action: how deep, which keys it wrote, and whether its SQL transaction still stands.
    int transactionDepth_ = 0;
    std::set<std::string, std::less<>> transactionKeys_;
    bool sqlTransactionOpen_ = false;
    bool sqlTransactionFailed_ = false;
};

}  // namespace eng
