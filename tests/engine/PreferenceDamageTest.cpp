// Stores that are not healthy stores of ours, values the game never writes, and actions whose
// writes must land together.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "engine/core/Log.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "engine/store/StoreTransaction.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

void writeFile(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Runs SQL straight on a file, as another program (or a hand edit) would.
void runSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

class PreferenceDamage : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::log::setEcho(false);
        eng::log::clearHistory();
        path_ = folder_.file("prefs.sqlite");
    }
    void TearDown() override { eng::log::setEcho(true); }

    std::vector<std::string> brokenFiles() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(folder_.path()))
            if (e.path().filename().string().starts_with("prefs.sqlite.broken-"))
                out.push_back(e.path().string());
        return out;
    }
    // A game with progress, closed cleanly and opened once more, so the backup holds it.
    void playedGame() {
        {
            auto store = eng::SqlitePreferenceStore::open(path_);
            store->setInt("GlobalCoins", 4321);
            store->setString("Restaurant1_level_1", "AQEAAAADAAAA+gAAAHgAAAAFAAAACgAAAA4AAAA=");
        }
        eng::SqlitePreferenceStore::open(path_);
    }

    TempFolder folder_;
    std::string path_;
};

// Each of these is not a store of ours: it is set aside as it was and the backup takes its place.
struct Damage {
    const char* name;
    std::function<void(const std::string& path)> make;
};
// Prints the case by what it is about, not as a dump of its bytes.
void PrintTo(const Damage& c, std::ostream* os) {
    *os << c.name;
}

class DamagedStore : public PreferenceDamage, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStore, IsSetAsideAndTheBackupRestored) {
    playedGame();
    fs::remove(path_ + "-wal");
    fs::remove(path_ + "-shm");
    GetParam().make(path_);
    const std::string damaged = readFile(path_);
    const auto backupBefore = readFile(path_ + ".backup");

    auto store = eng::SqlitePreferenceStore::open(path_);
    EXPECT_EQ(store->getInt("GlobalCoins"), 4321);
    EXPECT_TRUE(store->hasKey("Restaurant1_level_1"));
    EXPECT_NE(store->openingNotice().find("restored from the last backup"), std::string::npos);
    auto broken = brokenFiles();
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(readFile(broken[0]), damaged);
    // The start after a repair writes into the restored store, not into nothing.
    store->setInt("GlobalGems", 12);
    store.reset();
    auto again = eng::SqlitePreferenceStore::open(path_);
    EXPECT_EQ(again->getInt("GlobalGems"), 12);
    EXPECT_EQ(again->openingNotice(), "");
    EXPECT_GE(readFile(path_ + ".backup").size(), backupBefore.size() / 2);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedStore,
    ::testing::Values(Damage{"zero length", [](const std::string& p) { writeFile(p, ""); }},
                      Damage{"one byte", [](const std::string& p) { writeFile(p, "S"); }},
                      Damage{"a database without the table",
                             [](const std::string& p) {
                                 fs::remove(p);
                                 runSql(p, "CREATE TABLE other(x)");
                             }},
                      Damage{"a database with another schema",
                             [](const std::string& p) {
                                 fs::remove(p);
                                 runSql(p, "CREATE TABLE prefs(name TEXT, amount INTEGER)");
                             }},
                      Damage{"an empty database",
                             [](const std::string& p) {
                                 fs::remove(p);
                                 runSql(p, "PRAGMA user_version=3");
                             }}),
    [](const auto& info) { return caseName(info.param.name); });

TEST_F(PreferenceDamage, AStoreWithLessProgressNeverReplacesTheBackup) {
    playedGame();
    // The file loses its rows (a tool that "cleans" it); the backup must not follow it.
    runSql(path_, "DELETE FROM prefs");
    const std::string backup = readFile(path_ + ".backup");
    {
        auto store = eng::SqlitePreferenceStore::open(path_);
        EXPECT_FALSE(store->hasKey("GlobalCoins"));
    }
    EXPECT_EQ(readFile(path_ + ".backup"), backup);
    EXPECT_TRUE(eng::log::contains("it is kept as it is"));
    // The game's own reading of progress decides when one is given.
    auto measure = [](const eng::PreferenceValues& v) {
        return static_cast<int64_t>(v.count("Restaurant1_level_1"));
    };
    runSql(path_, "INSERT INTO prefs VALUES('Restaurant1_level_1', 2, 'AQEAAAA=')");
    eng::SqlitePreferenceStore::open(path_, measure);
    EXPECT_NE(readFile(path_ + ".backup"), backup);
}

TEST_F(PreferenceDamage, AMissingFileIsRestoredFromTheBackup) {
    playedGame();
    fs::remove(path_);
    fs::remove(path_ + "-wal");
    auto store = eng::SqlitePreferenceStore::open(path_);
    EXPECT_EQ(store->getInt("GlobalCoins"), 4321);
    EXPECT_NE(store->openingNotice(), "");
    EXPECT_EQ(store->takeOpeningNotice(), store->openingNotice());
    EXPECT_EQ(store->takeOpeningNotice(), "");  // shown once
}

