// The preference store opening arbitrary bytes as its file (and as its backup, for inputs that
// say so): it must open, keep the session's values, and either leave a healthy file of ours as it is
// or set the foreign one aside unchanged; never crash.
//
//   fuzz_store_file CORPUS tests/fuzz/corpus/store

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeAll(const fs::path& path, const uint8_t* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fs::path dir = [] {
        eng::log::setEcho(false);
        const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        return base / ("glimmora-fuzz-store-" + std::to_string(getpid()));
    }();
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path path = dir / "prefs.sqlite";
    writeAll(path, data, size);
    // An odd first byte: the same bytes stand as the backup too, so restoring is fuzzed as well.
    if (size > 0 && (data[0] & 1)) writeAll(dir / "prefs.sqlite.backup", data, size);
    {
        auto store = eng::SqlitePreferenceStore::open(path.string());
        for (const char* key : {"GlobalCoins", "Restaurant1_level_1", "VolumeMusic", "RewardedVideoTime"}) {
            (void)store->getInt(key);
            (void)store->getFloat(key);
            (void)store->getString(key);
        }
        store->setInt("GlobalCoins", 1234);
        if (store->getInt("GlobalCoins") != 1234) std::abort();  // the session keeps what it wrote
        store->sync();
    }
    // A file that was not ours lies aside exactly as it was.
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.find(".broken-") != std::string::npos && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos && name.rfind("prefs.sqlite.broken-", 0) == 0 &&
            readAll(e.path()) != std::string(reinterpret_cast<const char*>(data), size))
            std::abort();
    }
    eng::log::clearHistory();
    return 0;
}
