/*
 * Plays a level as a loop: pick a waiting customer, make its first dish by taps, hand the plate
 * over, and step one frame when nobody waits. Rows of the kitchen table give the names from which
 * scene paths are built, and each tap looks its path up in a cache that is dropped when the
 * hierarchy version changes. A step that fails stores its message and returns false, which passes
 * up through serve until playToTheEnd returns -1.
 */
#include "tools/autoplay/ScriptedPlayer.h"

#include "engine/core/Ref.h"
#include "engine/driver/HeadlessDriver.h"
#include "game/contract/Tags.h"
#include "game/data/Dish.h"
#include "game/data/GameSetting.h"
#include "game/level/CookingTimer.h"
#include "game/level/PlayerController.h"
#include "game/level/TappableDish.h"

namespace {
const std::string kKitchen = "Canvas/Kitchen/";
const std::string kPlates = "Canvas/DishesContainer/";
}  // namespace

// Both lookups call this before they read their cache, so a result is never kept past a change of
// the hierarchy version.
void ScriptedPlayer::refreshCache() const {
    uint64_t version = driver_.engine().hierarchyVersion();
    if (version == cachedVersion_) return;
    cachedVersion_ = version;
    byPath_.clear();
    customers_.clear();
    customersFound_ = false;
}

eng::SceneObject* ScriptedPlayer::lookUp(const std::string& path) const {
    refreshCache();
    auto it = byPath_.find(path);
    // A path that finds nothing is stored as well, so asking again for an absent object costs no
    // new search until the hierarchy changes.
    if (it == byPath_.end())
        it = byPath_.emplace(path, eng::Ref<eng::SceneObject>(driver_.engine().find(path))).first;
    return it->second.get();
}

const std::vector<eng::Ref<eng::SceneObject>>& ScriptedPlayer::customers() const {
    refreshCache();
    // The flag, not an empty list, says whether the search was made; otherwise a scene without
    // customers would be searched on every call.
    if (!customersFound_) {
        for (eng::SceneObject* o : driver_.engine().findAllWithTag(Tags::Player)) customers_.emplace_back(o);
        customersFound_ = true;
    }
    return customers_;
}

bool ScriptedPlayer::shown(const std::string& path) const {
    eng::SceneObject* o = lookUp(path);
    return o && o->activeInHierarchy();
}

bool ScriptedPlayer::tap(const std::string& path) {
    eng::SceneObject* o = lookUp(path);
    // fail returns false, so the whole expression is true only for a tap that landed, and a
    // missing, hidden or untappable object leaves its path in the error.
    return (o && o->activeInHierarchy() && driver_.tap(*o)) || fail("could not tap " + path);
}

bool ScriptedPlayer::fail(std::string message) {
    error_ = std::move(message);
    return false;
}

// True means that the item is done or that the level ended first, so callers test levelOver before
// they touch the item.
bool ScriptedPlayer::waitUntilDone(const std::string& clockPath, double maxSeconds) {
    eng::SceneObject* o = driver_.engine().activeScene().find(clockPath, true);
    // A handle, not a pointer: the frames stepped below may change the scene and take the clock with it.
    eng::Ref<CookingTimer> clock = o ? o->getComponent<CookingTimer>() : nullptr;
    if (!clock) return fail("no cooking clock at " + clockPath);
    // The test for a lost clock comes first because the handle must not be followed once its
    // object is gone.
    if (driver_.runUntil([&] { return !clock || clock->isDone || levelOver(); }, maxSeconds)) {
        if (!clock) return fail(clockPath + " went away while the player waited for it");
        return true;
    }
    return fail(clockPath + " never got done");
}

bool ScriptedPlayer::levelOver() const {
    return shown("Canvas/GameWin") || shown("Canvas/GameLose") || shown("Canvas/CustomerBuyTime");
}

// Requiring a non-empty dish list here is what lets serve take the front dish without a check.
PlayerController* ScriptedPlayer::waitingCustomer() const {
    for (const eng::Ref<eng::SceneObject>& ref : customers())
        if (eng::SceneObject* o = ref.get())
            if (auto* pc = o->getComponent<PlayerController>())
                if (pc->isOrder && !pc->hideOrderBanner && !pc->randomDish.empty()) return pc;
    return nullptr;
}

// The plate line of a dish and the pans beside it, from the shop's kitchen table.
const KitchenRow* ScriptedPlayer::rowOf(KitchenPart part, const std::string& food,
                                        const KitchenRow* beside) const {
    for (const KitchenRow& row : kitchenTable(GameSetting::currentRestaurant)) {
        if (row.part != part) continue;
        // With a row to stand beside, only the place is compared and `food` is ignored, which is
        // why serve passes an empty name for the pans.
        if (beside ? row.place == beside->place : food == row.food) return &row;
    }
    return nullptr;
}

