// The game may be killed at any moment (the phone reclaims it, the player swipes it away). A child
// writes keys in a loop and is killed with SIGKILL at random moments; every reopening must find a
// healthy store holding every value whose set had returned.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "support/TempFolder.h"

namespace {

std::string childProgram() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "prefs_crash_child").string();
}

struct ChildRun {
    int lastConfirmed = -1;  // the last key whose set had returned; -1: none
    bool opened = false;
};

// Reads whole lines from the child's output; the pipe keeps what was written before the kill.
void readLines(int fd, std::string& pending, ChildRun& run) {
    char buffer[4096];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0) pending.append(buffer, static_cast<size_t>(n));
    size_t end;
    // Whole lines only: a line cut off by the kill was never confirmed.
    while ((end = pending.find('\n')) != std::string::npos) {
        std::string line = pending.substr(0, end);
        pending.erase(0, end + 1);
        if (line == "open")
            run.opened = true;
        else
            run.lastConfirmed = std::stoi(line);
    }
}

// Waits (up to a few seconds) until the child says its store is open, keeping what it read.
void waitUntilOpen(int fd, std::string& pending) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    char buffer[256];
    while (pending.find("open\n") == std::string::npos && std::chrono::steady_clock::now() < giveUp) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 50) <= 0) continue;
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) return;
        pending.append(buffer, static_cast<size_t>(n));
    }
}

// Kills the child `lifetime` after it starts, or, with afterOpen, that long after its store is open:
// the first kind lands in the opening itself, the second in the middle of the writes however slowly
// the program starts (a sanitizer build, a busy machine).
ChildRun runAndKill(const std::string& program, const std::string& path, int runNumber,
                    std::chrono::microseconds lifetime, bool afterOpen) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        const std::string run = std::to_string(runNumber);
        execl(program.c_str(), program.c_str(), path.c_str(), run.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string pending;
    if (afterOpen) waitUntilOpen(fds[0], pending);
    std::this_thread::sleep_for(lifetime);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ChildRun result;
    readLines(fds[0], pending, result);
    close(fds[0]);
    return result;
}

std::string quickCheck(const std::string& path) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return result;
}

TEST(PreferenceCrash, EveryReturnedSetSurvivesAKill) {
    const std::string program = childProgram();
    ASSERT_TRUE(std::filesystem::exists(program)) << program;
    eng::log::setEcho(false);
    TempFolder folder;
    const std::string path = folder.file("prefs.sqlite");
    std::mt19937 random(20240611u);
    std::uniform_int_distribution<int> lifetimeUs(0, 25000);

    int confirmedTotal = 0;
    for (int run = 0; run < 250; ++run) {
        ChildRun child =
            runAndKill(program, path, run, std::chrono::microseconds(lifetimeUs(random)), run % 2 == 1);
        if (!child.opened) continue;  // killed before or while opening: nothing was promised
        ASSERT_EQ(quickCheck(path), "ok") << "run " << run;
        auto store = eng::SqlitePreferenceStore::open(path);
        ASSERT_EQ(store->openingNotice(), "") << "run " << run << " needed a repair";
        for (int i = 0; i <= child.lastConfirmed; ++i) {
            const std::string key = "run" + std::to_string(run) + "_" + std::to_string(i);
            ASSERT_EQ(store->getInt(key), i * 7) << key;
            if (i % 3 == 0) {
                ASSERT_TRUE(store->getString(key + "_s").ends_with(key)) << key;
            }
        }
        confirmedTotal += child.lastConfirmed + 1;
    }
    EXPECT_GT(confirmedTotal, 1000) << "the child hardly wrote anything before being killed";
    eng::log::setEcho(true);
}

}  // namespace
