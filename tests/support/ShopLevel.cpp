/*
 * Puts a headless game into a known state for each test and then plays a shop level in it. SetUp
 * creates the catalogue before the content is registered on the driver's engine, and startLevel
 * puts the record into that catalogue and the selection into the preferences before it loads the
 * scene. The waiting helpers run the driver until the level controller or a customer shows the
 * wanted state.
 */
#include "support/ShopLevel.h"

#include "content/Content.h"
#include "engine/store/PreferenceStore.h"
#include "engine/time/Time.h"
#include "support/TutorialsFinished.h"

void ShopLevel::SetUp() {
    FreshPreferences::SetUp();
    markTutorialsFinished();
    GameSetting::resetToStart();
    data = std::make_unique<TestCatalogue>();
    driver = std::make_unique<eng::HeadlessDriver>();
    registerContent(driver->engine());
}

void ShopLevel::TearDown() {
    // The driver is destroyed while the catalogue still exists, the reverse of the order in SetUp.
    driver.reset();
    data.reset();
    GameSetting::resetToStart();
    FreshPreferences::TearDown();
}

void ShopLevel::startLevel(const LevelDB& record, int shop, int level) {
    data->setLevel(shop, level, record);
    prefs().setInt("currentRestaurant", shop);
    prefs().setInt("currentRestaurantLevel", level);
    driver->loadScene("Restaurant" + std::to_string(shop));
    driver->step();  // starts run: the top bar sets its clock, the first spawn attempt is made
}

void ShopLevel::closeBoosterPopup() {
    driver->tap("Canvas/MissionPopup/Card/btnPlay");
}

bool ShopLevel::runUntilSpawned(int count, double maxSeconds) {
    return driver->runUntil([&] { return manager().CountCus >= count; }, maxSeconds);
}

PlayerController* ShopLevel::firstCustomerOrdering(double maxSeconds) {
    // Ten seconds of the budget are kept for the order: the default 70 allows 60 for the spawn and
    // 10 after it.
    if (!runUntilSpawned(1, maxSeconds - 10)) return nullptr;
    PlayerController* pc = customers().front();
    return driver->runUntil([&] { return pc->isOrder; }, 10) ? pc : nullptr;
}

std::vector<PlayerController*> ShopLevel::customers() {
    std::vector<PlayerController*> out;
    for (eng::SceneObject* o : driver->engine().findAllWithTag("Player"))
        if (auto* pc = o->getComponent<PlayerController>()) out.push_back(pc);
    return out;
}