// Joins a line to its tap target by name: the target's `reveals` must equal the line's name. Rows
// that reveal nothing are skipped before the comparison, since a string_view cannot be made from a
// null pointer.
const KitchenRow* ScriptedPlayer::targetFor(const KitchenRow& line) const {
    for (const KitchenRow& row : kitchenTable(GameSetting::currentRestaurant))
        if (row.part == KitchenPart::Target && row.reveals && line.name == std::string_view(row.reveals))
            return &row;
    return nullptr;
}

bool ScriptedPlayer::serve(PlayerController& customer) {
    const std::string dish = customer.randomDish.front()->DishName;
    // Jewellery has no pan and no toppings: its clock sits on the plate itself, so it is handed
    // over as soon as that is done.
    if (dish == "Jewellery") {
        const std::string plate = kPlates + "DishesRight/Jewellery1";
        if (!shown(plate) && !tap(kKitchen + "JewelleryTap")) return false;
        if (!waitUntilDone(plate + "/Clock", 30)) return false;
        if (levelOver()) return true;
        return handOver(plate, dish);
    }
    const KitchenRow* plates = rowOf(KitchenPart::Plates, dish, nullptr);
    const KitchenRow* pans = plates ? rowOf(KitchenPart::Pans, "", plates) : nullptr;
    const KitchenRow* plateTarget = plates ? targetFor(*plates) : nullptr;
    const KitchenRow* panTarget = pans ? targetFor(*pans) : nullptr;
    if (!plateTarget || !panTarget) return fail("the scripted player cannot make " + dish);
    // Only the first plate and the first pan of a line are used, hence the "1" after each name;
    // the item is a child of the pan named after its food.
    const std::string plate = kPlates + "DishesLeft/" + plates->name + "1";
    const std::string item = kKitchen + pans->name + "1/" + pans->food;
    if (!shown(plate) && !tap(kKitchen + plateTarget->name)) return false;
    // An item left on the pan since the last order is used as it is; otherwise put one on.
    if (!shown(item) && !tap(kKitchen + panTarget->name)) return false;
    if (!waitUntilDone(item + "/Clock", 30)) return false;
    if (levelOver()) return true;  // the clock ran out while the item was cooking
    if (!tap(item)) return false;
    // The stage names its newest topping first, so the toppings go on from the end of the name.
    const ItemStage* stage = customer.randomFoodStage.empty() ? nullptr : customer.randomFoodStage.front();
    // Without a stage the name is just the food, so nothing remains after the cut below and no
    // topping is tapped.
    std::string rest = stage ? stage->comboName : pans->food;
    // Sizes are unsigned, so a name shorter than the food would wrap around in the resize below.
    if (rest.size() < std::string(pans->food).size()) return fail("the order " + rest + " is not a " + dish);
    rest.resize(rest.size() - std::string(pans->food).size());
    // Each round taps the topping whose name ends the rest, then cuts it off. With the food Dress
    // and the stage SashBowDress, the rest is SashBow: Bow is tapped first, leaving Sash, which is
    // tapped next.
    while (!rest.empty()) {
        const KitchenRow* topping = nullptr;
        for (const KitchenRow& row : kitchenTable(GameSetting::currentRestaurant))
            if (row.part == KitchenPart::Topping && rest.ends_with(row.name)) topping = &row;
        if (!topping) return fail("no topping ends " + rest);
        if (!tap(kKitchen + topping->name)) return false;
        rest.resize(rest.size() - std::string(topping->name).size());
    }
    return handOver(plate, dish);
}

bool ScriptedPlayer::handOver(const std::string& platePath, const std::string& dish) {
    // Success is read from the plate after the tap, because a tap can land without any customer
    // taking the dish.
    if (!tap(platePath)) return false;
    // The plate goes to whichever customer wanting it has waited least; taken, it is marked found.
    eng::SceneObject* o = lookUp(platePath);
    auto* plate = o ? o->getComponent<TappableDish>() : nullptr;
    if (!plate || !plate->customerFound) return fail("the " + dish + " did not reach a customer");
    // It flies to the customer and comes back empty before the next dish is started on it.
    driver_.runFor(0.3);
    return true;
}

int ScriptedPlayer::playToTheEnd(double maxSeconds) {
    // The limit is in game time and is checked only between dishes, so a dish already begun may
    // run past it.
    const double until = driver_.engine().timeState().gameTime + maxSeconds;
    int served = 0;
    while (!levelOver()) {
        if (driver_.engine().timeState().gameTime >= until) {
            fail("the level did not end in time");
            return -1;
        }
        if (PlayerController* customer = waitingCustomer()) {
            if (!serve(*customer)) return -1;
            ++served;
        } else {
            // Stepping lets the game go on until a customer is ready; without it this loop would
            // spin on an unchanged scene.
            driver_.step();
        }
    }
    return served;
}
