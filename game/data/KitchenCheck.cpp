/*
 * Compares each shop's dishes with the objects and plates of its kitchen and reports what could
 * not be cooked or served. For one kitchen, ShopCheck first tests the object names against each
 * other, then sends each dish down one of two paths: a dish with a ready-made plate is checked for
 * its stage pictures, the others are built up level by level from object names. Last, it looks
 * from the plates back to the dishes. checkDepth then compares the same shop's dishes with its
 * levels, if the level database has that shop.
 */
#include "game/data/KitchenCheck.h"

#include <algorithm>
#include <set>
#include <string>

#include "game/data/DishCatalogueFile.h"
#include "game/data/LevelsFile.h"

namespace {

// Takes zero-based array positions, since the result is a JSON pointer into the dish catalogue.
std::string stagePath(size_t d, size_t k, size_t s) {
    return "/dish/" + std::to_string(d) + "/LevelsNumber/" + std::to_string(k) + "/FoodStages/" +
           std::to_string(s) + "/comboName";
}

// Holds references to its inputs, so it must not outlive them; check uses it as a temporary for a
// single run.
struct ShopCheck {
    const Restaurant& shop;
    const KitchenInventory& kitchen;
    std::string file;
    ContentProblems& problems;

    // Ready-made plates are left out, because combination names are built only from the other
    // objects.
    std::vector<std::string> partsOf(const std::string& dish) const {
        std::vector<std::string> out;
        for (const auto& p : kitchen.parts)
            if (!p.readyMade && std::find(p.dishes.begin(), p.dishes.end(), dish) != p.dishes.end())
                out.push_back(p.name);
        return out;
    }
    // Returns a pointer into kitchen.parts, or null when no plate has this name; run uses the null
    // to choose the step-by-step check.
    const KitchenInventory::Part* readyMade(const std::string& name) const {
        for (const auto& p : kitchen.parts)
            if (p.readyMade && p.name == name) return &p;
        return nullptr;
    }

    void run() {
        checkContainment();
        for (size_t d = 0; d < shop.dish.size(); ++d) {
            const Dish& dish = shop.dish[d];
            if (const auto* plate = readyMade(dish.DishName))
                checkReadyMade(dish, d, *plate);
            else
                checkSteps(dish, d);
        }
        checkPlatesFindTheirDish();
    }

    // The plate refuses an ingredient contained in what it holds, so such a pair could never meet.
    void checkContainment() {
        // The dish names come from the kitchen, not the catalogue, and the set keeps a dish shared
        // by several objects from being tested more than once.
        std::set<std::string> dishes;
        for (const auto& p : kitchen.parts)
            if (!p.readyMade) dishes.insert(p.dishes.begin(), p.dishes.end());
        for (const std::string& dish : dishes) {
            const auto parts = partsOf(dish);
            // Both orders of a pair are visited, but only the one with the shorter name first can
            // match: "bun" and "bunTop" give one error.
            for (const std::string& a : parts)
                for (const std::string& b : parts)
                    if (a != b && b.find(a) != std::string::npos)
                        problems.error(file, "/dish",
                                       "kitchen objects \"" + a + "\" and \"" + b + "\" both go onto \"" +
                                           dish + "\", and the first is part of the second's name");
        }
    }

    // Level k: one of the dish's objects, alone or in front of a stage name of level k - 1, and not part
    // of what the plate already holds.
    void checkSteps(const Dish& dish, size_t d) {
        const auto parts = partsOf(dish.DishName);
        // With no objects every stage would fail for the same reason, so a single error on the
        // dish stands in for them.
        if (parts.empty()) {
            problems.error(
                file, "/dish/" + std::to_string(d) + "/DishName",
                "no object of the shop's kitchen goes onto \"" + dish.DishName + "\", and no plate holds it");
            return;
        }
        // The empty name stands for an empty plate, which lets a single object form a stage of the
        // first level.
        std::set<std::string> previous{""};
        for (size_t k = 0; k < dish.LevelsNumber.size(); ++k) {
            std::set<std::string> reached;
            const auto& stages = dish.LevelsNumber[k].FoodStages;
            for (size_t s = 0; s < stages.size(); ++s) {
                const std::string& combo = stages[s].comboName;
                bool buildable = false;
                // More than one object name may start the combination, so all are tried and one
                // valid split is enough. With objects "bun" and "meat" and "bun" reached at level
                // 1, "meatbun" at level 2 splits into "meat" and "bun" and passes. "bunbun" fails,
                // since the rest already contains "bun".
                for (const std::string& n : parts) {
                    if (combo.compare(0, n.size(), n) != 0) continue;
                    const std::string rest = combo.substr(n.size());
                    // An object by itself is accepted at deeper levels too, as long as the level
                    // before had at least one buildable stage.
                    const bool alone = rest.empty() && !previous.empty();
                    const bool onTop = previous.count(rest) > 0 && rest.find(n) == std::string::npos;
                    if (alone || onTop) buildable = true;
                }
                if (buildable) {
                    // Only buildable stages are carried on, so a stage that rests on a rejected
                    // one is rejected as well. If a level has none, every stage of the next level
                    // fails.
                    reached.insert(combo);
                } else {
                    problems.error(file, stagePath(d, k, s),
                                   "\"" + combo + "\" cannot be built in the kitchen: at composition level " +
                                       std::to_string(k + 1) +
                                       " it must be one of the dish's objects in front of a stage of level " +
                                       std::to_string(k) + " (objects: " + joined(parts) + ")");
                }
            }
            previous = std::move(reached);
        }
    }

