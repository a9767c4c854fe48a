#pragma once
// The named objects of each shop's kitchen: cooked items, toppings, ready-made plates and belt items.
// Their names are part of the data contract (the dish catalogue's combination names are built of them),
// so the kitchen builders, the stage pictures and the content check all read this one table.

#include <string>
#include <string_view>
#include <vector>

#include "game/data/KitchenInventory.h"

enum class KitchenRole { CookedItem, Ingredient, ReadyMade, BeltItem };

struct KitchenObject {
    std::string name;  // scene object name
    KitchenRole role;
    std::string glyph;     // what the player sees: the finished item, the topping, the ready-made item
    std::string rawGlyph;  // cooked items only: the picture before cooking
    std::string caption;   // the word on its target
    std::vector<std::string> dishes;  // the dishes it goes onto
};

const std::vector<KitchenObject>& kitchenObjects(int shop);
// The shop's object of that name, or none.
const KitchenObject* kitchenObject(int shop, std::string_view name);
// The four kitchens in the content check's form: the objects the shop's kitchen table builds.
const std::vector<KitchenInventory>& kitchenInventories();
// Whether the shop's kitchen table builds the object (a pan line cooks it, a topping row holds it, a
// ready-made row serves it, the belt carries it).
bool builtByTheKitchen(int shop, const KitchenObject& object);

// Sprite of a catalogue stage: "Dishes/<shop>/<first step>+<later steps in name order>", so stages that
// look the same share a picture. Ready-made and belt items: "Dishes/<shop>/<name>".
std::string stageSprite(int shop, const std::vector<std::string>& steps);
// The raw and the finished picture of a cooked item: "Kitchen/<shop>/<name>_raw", "..._done".
std::string rawSprite(int shop, std::string_view name);
std::string doneSprite(int shop, std::string_view name);
