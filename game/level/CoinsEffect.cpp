/*
 * Pays out one coin pile. The timer set on enabling and a tap both end in DestroyCoins, which
 * sends off two sparks, marks the order place free, adds the pile's values to the running totals
 * and hides the object. Hiding it is what makes a pile pay once, since DestroyCoins returns at
 * once on an inactive object.
 */
#include "game/level/CoinsEffect.h"

#include "engine/core/Engine.h"
#include "game/audio/SoundManager.h"
#include "game/contract/ObjectNames.h"
#include "game/contract/Tags.h"
#include "game/contract/TemplatePaths.h"
#include "game/data/GameSetting.h"
#include "game/level/GameTopBar.h"
#include "game/level/OrderPlace.h"
#include "game/level/RestaurantManager.h"
#include "game/level/StarEffect.h"

void spawnSpark(const char* templatePath, eng::SceneObject* parent, eng::Vec3 from,
                eng::SceneObject* target) {
    auto& templates = eng::Engine::current().templates();
    eng::SceneObject* spark = templates.instantiate(templatePath, parent, eng::Layout::Keep);
    if (!spark) return;
    // Depth is fixed at -100 whatever depth the pile has.
    spark->setPosition({from.x, from.y, -100});
    spark->setLocalScale(1);
    if (eng::SceneObject* first = spark->child(0))
        if (auto* star = first->getComponent<StarEffect>()) star->_target = target;
}

RestaurantManager* CoinsEffect::Manage() {
    // A failed lookup is not remembered, so the next call tries again; callers must expect null.
    if (!_manage) {
        if (eng::SceneObject* canvas = eng::Engine::current().findWithTag(Tags::Canvas))
            _manage = canvas->getComponent<RestaurantManager>();
    }
    return _manage.get();
}

void CoinsEffect::onEnable() {
    invoke(kCollectTimer, GetAutomatically ? 0.1 : 3.0, [this] { DestroyCoins(); });
}

void CoinsEffect::DestroyCoins() {
    if (!object().activeInHierarchy()) return;  // already collected
    RestaurantManager* manage = Manage();
    eng::SceneObject* topBar = GameTopbar.get();
    eng::Vec3 at = object().position();
    eng::SceneObject* parent = manage ? manage->objectPtr() : nullptr;
    spawnSpark(TemplatePaths::CoinEffect, parent, at, topBar ? topBar->find(names::coinsImgPath()) : nullptr);
    spawnSpark(TemplatePaths::XpEffect, parent, at, topBar ? topBar->find(names::xpImgPath()) : nullptr);
    // An id outside the list frees no place, but the coins are still paid.
    if (manage && id >= 0 && id < static_cast<int>(manage->OrderPlace.size()))
        if (auto* place =
                manage->OrderPlace[id] ? manage->OrderPlace[id]->getComponent<::OrderPlace>() : nullptr)
            place->customerInPlace = false;
    SoundManager::instance()->Sound_cash();
    // After an early tap the delayed call is still pending, so it is dropped here.
    cancelInvoke(kCollectTimer);
    AddCoinGameTopbar();
    object().setActive(false);
}

void CoinsEffect::AddCoinGameTopbar() {
    GameSetting::Current_Coins += coinValue;
    GameSetting::Current_Bonus += bonusValue;
    if (GameTopBar* bar = GameTopBar::instance.get()) {
        bar->updateProgressCoin();
        // Whole-number halves: 25 coins give 12 experience, 1 coin gives none.
        bar->updateCurrentXP(coinValue / 2);
    }
}