    // The plate binds to the last stage named like it; orders may ask for any of them.
    void checkReadyMade(const Dish& dish, size_t d, const KitchenInventory::Part& plate) {
        // The two facts must agree in both directions: a belt plate needs the belt type, and any
        // other plate must not have it.
        if (plate.onBelt != (dish.foodType == FoodType::RollingBandType))
            problems.error(
                file, "/dish/" + std::to_string(d) + "/foodType",
                plate.onBelt ? "\"" + dish.DishName + "\" is a belt item and must be a RollingBandType dish"
                             : "\"" + dish.DishName + "\" is no belt item, so it cannot be RollingBandType");
        // The loops run on after a match, so a later stage of the same name replaces an earlier
        // one, as the binding does.
        const ItemStage* bound = nullptr;
        for (const Levels& l : dish.LevelsNumber)
            for (const ItemStage& s : l.FoodStages)
                if (s.comboName == dish.DishName) bound = &s;
        if (!bound) {
            problems.error(file, "/dish/" + std::to_string(d),
                           "ready-made \"" + dish.DishName + "\" needs a stage named \"" + dish.DishName +
                               "\" for its plate to bind to");
            // The comparison below reads through bound, so it cannot run without a match.
            return;
        }
        for (size_t k = 0; k < dish.LevelsNumber.size(); ++k) {
            const auto& stages = dish.LevelsNumber[k].FoodStages;
            // Pictures are compared, not names: a stage with another name passes if its stageImage
            // equals that of the bound stage.
            for (size_t s = 0; s < stages.size(); ++s)
                if (stages[s].stageImage != bound->stageImage)
                    problems.error(file,
                                   "/dish/" + std::to_string(d) + "/LevelsNumber/" + std::to_string(k) +
                                       "/FoodStages/" + std::to_string(s) + "/stageImage",
                                   "the ready-made plate shows \"" + bound->stageImage +
                                       "\", so an order for this stage could never be served");
        }
    }

    void checkPlatesFindTheirDish() {
        for (const auto& p : kitchen.parts)
            if (p.readyMade && !shop.findDish(p.name))
                problems.error(file, "/dish",
                               "the kitchen's ready-made plate \"" + p.name + "\" has no dish of that name");
    }

    static std::string joined(const std::vector<std::string>& names) {
        std::string out;
        for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
        return out;
    }
};

// Only a removeAllLevels rule counts here; a rule that merely caps levels or stages leaves the
// dish to be checked.
bool removedByRules(const Dish& dish, const LevelDB& level) {
    return std::any_of(level.ExcludedFood.begin(), level.ExcludedFood.end(), [&](const ExcludedFood& rule) {
        return rule.removeAllLevels && rule.DishName == dish.DishName;
    });
}

// A dish with fewer levels than a level's orders reach is never drawn at the deeper ones, which tilts
// the orders towards the other dishes.
void checkDepth(const Restaurant& shop, const std::vector<LevelDB>& levels, size_t r,
                ContentProblems& problems) {
    for (size_t l = 0; l < levels.size(); ++l)
        for (const Dish& d : shop.dish) {
            // Belt dishes and dishes removed from this level are exempt, so they may have fewer
            // levels than maxFoodId.
            if (d.foodType == FoodType::RollingBandType || removedByRules(d, levels[l])) continue;
            // With maxFoodId 3, a dish of two levels is reported and one of three passes. The
            // error is placed in the levels file, although the dish comes from the catalogue.
            if (d.levelCount() < levels[l].maxFoodId)
                problems.error(
                    LevelsFile::path,
                    "/restaurantDB/" + std::to_string(r) + "/levelDB/" + std::to_string(l) + "/maxFoodId",
                    "orders reach composition level " +
                        std::to_string(static_cast<size_t>(levels[l].maxFoodId)) + ", but dish \"" +
                        d.DishName + "\" of shop " + std::to_string(r + 1) + " has " +
                        std::to_string(static_cast<size_t>(d.levelCount())));
        }
}

}  // namespace

void KitchenCheck::check(const GameLevelsDB& levels, const FoodStages& dishes,
                         const std::vector<bool>& hasCatalogue, const std::vector<KitchenInventory>& kitchens,
                         ContentProblems& problems) {
    for (const KitchenInventory& kitchen : kitchens) {
        // Shop numbers start at 1. A number of 0 wraps to the largest size_t and is then skipped
        // by the range test below.
        const size_t r = static_cast<size_t>(kitchen.restaurant) - 1;
        if (r >= dishes.Restaurants.size() || r >= hasCatalogue.size() || !hasCatalogue[r]) continue;
        ShopCheck{dishes.Restaurants[r], kitchen, DishCatalogueFile::path(kitchen.restaurant), problems}
            .run();
        if (r < levels.restaurantDB.size())
            checkDepth(dishes.Restaurants[r], levels.restaurantDB[r].levelDB, r, problems);
    }
}
