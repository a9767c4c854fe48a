/*
 * Draws a shop's decor by switching on the child objects that match its stored levels, found by
 * path below a tagged object. On enabling, it looks up both backgrounds, reads the shop and its
 * four levels, and picks the room view or the in-level view by the scene's name. In the room a tap
 * leads to showPopup, and a purchase comes back through the static instance to
 * refreshInteriorUpgrades, which reads the levels again and redraws.
 */
#include "game/meta/InteriorUpgrades.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/ParticleBurst.h"
#include "game/audio/SoundManager.h"
#include "game/contract/Tags.h"
#include "game/contract/UpgradePaths.h"
#include "game/data/GameConstant.h"
#include "game/meta/InteriorUpgradesPopup.h"
#include "game/progress/DecorLevels.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/PreferenceKeys.h"

namespace {

namespace paths = upgradePaths;

// "Restaurant2/TV/level1"
std::string itemPath(int shop, InteriorType type) {
    return paths::shopGroup(shop) + "/" + std::string(interiorTypeName(type));
}

// A null parent or a missing path is skipped, so a shop without some picture or bullet still draws
// the rest.
void setShown(eng::SceneObject* parent, const std::string& path, bool shown) {
    if (eng::SceneObject* o = parent ? parent->find(path) : nullptr) o->setActive(shown);
}

}  // namespace

void InteriorUpgrades::onEnable() {
    instance = this;
    eng::Engine& engine = eng::Engine::current();
    RestaurantBGinGame = engine.findWithTag(Tags::RestaurantBGinGame);
    RestaurantBG = engine.findWithTag(Tags::RestaurantBG);
    currentSceneName = engine.scenes().activeSceneName();
    // The shop must be known before the levels are read, and the levels before either view is
    // drawn, since both views use these members and not the store.
    currentRestaurant = LevelsSet::getCurrentRestaurant();
    getCurrentInteriorLevels();
    if (currentSceneName == paths::InteriorScene)
        showInteriorUpgrades();
    else
        showCurrentUpgrades();
    showWallet();
}

void InteriorUpgrades::showWallet() {
    if (txtCoins) txtCoins->text = std::to_string(GlobalFunctions::GetCoins());
    if (txtGems) txtGems->text = std::to_string(GlobalFunctions::GetGems());
}

void InteriorUpgrades::getCurrentInteriorLevels() {
    const DecorLevels decor = DecorLevels::read(currentRestaurant);
    AquariumLvl = decor.Aquarium;
    TablesLvl = decor.Tables;
    TVLvl = decor.TV;
    PlantsLvl = decor.Plants;
}

int InteriorUpgrades::level(InteriorType type) const {
    // The initialiser is positional, with TV before Tables, unlike the order of the members here.
    // All four are ints, so a swap would compile and show the wrong pictures.
    return DecorLevels{AquariumLvl, TVLvl, TablesLvl, PlantsLvl}.of(type);
}

void InteriorUpgrades::showCurrentUpgrades() {
    eng::SceneObject* decor = RestaurantBGinGame.get();
    if (!decor) return;
    // This view only switches things on, so the pictures of other levels have to be hidden in the
    // scene beforehand.
    setShown(decor, paths::shopGroup(currentRestaurant), true);
    for (InteriorType type : kInteriorTypes)
        setShown(decor, itemPath(currentRestaurant, type) + "/" + paths::levelChild(level(type)), true);
}

void InteriorUpgrades::showInteriorUpgrades() {
    eng::SceneObject* room = RestaurantBG.get();
    if (!room) return;
    // All level pictures go off first; without this, an upgrade from 1 to 2 would leave both
    // pictures visible.
    for (InteriorType type : kInteriorTypes)
        for (int i = 0; i <= GameConstant::maxInteriorUpgradeLevelPerItem; ++i)
            setShown(room, itemPath(currentRestaurant, type) + "/" + paths::levelChild(i), false);
    setShown(room, paths::shopGroup(currentRestaurant), true);
    for (InteriorType type : kInteriorTypes) {
        const std::string item = itemPath(currentRestaurant, type);
        setShown(room, item + "/" + paths::levelChild(level(type)), true);
        // Bullets fill up to the level: at level 2, bullets 1 and 2. The loop above does not clear
        // them, which suits levels that only rise.
        for (int j = 1; j <= level(type); ++j) setShown(room, item + "/" + paths::bulletFull(j), true);
    }
}

void InteriorUpgrades::refreshInteriorUpgrades(std::string_view name) {
    getCurrentInteriorLevels();
    showInteriorUpgrades();
    showWallet();
    const std::optional<InteriorType> type = interiorTypeFromName(name);
    eng::SceneObject* room = RestaurantBG.get();
    // An unknown name still gets the redraw and the wallet; only the particles are left out.
    if (!type || !room) return;
    eng::SceneObject* particles =
        room->find(itemPath(currentRestaurant, *type) + "/" + paths::DecorParticles);
    if (auto* burst = particles ? particles->getComponent<eng::ParticleBurst>() : nullptr) burst->play();
}

void InteriorUpgrades::showPopup(std::string_view name) {
    SoundManager::instance()->SoundButtonClick();
    // Only the four decor items can be sold; any other name opens nothing rather than another item.
    if (!interiorTypeFromName(name)) {
        eng::log::warning("decor room: no decor item named \"" + std::string(name) + "\"");
        return;
    }
    eng::Engine& engine = eng::Engine::current();
    eng::SceneObject* canvas = engine.findWithTag(Tags::Canvas);
    if (!canvas) {
        eng::log::warning("decor room: no object tagged Canvas for the upgrade popup");
        return;
    }
    eng::SceneObject* popup =
        engine.templates().instantiate(InteriorUpgradePopup, canvas, eng::Layout::Reset);
    if (!popup) return;
    // The item is set before the popup is switched on, so it does not appear with its panel and
    // targets still unset.
    if (auto* p = popup->getComponent<InteriorUpgradesPopup>()) p->setInteriorType(name);
    popup->setActive(true);
}

void InteriorUpgrades::goBackToMap() {
    if (leaving_) return;
    leaving_ = true;
    SoundManager::instance()->SoundButtonClick();
    startRoutine(GlobalFunctions::LoadNewScene("Map"));
}
