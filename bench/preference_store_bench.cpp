// Speed of the real SQLite preference store in a temporary folder: every set is a durable
// transaction (WAL, synchronous=NORMAL), every get a cached prepared statement.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "game/progress/IntArrayPrefs.h"

namespace {

// A store in a fresh temporary folder, gone with the fixture.
class StoreInTempFolder {
public:
    StoreInTempFolder() {
        eng::log::setEcho(false);
        std::string pattern = (std::filesystem::temp_directory_path() / "glimmora-bench-XXXXXX").string();
        folder_ = mkdtemp(pattern.data()) ? pattern : std::string(".");
        store_ = eng::SqlitePreferenceStore::open(folder_ + "/prefs.sqlite");
    }
    ~StoreInTempFolder() {
        store_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    eng::SqlitePreferenceStore& store() { return *store_; }
    std::unique_ptr<eng::SqlitePreferenceStore> release() { return std::move(store_); }

private:
    std::string folder_;
    std::unique_ptr<eng::SqlitePreferenceStore> store_;
};

// A store of the size a long game reaches: records of 200 levels and a few hundred counters.
void fillLikeALongGame(eng::PreferenceStore& store) {
    for (int r = 1; r <= 4; ++r)
        for (int n = 1; n <= 50; ++n)
            store.setString("Restaurant" + std::to_string(r) + "_level_" + std::to_string(n),
                            "AQEAAAADAAAA+gAAAHgAAAAFAAAACgAAAA4AAAA=");
    for (int i = 0; i < 300; ++i) store.setInt("counter_" + std::to_string(i), i);
}

void BM_SetInt(benchmark::State& state) {
    StoreInTempFolder fixture;
    fillLikeALongGame(fixture.store());
    int32_t coins = 0;
    for (auto _ : state) fixture.store().setInt("GlobalCoins", ++coins);
}
BENCHMARK(BM_SetInt)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_GetInt(benchmark::State& state) {
    StoreInTempFolder fixture;
    fillLikeALongGame(fixture.store());
    fixture.store().setInt("GlobalCoins", 3000);
    for (auto _ : state) benchmark::DoNotOptimize(fixture.store().getInt("GlobalCoins"));
}
BENCHMARK(BM_GetInt)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SetIntArray(benchmark::State& state) {
    StoreInTempFolder fixture;
    fillLikeALongGame(fixture.store());
    eng::PreferenceStore::install(fixture.release());
    std::vector<int32_t> record{1, 3, 250, 120, 5, 10, 14};
    for (auto _ : state) {
        ++record[2];
        IntArrayPrefs::setIntArray("Restaurant2_level_7", record);
    }
    eng::PreferenceStore::install(nullptr);
}
BENCHMARK(BM_SetIntArray)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
