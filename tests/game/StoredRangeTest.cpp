// A saved file is outside input: stored levels, counts and shop numbers outside what the rules take
// are clamped to the nearest valid value with one log line, and a level still loads and plays.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/data/GameSetting.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/StoredRange.h"
#include "support/CaseName.h"
#include "tests/game/LevelFlowFixture.h"

namespace {

struct StoredDecor {
    const char* name;
    int stored;
    int used;
};
// Prints the case by what it is about, not as a dump of its bytes.
void PrintTo(const StoredDecor& c, std::ostream* os) {
    *os << c.name;
}

class StoredDecorLevel : public LevelFlowFixture, public ::testing::WithParamInterface<StoredDecor> {};

TEST_P(StoredDecorLevel, IsClampedWhereALevelReadsIt) {
    const StoredDecor& c = GetParam();
    for (int level = 0; level <= 3; ++level) data->decor("Plants", level).waitingtime = 10 * (level + 1);
    prefs().setInt("Plants_1", c.stored);
    for (const char* item : {"Aquarium_1", "TV_1", "Tables_1"}) prefs().setInt(item, c.stored);
    prefs().setInt("BurgerDishUpgrade", c.stored);
    LevelDB record = TestCatalogue::defaultLevel();
    startLevel(record);
    closeBoosterPopup();
    driver->runFor(8);  // customers come, the kitchen runs, the decor effects apply
    EXPECT_EQ(GameSetting::TIME_CUS, record.customerWaitingTime + 10 * (c.used + 1));
    if (c.stored != c.used) {
        EXPECT_TRUE(
            eng::log::contains("Stored \"Plants_1\" = " + std::to_string(c.stored) + " is outside 0..3"));
    }
}

INSTANTIATE_TEST_SUITE_P(Values, StoredDecorLevel,
                         ::testing::Values(StoredDecor{"huge", 100000, 3}, StoredDecor{"five", 5, 3},
                                           StoredDecor{"fifty", 50, 3}, StoredDecor{"minus one", -1, 0},
                                           StoredDecor{"lowest int", INT32_MIN, 0}, StoredDecor{"two", 2, 2}),
                         [](const auto& info) { return caseName(info.param.name); });

TEST(StoredRangeRead, ShopsLevelsAndCountsStayInTheirRanges) {
    eng::log::setEcho(false);
    eng::PreferenceStore::install(nullptr);
    auto& store = eng::PreferenceStore::instance();
    struct Case {
        const char* key;
        int stored;
        int shop, level;  // what the level-progress service then reads
    };
    for (const Case& c : {Case{"currentRestaurant", 9, 4, 1}, Case{"currentRestaurant", -2, 1, 1},
                          Case{"currentRestaurantLevel", 51, 1, 50}, Case{"currentRestaurantLevel", -7, 1, 1},
                          Case{"currentRestaurant", 0, 1, 1}}) {
        store.deleteKey("currentRestaurant");
        store.deleteKey("currentRestaurantLevel");
        store.setInt(c.key, c.stored);
        EXPECT_EQ(LevelsSet::getCurrentRestaurant(), c.shop) << c.key << " " << c.stored;
        EXPECT_EQ(LevelsSet::getCurrentLevelRestaurant(), c.level) << c.key << " " << c.stored;
    }
    store.setInt("noBurnBoost", -4);
    EXPECT_EQ(StoredRange::count("noBurnBoost"), 0);
    // One line per key and value, however often it is read.
    eng::log::clearHistory();
    for (int i = 0; i < 5; ++i) StoredRange::count("noBurnBoost");
    EXPECT_TRUE(eng::log::history().empty());
    eng::PreferenceStore::install(nullptr);
    eng::log::setEcho(true);
}

}  // namespace
