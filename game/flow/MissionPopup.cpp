/*
 * Pauses the level on creation, fills in its title and goal, and offers boosters by stock or by
 * price. The methods that show, use, buy and refund boosters look them up through booster(), which
 * turns a key into one row of rules, panel and flag. Using one lowers the stored stock and raises
 * a GameSetting flag that outlives the popup. The popup ends in one of two ways: hideMissionPopup
 * lets play run with the flags kept, while backToMap returns flagged boosters to stock and loads
 * the map.
 */
#include "game/flow/MissionPopup.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/StoreTransaction.h"
#include "engine/time/Time.h"
#include "game/audio/SoundManager.h"
#include "game/contract/ObjectNames.h"
#include "game/contract/Tags.h"
#include "game/data/GameConstant.h"
#include "game/data/GameSetting.h"
#include "game/level/TappableDish.h"
#include "game/level/UnlockItem.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/PreferenceKeys.h"
#include "game/progress/StoredRange.h"
#include "game/tutorial/TutorialController.h"

namespace {
// ShowBoosters and backToMap walk this list. A key added here also needs a branch in booster(), or
// both loops skip it.
constexpr const char* kKeys[] = {"noBurnBoost", "profitBoost", "fastCookBoost"};
eng::PreferenceStore& store() {
    return eng::PreferenceStore::instance();
}
}  // namespace

// Fills out for a known key; an unknown one returns false and leaves out untouched, so callers
// must test the result before using its pointers. The panel may still be null, which show and
// label accept.
bool MissionPopup::booster(std::string_view key, Booster& out) {
    using C = GameConstant;
    if (key == "noBurnBoost")
        out = {kKeys[0],
               C::noBurnBoostLevelShow,
               C::noBurnBoostGemCost,
               C::noBurnBoostValueOnPurchase,
               &GameSetting::burnBoostActive,
               noBurnBoost.get(),
               &noBurnBoostValue};
    else if (key == "profitBoost")
        out = {kKeys[1],
               C::profitBoostLevelShow,
               C::profitBoostGemCost,
               C::profitBoostValueOnPurchase,
               &GameSetting::profitBoostActive,
               profitBoost.get(),
               &profitBoostValue};
    else if (key == "fastCookBoost")
        out = {kKeys[2],
               C::fastCookBoostLevelShow,
               C::fastCookBoostGemCost,
               C::fastCookBoostValueOnPurchase,
               &GameSetting::fastCookBoostActive,
               fastCooking.get(),
               &fastCookingValue};
    else
        return false;
    return true;
}

// A missing panel, path or text component gives null, so callers need a single test.
eng::Text* MissionPopup::label(eng::SceneObject* panel, const char* path) {
    eng::SceneObject* o = panel ? panel->find(path) : nullptr;
    return o ? o->getComponent<eng::Text>() : nullptr;
}

void MissionPopup::show(eng::SceneObject* panel, const char* path, bool visible) {
    if (eng::SceneObject* o = panel ? panel->find(path) : nullptr) o->setActive(visible);
}

// A key other than the first two falls through to the fast cooking level. In shop 1 the level must
// reach the booster's first level; shop 2 offers it even on level 1.
bool MissionPopup::isOffered(std::string_view boosterType) {
    int first = boosterType == "noBurnBoost"   ? GameConstant::noBurnBoostLevelShow
                : boosterType == "profitBoost" ? GameConstant::profitBoostLevelShow
                                               : GameConstant::fastCookBoostLevelShow;
    return GameSetting::currentRestaurant > 1 || GameSetting::currentLevel >= first;
}

void MissionPopup::awake() {
    GameSetting::_gameState = GameState::isPause;
}

void MissionPopup::start() {
    noBurnBoostValue = StoredRange::count(PreferenceKeys::NoBurnBoost);
    profitBoostValue = StoredRange::count(PreferenceKeys::ProfitBoost);
    fastCookingValue = StoredRange::count(PreferenceKeys::FastCookBoost);
    if (coinsGoal) coinsGoal->text = std::to_string(GameSetting::STAR1);
    if (LevelTitle) LevelTitle->text = "Level " + std::to_string(GameSetting::currentLevel);
    GameSetting::_gameState = GameState::isPause;
    ShowBoosters();
    if (LevelTypeContainer) GlobalFunctions::ShowLevelTypes(LevelTypeContainer.get());
    checkForBoosterTutorial();
}

