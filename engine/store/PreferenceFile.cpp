/*
 * Uses the error_code forms of the std::filesystem calls, so a failed copy or rename comes back as
 * false or an empty name instead of a filesystem_error, and a failed removal passes silently.
 * moveAside touches the companions only once the main file has moved.
 */
#include "engine/store/PreferenceFile.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace eng::preference_file {
namespace fs = std::filesystem;
namespace {

std::string timeSuffix() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// A name next to path that is not taken yet; a second damage within the same second gets a counter.
std::string freeAsideName(const std::string& path) {
    std::string base = path + ".broken-" + timeSuffix();
    std::string name = base;
    // The counter starts at 2, so the second file set aside within one second ends in "-2".
    for (int n = 2; exists(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

}  // namespace

std::string backupPath(const std::string& path) {
    return path + ".backup";
}

bool exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

std::string moveAside(const std::string& path) {
    std::string aside = freeAsideName(path);
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) return {};
    // SQLite finds these files by adding the suffix to the database's name, so they must follow
    // the new name to stay usable with it. A companion that cannot be moved does not change the
    // result.
    for (const char* companion : {"-wal", "-shm"}) {
        std::error_code ignored;
        if (exists(path + companion)) fs::rename(path + companion, aside + companion, ignored);
    }
    return aside;
}

bool copy(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    return !ec;
}

bool replace(const std::string& from, const std::string& to) {
    std::error_code ec;
    // On POSIX a rename within one file system swaps the target in one step, whereas a copy that
    // fails can leave it partly written.
    fs::rename(from, to, ec);
    return !ec;
}

void removeIfPresent(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

}  // namespace eng::preference_file
