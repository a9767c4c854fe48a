// The game killed at random moments while it plays on the real store: in the first run, in a level,
// inside the win's transaction, during the checkpoint behind the loading screen and the backup at
// start. After every kill the store must be healthy without a repair, every win the child saw
// acknowledged must still be there, and the stored values must agree with each other: every won
// level paid exactly once (the shop's totals, the experience and the wallet are the sums of the
// records), the first-run purse paid exactly once.
//
// GLIMMORA_GAME_KILLS sets the number of kills (default 40; the README gives the long run).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "game/data/GameConstant.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/IntArrayPrefs.h"
#include "game/progress/StoredProgress.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::string childProgram() {
    return (fs::read_symlink("/proc/self/exe").parent_path() / "game_crash_child").string();
}

struct ChildRun {
    bool opened = false;
    std::map<int, int> wins;  // level -> stars, as acknowledged
    int bought = 0;
};

void takeLines(std::string& pending, ChildRun& run) {
    size_t end;
    while ((end = pending.find('\n')) != std::string::npos) {
        std::istringstream line(pending.substr(0, end));
        pending.erase(0, end + 1);
        std::string what;
        line >> what;
        if (what == "open") {
            run.opened = true;
        } else if (what == "won") {
            int level = 0, stars = 0;
            line >> level >> stars;
            run.wins[level] = std::max(run.wins[level], stars);
        } else if (what == "bought") {
            ++run.bought;
        }
    }
}

// Starts the child, waits for its "open" when asked, lets it play for `lifetime` and kills it.
ChildRun runAndKill(const std::string& path, unsigned seed, std::chrono::microseconds lifetime,
                    bool afterOpen) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        const std::string program = childProgram(), s = std::to_string(seed);
        execl(program.c_str(), program.c_str(), path.c_str(), s.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string pending;
    ChildRun run;
    char buffer[4096];
    if (afterOpen) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!run.opened && std::chrono::steady_clock::now() < giveUp) {
            pollfd p{fds[0], POLLIN, 0};
            if (poll(&p, 1, 20) <= 0) continue;
            ssize_t n = read(fds[0], buffer, sizeof buffer);
            if (n <= 0) break;
            pending.append(buffer, static_cast<size_t>(n));
            takeLines(pending, run);
        }
    }
    std::this_thread::sleep_for(lifetime);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) pending.append(buffer, static_cast<size_t>(n));
    takeLines(pending, run);  // a line cut by the kill has no newline and is not taken
    close(fds[0]);
    return run;
}

std::string quickCheck(const std::string& path) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return result;
}

// The cross-key promises of a store the game wrote; "" when all hold.
std::string brokenInvariant(eng::PreferenceStore& s) {
    std::ostringstream why;
    if (!s.hasKey("setInitialCoinsGems"))
        return s.hasKey("GlobalCoins") ? "a purse without its first-run flag" : "";
    int64_t coins = 0, gems = 0, xp = 0, customers = 0, dishes = 0, records = 0;
    for (int level = 1; level <= 50; ++level) {
        auto r = IntArrayPrefs::getIntArray("Restaurant1_level_" + std::to_string(level));
        if (r.empty()) continue;
        if (r.size() != 7)
            return "record of level " + std::to_string(level) + " has " + std::to_string(r.size());
        ++records;
        coins += r[2];
        xp += r[3];
        gems += r[4];
        customers += r[5];
        dishes += r[6];
    }
    auto expectEqual = [&](const char* what, int64_t stored, int64_t expected) {
        if (stored != expected && why.str().empty())
            why << what << ": stored " << stored << ", expected " << expected;
    };
    expectEqual("levels completed", s.getInt("Restaurant1_NbrLevelsCompleted"), records);
    expectEqual("shop coins", s.getInt("Restaurant1_totalCoins"), coins);
    expectEqual("shop gems", s.getInt("Restaurant1_totalGems"), gems);
    expectEqual("shop customers", s.getInt("Restaurant1_totalCustomers"), customers);
    expectEqual("shop dishes", s.getInt("Restaurant1_totalDishes"), dishes);
    expectEqual("experience", s.getInt("Current_Player_XP"), xp);
    // What the wallet holds beyond the purse and the records is level-up rewards, each paid in coins and
    // gems together (level l: l times each bonus) and for levels reached only. A purse paid twice, a
    // win paid without its record or a reward paid in one currency only shows here.
    const int level = std::max(1, s.getInt("Current_Player_XP_LEVEL"));
    int64_t mostRewards = 0;
    for (int l = 2; l <= level; ++l) mostRewards += l;
    const int packs = (s.getInt("noBurnBoost") - 3) / GameConstant::noBurnBoostValueOnPurchase;
    const int64_t extraCoins = s.getInt("GlobalCoins") - GameConstant::STARTING_COINS - coins;
    const int64_t extraGems = s.getInt("GlobalGems") + int64_t{packs} * GameConstant::noBurnBoostGemCost -
                              GameConstant::STARTING_GEMS - gems;
    if (why.str().empty()) {
        if (extraCoins < 0 || extraCoins % GameConstant::XPCoinsLevelBonus != 0 ||
            extraCoins / GameConstant::XPCoinsLevelBonus > mostRewards)
            why << "coins in the wallet: " << extraCoins << " beyond the purse and the records";
        else if (extraGems * GameConstant::XPCoinsLevelBonus != extraCoins * GameConstant::XPGemsLevelBonus)
            why << "gems in the wallet: " << extraGems << " beyond the purse, records and packs, against "
                << extraCoins << " coins";
    }
    if (!why.str().empty())
        why << " (player level " << level << ", reward waiting " << s.getInt("ShowLevelUp") << ", experience "
            << s.getInt("Current_Player_XP") << ", " << records << " levels won)";
    return why.str();
}

