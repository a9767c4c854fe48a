// The game started on damaged stores of every kind: truncated, flipped bytes, zero length, a folder
// in its place, a read-only file, not SQLite, another schema, values of the wrong type, undecodable
// level records. Each start must reach the map; a file that is not a healthy store of ours is set
// aside unchanged (or, where it cannot be replaced, left untouched), the backup never loses progress,
// and the map tells the player once whenever progress was restored, lost or cannot be saved.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "content/Content.h"
#include "engine/core/Log.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/data/GameSetting.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/IntArrayPrefs.h"
#include "game/progress/StoredProgress.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"
#include "support/TestCatalogue.h"

namespace {

namespace fs = std::filesystem;

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
void writeAll(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}
void sql(const std::string& path, const std::string& text) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, text.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// The game's measure of the progress in a store file, read without touching it.
int64_t progressIn(const std::string& path) {
    eng::PreferenceValues keys;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key FROM prefs", -1, &stmt, nullptr) == SQLITE_OK)
            while (sqlite3_step(stmt) == SQLITE_ROW)
                keys.emplace(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), 0);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return StoredProgress::measure(keys);
}

enum class Expect {
    SetAside,  // not ours: moved aside as it was, the backup restored, the notice shown
    Unsaved,   // cannot be written or replaced: left untouched, the notice shown
    Healthy,   // still ours (flipped bytes SQLite does not read, foreign values): no repair needed
};

struct Kind {
    const char* name;
    // Damages the store at path (closed, journal folded); may answer what the start must do.
    std::function<Expect(const std::string& path, std::mt19937& random)> damage;
};

