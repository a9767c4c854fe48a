// Speed of the real SQLite preference store in a temporary folder: every set is a durable
// transaction (WAL, synchronous=NORMAL), every get a cached prepared statement.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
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

namespace {

// The longest single set among many, as the game thread feels it: the store's promise is that no
// write ever waits for a checkpoint (folded only at quiet moments). Each iteration is a long level of
// 2000 sets followed by the checkpoint of its scene change.
void BM_SetIntLongestStall(benchmark::State& state) {
    StoreInTempFolder fixture;
    fillLikeALongGame(fixture.store());
    int32_t coins = 0;
    double longest = 0, total = 0;
    int64_t sets = 0, overOneMs = 0;
    for (auto _ : state) {
        for (int i = 0; i < 2000; ++i) {
            const auto start = std::chrono::steady_clock::now();
            fixture.store().setInt("GlobalCoins", ++coins);
            const double us =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            longest = std::max(longest, us);
            overOneMs += us > 1000;
            total += us;
            ++sets;
        }
        // The level ends: the journal is folded behind the loading screen, untimed.
        state.PauseTiming();
        fixture.store().sync();
        state.ResumeTiming();
    }
    state.counters["longest_us"] = longest;
    state.counters["mean_us"] = total / static_cast<double>(sets);
    state.counters["over_1ms"] = static_cast<double>(overOneMs);
    state.counters["sets"] = static_cast<double>(sets);
}
BENCHMARK(BM_SetIntLongestStall)->Iterations(5)->Unit(benchmark::kMillisecond);

// A win's writes (record, pay, totals, flags): twelve keys.
void BM_WinOfTwelveWrites(benchmark::State& state) {
    StoreInTempFolder fixture;
    fillLikeALongGame(fixture.store());
    eng::PreferenceStore& s = fixture.store();
    int32_t n = 0;
    for (auto _ : state) {
        ++n;
        s.beginTransaction();
        s.setString("Restaurant1_level_7", "AQEAAAADAAAA+gAAAHgAAAAFAAAACgAAAA4AAAA=");
        for (const char* key :
             {"Restaurant1_Stars_3", "Restaurant1_NbrLevelsCompleted", "Current_Player_XP", "GlobalGems",
              "GlobalCoins", "Restaurant1_totalCustomers", "Restaurant1_totalDishes", "Restaurant1_totalGems",
              "Restaurant1_totalCoins", "showKitchenUpgrade", "Current_Player_XP_LEVEL"})
            s.setInt(key, s.getInt(key) + n);
        s.commitTransaction();
    }
}
BENCHMARK(BM_WinOfTwelveWrites)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
