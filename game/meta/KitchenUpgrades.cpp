/*
 * Shows a shop's kitchen items, with pictures in one group and detail panels in another, matched
 * by object name, and sells their next levels. showRestaurantUpgrades reads the stored levels,
 * writes prices into the panels and switches on level markers on the pictures;
 * showRestaurantUpgrade then reads those markers to choose the panel for a tapped picture, so it
 * has to run second. Upgrade takes the price from the panel's own texts, stores the new level,
 * refreshes and moves on to the next panel. Closing leads to the pre-play popup outside the
 * tutorial.
 */
#include "game/meta/KitchenUpgrades.h"

#include <charconv>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/StoreTransaction.h"
#include "engine/ui/ParticleBurst.h"
#include "game/audio/SoundManager.h"
#include "game/contract/Tags.h"
#include "game/contract/UpgradePaths.h"
#include "game/data/KitchenUpgradesLevels.h"
#include "game/flow/PrePlayPopup.h"
#include "game/level/KitchenTable.h"
#include "game/meta/TopMenuMap.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/PreferenceKeys.h"
#include "game/progress/StoredRange.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/PurchaseNotice.h"

namespace {

namespace paths = upgradePaths;
eng::PreferenceStore& store() {
    return eng::PreferenceStore::instance();
}

void setShown(eng::SceneObject* parent, std::string_view path, bool shown) {
    if (eng::SceneObject* o = parent ? parent->find(path) : nullptr) o->setActive(shown);
}

void setText(eng::SceneObject* parent, std::string_view path, std::string text) {
    eng::SceneObject* o = parent ? parent->find(path) : nullptr;
    if (auto* t = o ? o->getComponent<eng::Text>() : nullptr) t->text = std::move(text);
}

// A missing object counts as not shown, so a picture without markers is treated as level 0.
bool shownSelf(eng::SceneObject* parent, std::string_view path) {
    eng::SceneObject* o = parent ? parent->find(path) : nullptr;
    return o && o->activeSelf();
}

// A number as the panel shows it ("350", or "+18" on the experience badge); none when the text is
// missing or not a plain number.
std::optional<int> shownPrice(eng::SceneObject* panel, std::string_view path) {
    eng::SceneObject* o = panel->find(path);
    auto* t = o ? o->getComponent<eng::Text>() : nullptr;
    if (!t) return std::nullopt;
    int value = 0;
    const char* first = t->text.data();
    const char* last = first + t->text.size();
    // from_chars does not accept a leading plus, so it is stepped over: "+18" gives 18.
    if (first != last && *first == '+') ++first;
    auto [end, error] = std::from_chars(first, last, value);
    // The whole text must be used up: "1,200" stops at the comma and yields no price instead of 1.
    // A number too large for an int is refused as well.
    if (error != std::errc{} || end != last) return std::nullopt;
    return value;
}

eng::SceneObject* group(const std::vector<eng::Ref<eng::SceneObject>>& groups, int shop) {
    // Shops count from 1. For shop 0 the cast wraps to a huge index, but the test shop >= 1 comes
    // first and returns null.
    const auto index = static_cast<size_t>(shop - 1);
    return shop >= 1 && index < groups.size() ? groups[index].get() : nullptr;
}

}  // namespace

void KitchenUpgrades::start() {
    // Clears the stored request to show this screen as soon as it has opened.
    store().setInt(PreferenceKeys::ShowKitchenUpgrade, 0);
    instance = this;
    CurrentRestaurant = LevelsSet::getCurrentRestaurant();
    if (Notice) Notice->object().setActive(false);
    showWallet();
    // Levels and markers first: the selection of the first item below depends on them.
    showRestaurantUpgrades();
    const std::vector<const KitchenRow*> items = kitchenUpgradeItems(CurrentRestaurant);
    // A null picture is accepted here; the call then selects nothing.
    if (!items.empty()) showRestaurantUpgrade(itemPicture(items.front()->upgradeItem));
}

// Reads the copy made by the last showRestaurantUpgrades, not the store. An item missing from it
// counts as level 0.
int KitchenUpgrades::UpgradeLvl(std::string_view item) const {
    auto it = levels_.find(item);
    return it == levels_.end() ? 0 : it->second;
}

eng::SceneObject* KitchenUpgrades::itemPicture(std::string_view item) const {
    eng::SceneObject* pictures = group(RestaurantUpgrades, CurrentRestaurant);
    return pictures ? pictures->find(item) : nullptr;
}

eng::SceneObject* KitchenUpgrades::itemDetail(std::string_view item) const {
    eng::SceneObject* details = group(RestaurantUpgradesRight, CurrentRestaurant);
    return details ? details->find(item) : nullptr;
}

