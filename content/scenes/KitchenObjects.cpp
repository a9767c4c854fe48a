/*
 * Keeps one fixed list of kitchen objects per shop and answers from it: by shop, by name, and as
 * the inventories that the content check reads. The inventories come from crossing each list with
 * the shop's kitchen table, so an object that no kitchen row uses stays out of them although it
 * can still be looked up. The lists and the inventories are built on first use and not altered
 * afterwards, so references and pointers handed out stay valid while the program runs. The sprite
 * functions stand apart from that data: they turn the given shop number and names into paths
 * without looking them up.
 */
#include "content/scenes/KitchenObjects.h"

#include <algorithm>
#include <array>

#include "game/level/KitchenTable.h"

namespace {

using R = KitchenRole;

// Logic names stay the game's own (burgers, sauces, soups); what the player sees follows the shop.
const std::array<std::vector<KitchenObject>, 4>& table() {
    // Index 0 is shop 1. The fields are positional (name, role, finished picture, raw picture,
    // caption, dishes), so a field added in the middle of KitchenObject shifts every row here.
    // Only cooked items have a raw picture, and belt items have no caption. A name is unique only
    // within its shop: SoupDish is LOTION in shop 2 and BEADS in shop 3.
    static const std::array<std::vector<KitchenObject>, 4> all = {{
        {
            {"BurgerMeat", R::CookedItem, "👗", "🧵", "DRESS", {"burgerDish"}},
            {"Sausage", R::CookedItem, "👕", "🧶", "SHIRT", {"hotdogDish"}},
            {"Ketchup", R::Ingredient, "🎀", "", "RIBBON", {"burgerDish", "hotdogDish"}},
            {"Mustard", R::Ingredient, "🌼", "", "BROOCH", {"burgerDish", "hotdogDish"}},
            {"Tomato", R::Ingredient, "👠", "", "HEELS", {"burgerDish"}},
            {"Salad", R::Ingredient, "👒", "", "HAT", {"burgerDish", "hotdogDish"}},
            {"Jewellery", R::ReadyMade, "📿", "", "JEWELS", {"Jewellery"}},
            {"Sunglasses", R::BeltItem, "🕶️", "", "", {"Sunglasses"}},
            {"Socks", R::BeltItem, "🧦", "", "", {"Socks"}},
            {"Cap", R::BeltItem, "🧢", "", "", {"Cap"}},
        },
        {
            {"Pasta", R::CookedItem, "💄", "🫙", "LIPSTICK", {"pastaDish"}},
            {"Salmon", R::CookedItem, "💅", "🥣", "NAIL ART", {"fishDish"}},
            {"Cheese", R::Ingredient, "✨", "", "GLITTER", {"pastaDish", "fishDish"}},
            {"Lemon", R::Ingredient, "🌸", "", "BLOSSOM", {"pastaDish", "fishDish"}},
            {"Herbs", R::Ingredient, "🪞", "", "MIRROR", {"pastaDish", "fishDish"}},
            {"Mayo", R::Ingredient, "🫧", "", "FOAM", {"pastaDish", "fishDish"}},
            {"Chilli", R::Ingredient, "💋", "", "GLOSS", {"pastaDish", "fishDish"}},
            {"SoupDish", R::ReadyMade, "🧴", "", "LOTION", {"SoupDish"}},
            {"Sponge", R::BeltItem, "🧽", "", "", {"Sponge"}},
            {"Soap", R::BeltItem, "🧼", "", "", {"Soap"}},
            {"Comb", R::BeltItem, "🪮", "", "", {"Comb"}},
        },
        {
            {"SpringRolls", R::CookedItem, "💍", "🪨", "RING", {"SpringRollsDish"}},
            {"ChickenWings", R::CookedItem, "👑", "🪙", "CROWN", {"ChickenWingsDish"}},
            {"Shrimps", R::CookedItem, "⌚", "⚙️", "WATCH", {"ShrimpsDish"}},
            {"Rice",
             R::Ingredient,
             "💎",
             "",
             "DIAMOND",
             {"SpringRollsDish", "ChickenWingsDish", "ShrimpsDish"}},
            {"Polish",
             R::Ingredient,
             "🌟",
             "",
             "SHINE",
             {"SpringRollsDish", "ChickenWingsDish", "ShrimpsDish"}},
            {"TomatoSauce",
             R::Ingredient,
             "❤️",
             "",
             "RUBY",
             {"SpringRollsDish", "ChickenWingsDish", "ShrimpsDish"}},
            {"ChineseMayo",
             R::Ingredient,
             "🐚",
             "",
             "PEARL",
             {"SpringRollsDish", "ChickenWingsDish", "ShrimpsDish"}},
            {"SoySauce",
             R::Ingredient,
             "🌙",
             "",
             "MOON",
             {"SpringRollsDish", "ChickenWingsDish", "ShrimpsDish"}},
            {"Broccoli",
             R::Ingredient,
             "🍀",
             "",
             "CLOVER",
             {"SpringRollsDish", "ChickenWingsDish", "ShrimpsDish"}},
            {"SoupDish", R::ReadyMade, "📿", "", "BEADS", {"SoupDish"}},
            {"Medal", R::BeltItem, "🏅", "", "", {"Medal"}},
            {"Crystal", R::BeltItem, "🔮", "", "", {"Crystal"}},
            {"Coin", R::BeltItem, "🪙", "", "", {"Coin"}},
        },
        {
            {"SquaredWaffle", R::CookedItem, "👜", "🧶", "HANDBAG", {"SquaredWafflesDish"}},
            {"RoundWaffle", R::CookedItem, "🎩", "🧵", "TOP HAT", {"RoundWafflesDish"}},
            {"Strawberry", R::Ingredient, "🌹", "", "ROSE", {"SquaredWafflesDish", "RoundWafflesDish"}},
            {"Honey", R::Ingredient, "🌼", "", "DAISY", {"SquaredWafflesDish", "RoundWafflesDish"}},
            {"WhipCream", R::Ingredient, "🪶", "", "FEATHER", {"SquaredWafflesDish", "RoundWafflesDish"}},
            {"TubeCream", R::Ingredient, "🏷️", "", "TAG", {"SquaredWafflesDish", "RoundWafflesDish"}},
            {"Blueberry", R::Ingredient, "🔷", "", "SAPPHIRE", {"SquaredWafflesDish", "RoundWafflesDish"}},
            {"Raspberry", R::Ingredient, "🎀", "", "BOW", {"SquaredWafflesDish", "RoundWafflesDish"}},
            {"Accessory", R::ReadyMade, "👓", "", "GLASSES", {"Accessory"}},
            {"Gloves", R::BeltItem, "🧤", "", "", {"Gloves"}},
            {"Umbrella", R::BeltItem, "🌂", "", "", {"Umbrella"}},
            {"Fan", R::BeltItem, "🪭", "", "", {"Fan"}},
        },
    }};
    return all;
}

}  // namespace