void MissionPopup::checkForBoosterTutorial() {
    if (GameSetting::currentRestaurant != 1) return;
    const int level = GameSetting::currentLevel;
    if (level != GameConstant::noBurnBoostLevelShow && level != GameConstant::profitBoostLevelShow &&
        level != GameConstant::fastCookBoostLevelShow)
        return;
    if (TutorialController* tutorial = TutorialController::instance.get()) tutorial->forceTutorialShow = true;
}

void MissionPopup::ShowBoosters() {
    for (const char* key : kKeys) {
        Booster b;
        // A booster not offered yet is passed over whole, so its "Locker" and buttons stay as the
        // scene has them.
        if (!booster(key, b) || !isOffered(key) || !b.panel) continue;
        show(b.panel, "Locker", false);
        int stock = StoredRange::count(key);
        if (stock <= 0) {
            if (eng::Text* cost = label(b.panel, "btn-buy/cost")) cost->text = std::to_string(b.gemPrice);
            show(b.panel, "btn-buy", true);
        } else {
            if (eng::Text* n = label(b.panel, "currentNumber")) n->text = "X" + std::to_string(stock);
            show(b.panel, "currentNumber", true);
            show(b.panel, "btn-use", true);
        }
    }
}

void MissionPopup::UseBooster(std::string_view boosterType) {
    Booster b;
    if (!booster(boosterType, b)) return;
    // The floor keeps an empty stock at 0 instead of -1. A stock of 4 becomes 3, and the label
    // below reads the stored value back as "X3".
    store().setInt(b.key, std::max(0, StoredRange::count(b.key) - 1));
    show(b.panel, "btn-use", false);
    show(b.panel, "isOn", true);
    if (eng::Text* n = label(b.panel, "currentNumber")) n->text = "X" + std::to_string(store().getInt(b.key));
    *b.flag = true;
}

void MissionPopup::BuyBooster(std::string_view boosterType) {
    Booster b;
    // Both tests come before the transaction opens, so an unknown key or too few gems leaves
    // without a write here.
    if (!booster(boosterType, b) || !GlobalFunctions::checkEnoughGems(b.gemPrice)) return;
    // The pack and its price land together.
    eng::StoreTransaction buying;
    store().setInt(b.key, *b.opened + b.packSize);
    show(b.panel, "btn-use", true);
    if (eng::Text* n = label(b.panel, "currentNumber")) n->text = "X" + std::to_string(store().getInt(b.key));
    show(b.panel, "currentNumber", true);
    show(b.panel, "btn-buy", false);
    GlobalFunctions::SubtractGems(b.gemPrice);
}

void MissionPopup::backToMap() {
    // The flag blocks a second load. hideMissionPopup tests it too, so play cannot start a level
    // whose boosters have just been refunded.
    if (leaving_) return;
    leaving_ = true;
    SoundManager::instance()->SoundButtonClick();
    {
        // The inner braces end the transaction before the scene load is started.
        eng::StoreTransaction refund;
        for (const char* key : kKeys) {
            Booster b;
            // Only a raised flag is refunded: a stock of 3 used down to 2 returns to 3. Clearing
            // the flag keeps the booster from staying on in the next level.
            if (!booster(key, b) || !*b.flag) continue;
            store().setInt(b.key, store().getInt(b.key) + 1);
            *b.flag = false;
        }
    }
    eng::Time::setTimeScale(1);
    startRoutine(GlobalFunctions::LoadNewScene("Map"));
}

void MissionPopup::hideMissionPopup() {
    if (leaving_) return;
    GameSetting::_gameState = GameState::isPlaying;
    eng::Time::setTimeScale(1);
    // With the profit booster on, both dish sides are walked and the profit image is shown on
    // unlocked dishes. A plate lacking either component or the image is skipped, as is a side the
    // canvas lacks.
    if (GameSetting::profitBoostActive)
        if (eng::SceneObject* canvas = eng::Engine::current().findWithTag(Tags::Canvas))
            for (const char* side : {names::DishesRightPath, names::DishesLeftPath})
                if (eng::SceneObject* plates = canvas->find(side))
                    for (size_t i = 0; i < plates->childCount(); ++i) {
                        eng::SceneObject* plate = plates->child(i);
                        auto* dish = plate->getComponent<TappableDish>();
                        auto* unlock = plate->getComponent<UnlockItem>();
                        if (dish && unlock && unlock->Unlocked && dish->ProfitBioImage)
                            dish->ProfitBioImage->setActive(true);
                    }
    SoundManager::instance()->SoundButtonClick();
    eng::destroy(&object());
}