void KitchenUpgrades::showRestaurantUpgrades() {
    // Rebuilt from the store on each call, so a level written just before is picked up. Levels of
    // all shops are collected, though only the current shop is drawn.
    levels_.clear();
    for (int shop = 1; shop <= static_cast<int>(RestaurantUpgrades.size()); ++shop)
        for (const KitchenRow* row : kitchenUpgradeItems(shop))
            levels_[row->upgradeItem] = StoredRange::kitchenLevel(row->storedKey());

    for (auto* groups : {&RestaurantUpgrades, &RestaurantUpgradesRight})
        for (size_t i = 0; i < groups->size(); ++i)
            if (eng::SceneObject* g = (*groups)[i].get())
                g->setActive(static_cast<int>(i) + 1 == CurrentRestaurant);

    const KitchenUpgradesLevels* catalogue = KitchenUpgradesLevels::instance;
    // The shop number is checked against the catalogue before it is used as an index. The levels
    // and the group visibility above are already set when this gives up.
    if (!catalogue || CurrentRestaurant < 1 ||
        CurrentRestaurant > static_cast<int>(catalogue->KitchenUpgradeDB.size())) {
        eng::log::warning("kitchen upgrades: no catalogue for shop " + std::to_string(CurrentRestaurant));
        return;
    }
    const KitchenUpgradeDB& c = catalogue->getKitchenUpgrade(CurrentRestaurant - 1);
    for (const KitchenRow* row : kitchenUpgradeItems(CurrentRestaurant)) {
        const int k = UpgradeLvl(row->upgradeItem);
        eng::SceneObject* detail = itemDetail(row->upgradeItem);
        // A finished item has no next step, so its last panel loses price, badge and button and
        // shows the completion text instead.
        if (k >= KitchenUpgradesLevels::itemLevels) {
            eng::SceneObject* last = detail ? detail->find(paths::levelChild(3)) : nullptr;
            for (const char* part :
                 {paths::PanelCoins, paths::PanelGems, paths::PanelXpBadge, paths::PanelButton})
                setShown(last, part, false);
            setShown(last, paths::PanelFullText, true);
        } else if (k >= 1 && static_cast<size_t>(k - 1) < c.levelDB.size() &&
                   static_cast<size_t>(row->slot) <
                       c.levelDB[static_cast<size_t>(k - 1)].KitchenDishUpgradeDB.size()) {
            // Entry k - 1 holds the price of the step from level k to k + 1: an item at level 1
            // takes entry 0, written to panel "level2". At level 0 this branch is skipped and
            // panel "level1" keeps the numbers it was laid out with. The row's slot picks the item
            // within the entry and is checked against its size above.
            const KitchenDishUpgradeDB& p =
                c.levelDB[static_cast<size_t>(k - 1)].KitchenDishUpgradeDB[static_cast<size_t>(row->slot)];
            eng::SceneObject* next = detail ? detail->find(paths::levelChild(k + 1)) : nullptr;
            setText(next, paths::PanelCoinsText, std::to_string(p.coins));
            setText(next, paths::PanelGemsText, std::to_string(p.gems));
            setText(next, paths::PanelXpText, "+" + std::to_string(p.xp));
        }
        // Markers are only ever shown here, never hidden.
        eng::SceneObject* picture = itemPicture(row->upgradeItem);
        // Markers add up: at level 2 both "level1" and "level2" are on.
        for (int j = 1; j <= KitchenUpgradesLevels::itemLevels; ++j)
            if (k >= j) setShown(picture, paths::levelChild(j), true);
    }
}

void KitchenUpgrades::showRestaurantUpgrade(eng::SceneObject* picture) {
    if (!picture) return;
    eng::SceneObject* details = group(RestaurantUpgradesRight, CurrentRestaurant);
    if (!details) return;
    // All details go off before the match is sought, so a picture without a detail of the same
    // name leaves the side empty.
    for (size_t i = 0; i < details->childCount(); ++i) details->child(i)->setActive(false);
    eng::SceneObject* detail = details->find(picture->name());
    if (!detail) return;
    detail->setActive(true);
    selected_ = picture->name();
    // The picture of the chosen item stands out.
    if (eng::SceneObject* pictures = picture->parent())
        for (size_t i = 0; i < pictures->childCount(); ++i)
            setShown(pictures->child(i), "Selected", pictures->child(i) == picture);

    // Because lower markers stay on, the test runs from the highest down; starting with "level1"
    // would offer level 2 to everyone above it. The panel shown is one above the highest marker:
    // marker 2 opens panel 3, and no marker opens panel 1. Marker 3 also opens panel 3, without
    // its button.
    if (shownSelf(picture, paths::levelChild(3))) {
        eng::SceneObject* last = detail->find(paths::levelChild(3));
        if (last) last->setActive(true);
        setShown(last, paths::PanelButton, false);
    } else if (shownSelf(picture, paths::levelChild(2))) {
        setShown(detail, paths::levelChild(3), true);
    } else if (shownSelf(picture, paths::levelChild(1))) {
        setShown(detail, paths::levelChild(2), true);
    } else {
        setShown(detail, paths::levelChild(1), true);
    }
}