TEST_F(PreferenceDamage, AFirstStartHasNoNoticeAndLeavesNoStagingFiles) {
    auto store = eng::SqlitePreferenceStore::open(path_);
    EXPECT_EQ(store->openingNotice(), "");
    for (const auto& e : fs::directory_iterator(folder_.path()))
        EXPECT_FALSE(e.path().string().ends_with(".creating")) << e.path();
}

// Values the game never writes read as absent (the key's default), each with a log line.
TEST_F(PreferenceDamage, ForeignValuesReadAsAbsentWithALogLine) {
    { eng::SqlitePreferenceStore::open(path_)->setInt("GlobalGems", 30); }
    struct Row {
        const char* key;
        const char* sql;  // type, value
        const char* log;
    };
    const Row rows[] = {
        {"CoinsAsText", "0, '3000'", "wrong type"},
        {"CoinsAsBlob", "0, x'0102'", "wrong type"},
        {"CoinsAsNull", "0, NULL", "wrong type"},
        {"CoinsTooLarge", "0, 1099511627781", "too large for an int"},  // 2^40 + 5
        {"VolumeTooLarge", "1, 1e300", "outside the float range"},
        {"TimeAsNumber", "2, 42", "wrong type"},
        {"UnknownType", "7, 1", "type the game never writes"},
    };
    for (const Row& r : rows)
        runSql(path_, std::string("INSERT INTO prefs VALUES('") + r.key + "', " + r.sql + ")");
    auto store = eng::SqlitePreferenceStore::open(path_);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        EXPECT_FALSE(store->hasKey(r.key));
        EXPECT_EQ(store->getInt(r.key), 0);
        bool logged = false;
        for (const auto& line : eng::log::history())
            logged |= line.find(r.key) != std::string::npos && line.find(r.log) != std::string::npos;
        EXPECT_TRUE(logged);
    }
    EXPECT_EQ(store->getInt("GlobalGems"), 30);
    EXPECT_TRUE(brokenFiles().empty());  // a foreign value is no reason to set the store aside
    store->setInt("CoinsAsText", 5);     // the next write repairs it
    store.reset();
    EXPECT_EQ(eng::SqlitePreferenceStore::open(path_)->getInt("CoinsAsText"), 5);
}

// A kill inside an action leaves none of its writes; after its commit, all of them.
TEST_F(PreferenceDamage, AnActionsWritesLandTogetherOrNotAtAll) {
    { eng::SqlitePreferenceStore::open(path_)->setInt("GlobalCoins", 100); }
    for (bool killBeforeCommit : {true, false}) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto store = eng::SqlitePreferenceStore::open(path_);
            {
                eng::StoreTransaction win(*store);
                store->setString("Restaurant1_level_3", "AQEAAAA=");
                store->setInt("GlobalCoins", store->getInt("GlobalCoins") + 250);
                {
                    eng::StoreTransaction nested(*store);
                    store->setInt("GlobalGems", 3);
                }
                if (store->getInt("GlobalGems") != 3) _exit(3);  // readers inside see the action
                if (killBeforeCommit) _exit(0);                  // as a kill would: no destructors
            }
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        auto store = eng::SqlitePreferenceStore::open(path_);
        SCOPED_TRACE(killBeforeCommit ? "killed inside" : "committed");
        EXPECT_EQ(store->hasKey("Restaurant1_level_3"), !killBeforeCommit);
        EXPECT_EQ(store->getInt("GlobalCoins"), killBeforeCommit ? 100 : 350);
        EXPECT_EQ(store->hasKey("GlobalGems"), !killBeforeCommit);
    }
}

// Reads come from memory, so a second program writing the file meanwhile is not seen until reopening;
// the store's own writes are on the disk when the set returns.
TEST_F(PreferenceDamage, WritesGoThroughAtOnceWithoutACheckpoint) {
    auto store = eng::SqlitePreferenceStore::open(path_);
    for (int i = 0; i < 2000; ++i) store->setInt("k" + std::to_string(i), i);
    // No automatic checkpoint: the journal holds the writes until the next quiet moment.
    EXPECT_GT(fs::file_size(path_ + "-wal"), 1000u * 4096u / 4);
    auto other = eng::SqlitePreferenceStore::open(path_);
    EXPECT_EQ(other->getInt("k1999"), 1999);
    store->sync();
    EXPECT_EQ(fs::file_size(path_ + "-wal"), 0u);
}

}  // namespace

namespace {

// A store still holding values the disk refused says so when it closes among the statics at exit;
// the log it writes to must still be there (under the sanitizers a use after free fails this child).
TEST(PreferenceClosing, AtExitWithUnsavedValuesIsClean) {
    TempFolder folder;
    const std::string path = folder.file("prefs.sqlite");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The store's slot before the log's state, as in a game that reads a value before it logs:
        // statics go in the reverse order, so the log's would go first.
        eng::PreferenceStore::instance();
        eng::log::setEcho(false);
        eng::PreferenceStore::install(eng::SqlitePreferenceStore::open(path));
        signal(SIGXFSZ, SIG_IGN);
        rlimit tiny{1, 1};
        setrlimit(RLIMIT_FSIZE, &tiny);
        eng::PreferenceStore::instance().setString("RewardedVideoTime", std::string(20000, '7'));
        std::exit(eng::log::contains("could not save") ? 0 : 3);  // statics, the store among them, go now
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