const std::vector<KitchenObject>& kitchenObjects(int shop) {
    // Numbers outside 1 to 4 are pulled to the nearest end, not rejected: 0 gives shop 1's list
    // and 7 gives shop 4's.
    return table()[std::clamp(shop, 1, 4) - 1];
}

// Compares exact, case-sensitive names in list order. Null means this shop has no such object,
// even if another shop has one, so callers must test for it.
const KitchenObject* kitchenObject(int shop, std::string_view name) {
    for (const KitchenObject& o : kitchenObjects(shop))
        if (o.name == name) return &o;
    return nullptr;
}

// Goes through the kitchen rows until one fits the object. The row field that is compared depends
// on the role: the row's food for cooked and ready-made items, the row's own name for toppings.
bool builtByTheKitchen(int shop, const KitchenObject& o) {
    for (const KitchenRow& row : kitchenTable(shop)) {
        switch (o.role) {
            case R::CookedItem:
                if (row.part == KitchenPart::Pans && o.name == row.food) return true;
                // Leaves only the switch; the search goes on with the next row.
                break;
            case R::Ingredient:
                if (row.part == KitchenPart::Topping && o.name == row.name) return true;
                break;
            case R::ReadyMade:
                if ((row.part == KitchenPart::ReadyMade || row.part == KitchenPart::Portions ||
                     row.part == KitchenPart::Display) &&
                    o.name == row.food)
                    return true;
                break;
            case R::BeltItem:
                // One belt row admits all the shop's belt items, since no name is compared: in
                // shop 1 it lets in Sunglasses, Socks and Cap together.
                if (row.part == KitchenPart::Belt) return true;
                break;
        }
    }
    return false;
}

const std::vector<KitchenInventory>& kitchenInventories() {
    // The lambda runs once, on the first call; later calls return the same finished list, in shop
    // order 1 to 4.
    static const std::vector<KitchenInventory> all = [] {
        std::vector<KitchenInventory> out;
        for (int shop = 1; shop <= 4; ++shop) {
            KitchenInventory k;
            k.restaurant = shop;
            // Only what the shop's kitchen table builds can go onto a plate.
            for (const KitchenObject& o : kitchenObjects(shop))
                if (builtByTheKitchen(shop, o))
                    k.parts.push_back({o.name, o.role == R::ReadyMade || o.role == R::BeltItem,
                                       o.role == R::BeltItem, o.dishes});
            out.push_back(std::move(k));
        }
        return out;
    }();
    return all;
}

std::string stageSprite(int shop, const std::vector<std::string>& steps) {
    std::string out = "Dishes/" + std::to_string(shop) + "/";
    // Without steps the result is just the folder, such as "Dishes/2/". Returning here also keeps
    // begin() + 1 and front() below away from an empty list.
    if (steps.empty()) return out;
    std::vector<std::string> later(steps.begin() + 1, steps.end());
    // Sorts a copy, so the caller's step order is untouched. BurgerMeat, Tomato, Ketchup and
    // BurgerMeat, Ketchup, Tomato both become "Dishes/1/BurgerMeat+Ketchup+Tomato"; the first step
    // stays in front because it is left out of the sort.
    std::sort(later.begin(), later.end());
    out += steps.front();
    for (const std::string& s : later) out += "+" + s;
    return out;
}

// The shop number goes into the path as given, without the clamping of kitchenObjects: shop 1 and
// BurgerMeat give "Kitchen/1/BurgerMeat_raw".
std::string rawSprite(int shop, std::string_view name) {
    return "Kitchen/" + std::to_string(shop) + "/" + std::string(name) + "_raw";
}

std::string doneSprite(int shop, std::string_view name) {
    return "Kitchen/" + std::to_string(shop) + "/" + std::string(name) + "_done";
}