const Kind kKinds[] = {
    {"truncated",
     [](const std::string& p, std::mt19937& r) {
         std::string bytes = readAll(p);
         bytes.resize(r() % bytes.size());
         writeAll(p, bytes);
         return Expect::SetAside;
     }},
    {"flipped bytes",
     [](const std::string& p, std::mt19937& r) {
         std::string bytes = readAll(p);
         for (int i = 0, n = 1 + static_cast<int>(r() % 8); i < n; ++i)
             bytes[r() % bytes.size()] ^= static_cast<char>(1 + r() % 255);
         writeAll(p, bytes);
         return Expect::Healthy;  // or set aside: decided by what SQLite finds
     }},
    {"zero length",
     [](const std::string& p, std::mt19937&) {
         writeAll(p, "");
         return Expect::SetAside;
     }},
    {"a folder",
     [](const std::string& p, std::mt19937&) {
         fs::remove(p);
         fs::create_directory(p);
         return Expect::Unsaved;
     }},
    {"not sqlite",
     [](const std::string& p, std::mt19937& r) {
         std::string bytes(1 + r() % 9000, '\0');
         for (char& c : bytes) c = static_cast<char>(r());
         writeAll(p, bytes);
         return Expect::SetAside;
     }},
    {"another schema",
     [](const std::string& p, std::mt19937&) {
         fs::remove(p);
         sql(p, "CREATE TABLE prefs(name TEXT, amount INTEGER); INSERT INTO prefs VALUES('GlobalCoins', 5)");
         return Expect::SetAside;
     }},
    {"wrong types",
     [](const std::string& p, std::mt19937& r) {
         const char* values[] = {"'3000'", "x'00ff'", "NULL", "1099511627781", "-1099511627781", "4.5"};
         sql(p, std::string("UPDATE prefs SET value = ") + values[r() % 6] + " WHERE key = 'GlobalCoins'");
         sql(p, std::string("UPDATE prefs SET value = ") + values[r() % 6] + " WHERE key = 'Plants_1'");
         return Expect::Healthy;
     }},
    {"bad int arrays",
     [](const std::string& p, std::mt19937& r) {
         const char* texts[] = {"'!!!'", "'AQEAAAAD'", "'AgEAAAA='", "'AQEAAAADAA=='", "''", "'AQ'"};
         sql(p, std::string("UPDATE prefs SET value = ") + texts[r() % 6] +
                    " WHERE key = 'Restaurant1_level_1'");
         return Expect::Healthy;
     }},
    {"read only",
     [](const std::string& p, std::mt19937&) {
         fs::permissions(p, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         return Expect::Unsaved;
     }},
};

class DamagedStarts : public ::testing::TestWithParam<size_t> {};

// One start of the game on the store at path, as the program does it: open, the first run, the map.
// Answers the notice the map showed ("" for none).
std::string startGame(const std::string& path) {
    eng::PreferenceStore::install(eng::SqlitePreferenceStore::open(path, StoredProgress::measure));
    std::string shown;
    {
        TestCatalogue data;
        eng::HeadlessDriver driver;
        registerContent(driver.engine());
        driver.engine().scenes().loadSceneNow("Map");
        driver.stepFrames(3);
        if (eng::SceneObject* notice = driver.engine().find("ProgressNotice/Card/txtMessage"))
            shown = notice->getComponent<eng::Text>()->text;
        // The first map of the session showed it; it is not shown again.
        driver.engine().scenes().loadSceneNow("Map");
        driver.stepFrames(3);
        if (!shown.empty() && driver.engine().find("ProgressNotice")) shown = "shown twice";
        GlobalFunctions::AddCoins(1);  // the session plays on
        if (GlobalFunctions::GetCoins() < 1) shown += " and the session lost its coins";
    }
    eng::PreferenceStore::install(nullptr);
    GlobalFunctions::instance.reset();
    GameSetting::resetToStart();
    return shown;
}

TEST_P(DamagedStarts, EveryKindStartsTheGameAndKeepsWhatCanBeKept) {
    const Kind& kind = kKinds[GetParam() % std::size(kKinds)];
    SCOPED_TRACE(kind.name);
    std::mt19937 random(static_cast<unsigned>(GetParam()) * 7919u + 1);
    eng::log::setEcho(false);
    TempFolder folder;
    const std::string path = folder.file("prefs.sqlite");
    // A game with progress, played over two starts, so the backup holds it.
    {
        auto store = eng::SqlitePreferenceStore::open(path, StoredProgress::measure);
        store->setInt("setInitialCoinsGems", 1);
        store->setInt("GlobalCoins", 4321);
        store->setInt("Plants_1", 2);
        for (int n = 1; n <= 5; ++n)
            store->setString("Restaurant1_level_" + std::to_string(n),
                             IntArrayPrefs::encode({1, 3, 40, 20, 3, 5, 6}));
        store->sync();
    }
    eng::SqlitePreferenceStore::open(path, StoredProgress::measure)->sync();
    const int64_t backupProgress = progressIn(path + ".backup");
    ASSERT_EQ(backupProgress, 11);
    fs::remove(path + "-wal");
    fs::remove(path + "-shm");
    const Expect expected = kind.damage(path, random);
    const std::string damaged = fs::is_regular_file(path) ? readAll(path) : "";

    std::string notice;
    if (expected == Expect::Unsaved && geteuid() == 0 && fs::is_regular_file(path)) {
        // Root writes anywhere: the start runs in a child that gives root up first.
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(10);
            const std::string shown = startGame(path);
            if (write(fds[1], shown.data(), shown.size()) < 0) _exit(11);
            _exit(0);
        }
        close(fds[1]);
        fs::permissions(folder.path(), fs::perms::all);
        char buffer[1024];
        ssize_t n;
        while ((n = read(fds[0], buffer, sizeof buffer)) > 0) notice.append(buffer, static_cast<size_t>(n));
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "the start crashed or could not drop root";
    } else {
        notice = startGame(path);
    }

    std::vector<std::string> aside;
    for (const auto& e : fs::directory_iterator(folder.path()))
        if (e.path().filename().string().starts_with("prefs.sqlite.broken-") &&
            !e.path().string().ends_with("-wal") && !e.path().string().ends_with("-shm"))
            aside.push_back(e.path().string());
    switch (expected) {
        case Expect::SetAside:
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(readAll(aside[0]), damaged) << "the damaged file lies aside as it was";
            EXPECT_NE(notice.find("restored"), std::string::npos) << notice;
            break;
        case Expect::Unsaved:
            EXPECT_TRUE(aside.empty());
            if (fs::is_regular_file(path)) {
                EXPECT_EQ(readAll(path), damaged) << "the file is left untouched";
            }
            EXPECT_NE(notice.find("cannot be saved"), std::string::npos) << notice;
            break;
        case Expect::Healthy:
            if (aside.empty()) {
                EXPECT_EQ(notice, "");  // nothing was repaired
            } else {
                EXPECT_EQ(readAll(aside[0]), damaged);
                EXPECT_FALSE(notice.empty());
            }
            break;
    }
    EXPECT_EQ(notice.find("twice"), std::string::npos) << notice;
    EXPECT_EQ(notice.find("lost its coins"), std::string::npos) << notice;
    // The backup never holds less than before.
    EXPECT_GE(progressIn(path + ".backup"), backupProgress);
    fs::permissions(folder.path(), fs::perms::all);
    if (fs::exists(path) && !fs::is_directory(path)) fs::permissions(path, fs::perms::owner_all);
    eng::log::setEcho(true);
}

// One hundred starts, about eleven of each kind.
INSTANTIATE_TEST_SUITE_P(OneHundred, DamagedStarts, ::testing::Range<size_t>(0, 100), [](const auto& info) {
    return caseName(kKinds[info.param % std::size(kKinds)].name) + "_" + std::to_string(info.param);
});

}  // namespace