// The panel identifies the purchase: its parent is the item's detail object, whose name is looked
// up in the current shop. The button is used only as the object a refusal message refers to.
void KitchenUpgrades::Upgrade(eng::SceneObject* panel) {
    SoundManager::instance()->SoundButtonClick();
    eng::SceneObject* detail = panel ? panel->parent() : nullptr;
    if (!detail) return;
    const std::string item = detail->name();
    const KitchenRow* row = kitchenItem(CurrentRestaurant, item);
    eng::SceneObject* button = panel->find(paths::PanelButton);
    // A complete item has nothing left to sell, whatever a panel still shows.
    if (!row || StoredRange::kitchenLevel(row->storedKey()) >= KitchenUpgradesLevels::itemLevels) {
        say("This one is complete!", button);
        return;
    }
    // The prices are read before showRestaurantUpgrades runs, so the player pays what the panel
    // showed at the tap. Gems and coins are required; a missing experience text only means that
    // none is granted.
    const std::optional<int> gems = shownPrice(panel, paths::PanelGemsText);
    const std::optional<int> coins = shownPrice(panel, paths::PanelCoinsText);
    const std::optional<int> xp = shownPrice(panel, paths::PanelXpText);
    if (!gems || !coins) {
        eng::log::warning("kitchen upgrades: no price on the panel of " + item);
        return;
    }
    // Both funds are tested before anything is written, gems first, so a refusal leaves the store
    // unchanged.
    if (GlobalFunctions::GetGems() < *gems) {
        say("Not enough gems", button);
        return;
    }
    if (GlobalFunctions::GetCoins() < *coins) {
        say("Not enough coins", button);
        return;
    }
    // The level, the price and the shop's count land together or not at all.
    eng::StoreTransaction buying;
    // The level goes first because the refresh on the next line reads it back. Buying on panel
    // "level2" stores 2, which writes the price of level 3 into panel "level3" before
    // hideUpgradeLevel brings that panel up.
    store().setInt(row->storedKey(), StoredRange::kitchenLevel(row->storedKey()) + 1);
    showRestaurantUpgrades();
    GlobalFunctions::SubtractCoins(*coins);
    GlobalFunctions::SubtractGems(*gems);
    // The step's badge promises its experience, so the purchase pays it.
    if (xp) GlobalFunctions::AddGameXP(*xp);
    hideUpgradeLevel(panel);
    const std::string count = PreferenceKeys::kitchenPurchases(CurrentRestaurant);
    store().setInt(count, StoredRange::count(count) + 1);
    if (Notice) Notice->object().setActive(false);
    showWallet();
    eng::SceneObject* picture = itemPicture(item);
    eng::SceneObject* sparkles = picture ? picture->find(paths::PurchaseSparkles) : nullptr;
    if (auto* burst = sparkles ? sparkles->getComponent<eng::ParticleBurst>() : nullptr) burst->play();
}

void KitchenUpgrades::showWallet() {
    if (txtCoins) txtCoins->text = std::to_string(GlobalFunctions::GetCoins());
    if (txtGems) txtGems->text = std::to_string(GlobalFunctions::GetGems());
}

// Moves the detail on after a purchase. The last panel stays and changes to its completed look; an
// earlier one gives way to the next sibling, so the level panels must lie side by side in rising
// order.
void KitchenUpgrades::hideUpgradeLevel(eng::SceneObject* panel) {
    if (!panel) return;
    if (panel->name() == paths::levelChild(3)) {
        setShown(panel, paths::PanelButton, false);
        setShown(panel, paths::PanelFullText, true);
        return;
    }
    eng::SceneObject* parent = panel->parent();
    const int next = panel->siblingIndex() + 1;
    panel->setActive(false);
    if (eng::SceneObject* following = parent ? parent->child(static_cast<size_t>(next)) : nullptr)
        following->setActive(true);
}

void KitchenUpgrades::closeKitchenPopup() {
    SoundManager::instance()->SoundButtonClick();
    // A pre-play popup already open below shows what was just bought.
    if (PrePlayPopup* open = PrePlayPopup::instance.get()) open->setKitchenUpgradesPercentage();
    if (!PrePlayPopup::instance && !TutorialController::isTutorial) {
        eng::Engine& engine = eng::Engine::current();
        if (eng::SceneObject* canvas = engine.findWithTag(Tags::Canvas)) {
            if (eng::SceneObject* popup =
                    engine.templates().instantiate(TopMenuMap::PrePlayPopupPath, canvas, eng::Layout::Reset))
                popup->setActive(true);
        } else {
            eng::log::warning("kitchen upgrades: no object tagged Canvas for the pre-play popup");
        }
    }
    // Comes last, and also runs when no canvas was found, so the close button still closes the
    // screen.
    eng::destroy(&object());
}

void KitchenUpgrades::say(const std::string& text, eng::SceneObject* button) {
    purchaseNotice::say(*this, Notice, text, button);
}