int killsWanted() {
    const char* text = std::getenv("GLIMMORA_GAME_KILLS");
    return text ? std::max(1, std::atoi(text)) : 40;
}

TEST(GameCrash, EveryAcknowledgedWinSurvivesAndTheStoreAgreesWithItself) {
    const std::string program = childProgram();
    ASSERT_TRUE(fs::exists(program)) << program;
    eng::log::setEcho(false);
    TempFolder folder;
    std::mt19937 random(20261224u);
    std::uniform_int_distribution<int> playUs(0, 300000);
    const int kills = killsWanted();
    int checked = 0, winsKept = 0;
    std::map<int, int> acknowledged;  // of the current store
    std::string path;
    for (int run = 0; run < kills; ++run) {
        // A new game every twenty kills, so first runs and first wins keep being interrupted too.
        if (run % 20 == 0) {
            path = folder.file("game" + std::to_string(run) + "/prefs.sqlite");
            fs::create_directories(fs::path(path).parent_path());
            acknowledged.clear();
        }
        const bool afterOpen = run % 5 != 0;  // one in five lands in the start: opening, backup, first run
        ChildRun child = runAndKill(
            path, random(), std::chrono::microseconds(playUs(random) / (afterOpen ? 1 : 10)), afterOpen);
        for (auto [level, stars] : child.wins) acknowledged[level] = std::max(acknowledged[level], stars);
        if (!fs::exists(path)) {
            ASSERT_TRUE(acknowledged.empty()) << "run " << run << ": the store is gone";
            continue;
        }
        ASSERT_EQ(quickCheck(path), "ok") << "run " << run;
        eng::PreferenceStore::install(eng::SqlitePreferenceStore::open(path, StoredProgress::measure));
        eng::PreferenceStore& store = eng::PreferenceStore::instance();
        ASSERT_EQ(store.openingNotice(), "") << "run " << run << " needed a repair";
        for (auto [level, stars] : acknowledged) {
            auto record = IntArrayPrefs::getIntArray("Restaurant1_level_" + std::to_string(level));
            ASSERT_EQ(record.size(), 7u)
                << "run " << run << ": the acknowledged win of level " << level << " is lost";
            ASSERT_GE(record[1], stars) << "run " << run << ", level " << level;
            ++winsKept;
        }
        std::string broken = brokenInvariant(store);
        eng::PreferenceStore::install(nullptr);
        ASSERT_EQ(broken, "") << "run " << run;
        ++checked;
    }
    std::printf("[ figures  ] %d kills, %d stores checked, %d acknowledged wins found again\n", kills,
                checked, winsKept);
    EXPECT_GT(winsKept, kills) << "the child hardly won anything before being killed";
    eng::log::setEcho(true);
}

}  // namespace
