// Faults of the store file: none may crash the game or lose what was stored before.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/Log.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class PreferenceFaults : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::log::setEcho(false);
        eng::log::clearHistory();
        path_ = folder_.file("prefs.sqlite");
    }
    void TearDown() override { eng::log::setEcho(true); }

    void writeFile(const std::string& path, const std::string& content) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
    }
    std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Files set aside next to the store.
    std::vector<std::string> brokenFiles() {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(folder_.path()))
            if (e.path().filename().string().starts_with("prefs.sqlite.broken-"))
                out.push_back(e.path().string());
        return out;
    }
    // A store holding one value, closed cleanly.
    void storeValue(const char* key, int value) {
        auto store = eng::SqlitePreferenceStore::open(path_);
        store->setInt(key, value);
    }

    TempFolder folder_;
    std::string path_;
};

TEST_F(PreferenceFaults, GarbageFileIsSetAsideAndAFreshStoreTakesItsPlace) {
    writeFile(path_, std::string("this is not a database, just some text the player's phone left here\n") +
                         std::string(5000, 'x'));
    auto store = eng::SqlitePreferenceStore::open(path_);
    store->setInt("GlobalCoins", 10);
    EXPECT_EQ(store->getInt("GlobalCoins"), 10);
    EXPECT_NE(store->openingNotice(), "");
    EXPECT_TRUE(eng::log::contains("moved aside"));
    auto broken = brokenFiles();
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_TRUE(readFile(broken[0]).starts_with("this is not a database"));
}

TEST_F(PreferenceFaults, DamagedFileIsReplacedByTheBackupOfTheLastHealthyStart) {
    storeValue("GlobalCoins", 3000);
    {
        auto store = eng::SqlitePreferenceStore::open(path_);  // a healthy start: takes the backup
        store->setInt("GlobalGems", 30);                       // after the backup, so lost with the file
    }
    writeFile(path_, std::string(8192, '\x5a'));
    auto store = eng::SqlitePreferenceStore::open(path_);
    EXPECT_EQ(store->getInt("GlobalCoins"), 3000);
    EXPECT_FALSE(store->hasKey("GlobalGems"));
    EXPECT_NE(store->openingNotice().find("backup"), std::string::npos);
    EXPECT_EQ(brokenFiles().size(), 1u);
}

TEST_F(PreferenceFaults, DamagedPagesFailTheCheckAndAreSetAside) {
    {
        auto store = eng::SqlitePreferenceStore::open(path_);
        for (int i = 0; i < 2000; ++i) store->setString("key" + std::to_string(i), std::string(40, 'v'));
        store->sync();
    }
    {
        auto store = eng::SqlitePreferenceStore::open(path_);  // backup with all 2000 keys
        store->sync();
    }
    // Scribble over a page in the middle of the table; the header stays intact.
    const auto size = fs::file_size(path_);
    ASSERT_GT(size, 16384u);
    std::fstream f(path_, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(static_cast<std::streamoff>(size / 2 / 4096 * 4096));
    f << std::string(4096, '\xee');
    f.close();

    auto store = eng::SqlitePreferenceStore::open(path_);
    EXPECT_EQ(brokenFiles().size(), 1u);
    EXPECT_EQ(store->getString("key1999"), std::string(40, 'v'));
    EXPECT_NE(store->openingNotice(), "");
}

TEST_F(PreferenceFaults, DamagedBackupIsNotUsed) {
    storeValue("GlobalCoins", 3000);
    eng::SqlitePreferenceStore::open(path_);  // takes the backup
    writeFile(path_ + ".backup", "also broken");
    writeFile(path_, "broken");
    auto store = eng::SqlitePreferenceStore::open(path_);
    EXPECT_FALSE(store->hasKey("GlobalCoins"));
    store->setInt("GlobalCoins", 1);
    EXPECT_EQ(store->getInt("GlobalCoins"), 1);
    EXPECT_EQ(store->openingNotice().find("backup"), std::string::npos);
    EXPECT_TRUE(eng::log::contains("damaged too"));
}

// The file system refuses to grow any file (a full disk): sets do not crash, the session keeps the
// new values, the stored ones are untouched, and saving resumes once there is room again.
TEST_F(PreferenceFaults, FullDiskKeepsOldValuesAndRetriesLater) {
    auto store = eng::SqlitePreferenceStore::open(path_);
    store->setInt("GlobalCoins", 100);
    store->sync();

    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = old;
    tiny.rlim_cur = 1;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    store->setInt("GlobalCoins", 250);
    store->setString("RewardedVideoTime", "-1");
    const size_t unsaved = store->unsavedCount();
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(unsaved, 2u);
    EXPECT_EQ(store->getInt("GlobalCoins"), 250);
    EXPECT_TRUE(eng::log::contains("could not save \"GlobalCoins\""));
    {
        auto second = eng::SqlitePreferenceStore::open(path_);
        EXPECT_EQ(second->getInt("GlobalCoins"), 100);
        EXPECT_FALSE(second->hasKey("RewardedVideoTime"));
    }
    store->setInt("GlobalGems", 5);  // room again: the held values go in with it
    EXPECT_EQ(store->unsavedCount(), 0u);
    store.reset();
    auto reopened = eng::SqlitePreferenceStore::open(path_);
    EXPECT_EQ(reopened->getInt("GlobalCoins"), 250);
    EXPECT_EQ(reopened->getString("RewardedVideoTime"), "-1");
    EXPECT_EQ(reopened->getInt("GlobalGems"), 5);
}

// A store the game may not write: the file alone, or the file and its folder. Runs in a child
// process that, when the tests run as root, gives up root first (root writes anywhere).
class PreferenceReadOnly : public PreferenceFaults, public ::testing::WithParamInterface<bool> {};

TEST_P(PreferenceReadOnly, RefusesWritesWithoutHarm) {
    const bool folderToo = GetParam();
    storeValue("GlobalCoins", 3000);
    const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const auto traversable = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    fs::permissions(path_, readOnly);
    fs::permissions(folder_.path(), folderToo ? readOnly | traversable : fs::perms::all);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
        auto store = eng::SqlitePreferenceStore::open(path_);
        if (store->getInt("GlobalCoins") != 3000) _exit(11);
        store->setInt("GlobalCoins", 4000);
        store->sync();
        if (store->getInt("GlobalCoins") != 4000) _exit(12);  // the session goes on with it
        if (store->openingNotice().empty()) _exit(13);
        if (!eng::log::contains("cannot be written")) _exit(14);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    fs::permissions(folder_.path(), fs::perms::owner_all);
    fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10 setuid, 11 old value, 12 session value, 13 notice, 14 log";
    EXPECT_TRUE(brokenFiles().empty());
    auto store = eng::SqlitePreferenceStore::open(path_);
    EXPECT_EQ(store->getInt("GlobalCoins"), 3000);
    EXPECT_EQ(store->openingNotice(), "");
}

INSTANTIATE_TEST_SUITE_P(Places, PreferenceReadOnly, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "FileAndFolder" : "FileOnly"; });

TEST_F(PreferenceFaults, UnopenableLocationFallsBackToMemory) {
    auto store = eng::SqlitePreferenceStore::open(folder_.file("no/such/folder/prefs.sqlite"));
    store->setInt("GlobalCoins", 7);
    EXPECT_EQ(store->getInt("GlobalCoins"), 7);
    EXPECT_NE(store->openingNotice(), "");
    EXPECT_TRUE(eng::log::contains("kept in memory only"));
}

}  // namespace
