#pragma once
// The preference store in a SQLite file: one table of key, type and value. Each set is its own
// transaction in WAL mode with synchronous=NORMAL, so a value survives a kill of the game the moment
// its set returns; sync() folds the journal back into the file (app to background, exit).
//
// Opening never fails. A file that is not a healthy database is moved aside (never deleted) and
// replaced by the backup taken at the last healthy start, or by a fresh store. A disk that refuses
// writes is logged; the game keeps the refused values in memory for the session and retries them.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/store/PreferenceStore.h"
#include "engine/store/PreferenceValue.h"
#include "engine/store/SqliteConnection.h"

namespace eng {

class SqlitePreferenceStore final : public PreferenceStore {
public:
    static std::unique_ptr<SqlitePreferenceStore> open(const std::string& path);
    ~SqlitePreferenceStore() override;

    int32_t getInt(std::string_view key) override { return intOf(read(key)); }
    void setInt(std::string_view key, int32_t value) override { write(key, value); }
    float getFloat(std::string_view key) override { return floatOf(read(key)); }
    void setFloat(std::string_view key, float value) override { write(key, value); }
    std::string getString(std::string_view key) override { return stringOf(read(key)); }
    void setString(std::string_view key, std::string_view value) override { write(key, std::string(value)); }
    bool hasKey(std::string_view key) override { return read(key).has_value(); }
    void deleteKey(std::string_view key) override { write(key, std::nullopt); }

    void sync() override;
    std::string openingNotice() const override { return notice_; }

    const std::string& path() const { return path_; }
    // Values the disk refused and that are only held in memory for now.
    size_t unsavedCount() const { return unsaved_.size(); }

    // Whether the store could open its file for writing (false: read-only or memory only).
    bool writable() const { return writable_; }

private:
    SqlitePreferenceStore(std::string path, SqliteConnection db, std::string notice);

    std::optional<PreferenceValue> read(std::string_view key);
    std::optional<PreferenceValue> readStored(std::string_view key);
    void write(std::string_view key, std::optional<PreferenceValue> value);
    bool writeStored(std::string_view key, const std::optional<PreferenceValue>& value);
    void retryUnsaved();
    void reportWriteFailure(std::string_view key);

    std::string path_;
    SqliteConnection db_;
    SqliteStatement select_;
    SqliteStatement upsert_;
    SqliteStatement remove_;
    std::string notice_;
    bool writable_ = false;
    std::map<std::string, std::optional<PreferenceValue>, std::less<>> unsaved_;
    bool failing_ = false;
};

}  // namespace eng
