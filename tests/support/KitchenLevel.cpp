/*
 * Sets up a shop level without a window and gives tests the means to play it. SetUp() loads the
 * content but holds it back; startLevel() adjusts one level record, installs the content and loads
 * the scene, so it has to come before pressPlay() and the customer helpers. From then on taps and
 * waiting go through the driver, which advances the frames. Orders can be replaced by chosen
 * dishes, so that a test does not depend on the draw.
 */
#include "support/KitchenLevel.h"

#include "content/Content.h"
#include "content/scenes/KitchenObjects.h"
#include "engine/ui/Image.h"
#include "game/data/ContentLoader.h"
#include "game/level/DishItemStage.h"
#include "game/progress/PreferenceKeys.h"
#include "support/TutorialsFinished.h"

void KitchenLevel::SetUp() {
    // Comes first because it resets the preference store; the kitchen levels written before it
    // would be lost.
    FreshPreferences::SetUp();
    markTutorialsFinished();
    GameSetting::resetToStart();
    GameContent::uninstall();
    ContentLoadResult result = ContentLoader::loadAll(defaultContentDir(), &kitchenInventories());
    ASSERT_TRUE(result.ok()) << result.problems.report();
    // Kept here and not installed yet, as startLevel() still has to change a record in it.
    loaded_ = std::move(result.content);
    setKitchenLevel(1);
    driver = std::make_unique<eng::HeadlessDriver>();
    registerContent(driver->engine());
}

void KitchenLevel::TearDown() {
    // The scene goes before the content, because customers and order slots point at dish stages
    // held by the content.
    driver.reset();
    GameContent::uninstall();
    loaded_.reset();
    GameSetting::resetToStart();
    FreshPreferences::TearDown();
}

void KitchenLevel::setKitchenLevel(int level) {
    for (const char* key : PreferenceKeys::KitchenItemUpgrades) prefs().setInt(key, level);
}

// Only the first call of a test edits and installs the content. That empties `loaded_`, so a later
// call just loads the scene and ignores `edit`.
void KitchenLevel::startLevel(int shop, int level, const std::function<void(LevelDB&)>& edit) {
    if (loaded_) {
        // Shops and levels count from 1, the lists from 0: shop 2, level 3 is
        // restaurantDB[1].levelDB[2].
        LevelDB& record = loaded_->levels.restaurantDB[shop - 1].levelDB[level - 1];
        record.customerWaitingTime = 300;
        record.customerNbr = 20;
        record.levelTime = 0;
        record.levelType = 1;
        // Runs after the defaults above, so the test's own values win.
        if (edit) edit(record);
        ASSERT_TRUE(GameContent::install(std::move(loaded_)));
    }
    content = GameContent::installed();
    // The selection is stored before the scene loads, so that the scene starts with this shop and
    // level.
    prefs().setInt("currentRestaurant", shop);
    prefs().setInt("currentRestaurantLevel", level);
    driver->loadScene("Restaurant" + std::to_string(shop));
    driver->step();
}

void KitchenLevel::pressPlay() {
    ASSERT_TRUE(driver->tap("Canvas/MissionPopup/Card/btnPlay"));
    driver->step();
}

std::vector<PlayerController*> KitchenLevel::customers() {
    std::vector<PlayerController*> out;
    for (eng::SceneObject* o : driver->engine().findAllWithTag("Player"))
        if (auto* pc = o->getComponent<PlayerController>()) out.push_back(pc);
    return out;
}

std::vector<PlayerController*> KitchenLevel::waitForCustomers(size_t count, double maxSeconds) {
    auto ordered = [&] {
        std::vector<PlayerController*> out;
        for (PlayerController* pc : customers())
            if (pc->isOrder && !pc->hideOrderBanner) out.push_back(pc);
        return out;
    };
    // Running out of time is not reported here. The list is built afresh afterwards and may hold
    // fewer or more than `count`, so callers check its size.
    driver->runUntil([&] { return ordered().size() >= count; }, maxSeconds);
    return ordered();
}

void KitchenLevel::dropSmallOrder(PlayerController& pc) {
    if (pc.smallOrderBanner) pc.smallOrderBanner->setActive(false);
    pc.hideSmallOrderBanner = true;
    pc.smallDish = nullptr;
    pc.smallFoodStage = nullptr;
}

void KitchenLevel::forceOrder(PlayerController& pc, const std::vector<Want>& dishes) {
    // getSingleDish() adds to these lists, so what is left of the drawn order must go first.
    pc.randomDish.clear();
    pc.randomFoodStage.clear();
    pc.dishesTotalCoins = 0;
    eng::SceneObject* banner = pc._OrderBanner.get();
    // All three groups and their slots are hidden, so a shorter order shows nothing of a longer
    // one before it.
    for (int g = 1; g <= 3; ++g)
        if (eng::SceneObject* group = banner->find("Food" + std::to_string(g))) {
            group->setActive(false);
            for (size_t i = 0; i < group->childCount(); ++i) group->child(i)->setActive(false);
        }
    const int n = static_cast<int>(dishes.size());
    for (const Want& w : dishes) pc.getSingleDish(w.level, w.dish, w.stage);
    // A dish that is not found adds no stage, and the shorter list shows it before the slots are
    // filled by index.
    ASSERT_EQ(pc.randomFoodStage.size(), dishes.size()) << "an order the catalogue does not hold";
    pc.dishesNbr = n;
    pc.maxDishesPerCustomer = n;
    // The group is chosen by the size of the order: two dishes use "Food2" with its slots "Dish1"
    // and "Dish2". An order therefore holds one to three dishes.
    eng::SceneObject* group = banner->find("Food" + std::to_string(n));
    for (int i = 0; i < n; ++i) {
        eng::SceneObject* slot = group->find("Dish" + std::to_string(i + 1));
        slot->getComponent<eng::Image>()->sprite = pc.randomFoodStage[i]->stageImage;
        slot->getComponent<DishItemStage>()->itemStage = pc.randomFoodStage[i];
        slot->setLocalScale(1);
        slot->setActive(true);
    }
    group->setActive(true);
    banner->setActive(true);
    dropSmallOrder(pc);
}

bool KitchenLevel::tap(const std::string& path) {
    const bool ok = driver->tap(path);
    // A frame passes even when the tap missed; the result speaks of the tap alone.
    driver->step();
    return ok;
}

eng::SceneObject* KitchenLevel::object(const std::string& path) {
    return driver->engine().activeScene().find(path, true);
}

bool KitchenLevel::shown(const std::string& path) {
    eng::SceneObject* o = object(path);
    // An active object under a hidden parent counts as not shown.
    return o && o->activeInHierarchy();
}

// The path must name an object with a TappableDish, since a reference cannot stand for "none".
TappableDish& KitchenLevel::plate(const std::string& path) {
    eng::SceneObject* o = object(path);
    EXPECT_NE(o, nullptr) << path;
    return *o->getComponent<TappableDish>();
}
