// Writes the four dish catalogues, content/data/dishes/restaurant<N>.json, from the recipes below and
// the kitchens' object names (content/scenes/KitchenObjects.cpp).
//
//   generate_dishes [CONTENT_DIR]     (default: the game's content folder)
//
// A dish built step by step starts with its cooked item; composition level k adds one topping to a
// stage of level k - 1 (newest first in the combination name), drawn from the toppings that are in
// play at the first shop level whose orders reach composition level k (the level curve of
// tools/generate_levels.cpp). That keeps every order buildable when it can first be drawn. Ready-made
// items (drinks, soups, the accessory display) get one stage named after them at every composition
// level the shop's orders reach, all with the same picture, since the plate binds to the last of them.
// Prices follow the level generator's estimate, levelCoins = 5 + 3 (k - 1) + 2 (shop - 1); belt items
// pay 3 + shop. After writing, the content is checked through the game's loader against the kitchens.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/scenes/KitchenObjects.h"
#include "game/data/ContentLoader.h"
#include "game/data/Dish.h"

namespace {

struct StepDish {
    const char* name;
    const char* cookedItem;
    // toppings[k - 2]: the toppings a level-k stage may add (k = 2 ...).
    std::vector<std::vector<std::string>> toppings;
};

struct ReadyDish {
    const char* name;
    FoodType type;
};

struct ShopRecipes {
    int levels;  // composition levels the shop's orders reach
    std::vector<StepDish> dishes;
    std::vector<ReadyDish> readyMade;
    std::vector<const char*> belt;
};

using T = std::vector<std::string>;

const std::vector<ShopRecipes>& recipes() {
    static const std::vector<ShopRecipes> all = {
        {3,
         {{"burgerDish",
           "BurgerMeat",
           {T{"Ketchup", "Mustard", "Tomato", "Salad"}, T{"Ketchup", "Mustard", "Tomato", "Salad"}}},
          {"hotdogDish", "Sausage", {T{"Ketchup", "Mustard", "Salad"}, T{"Ketchup", "Mustard", "Salad"}}}},
         {{"Jewellery", FoodType::Drink}},
         {"Sunglasses", "Socks", "Cap"}},
        {4,
         {{"pastaDish",
           "Pasta",
           {T{"Cheese"}, T{"Lemon", "Herbs", "Mayo", "Cheese"},
            T{"Lemon", "Herbs", "Mayo", "Chilli", "Cheese"}}},
          {"fishDish",
           "Salmon",
           {T{"Cheese", "Lemon"}, T{"Cheese", "Lemon", "Herbs", "Mayo"},
            T{"Cheese", "Lemon", "Herbs", "Mayo", "Chilli"}}}},
         {{"SoupDish", FoodType::CompletedFood}},
         {"Sponge", "Soap", "Comb"}},
        {4,
         {{"SpringRollsDish",
           "SpringRolls",
           {T{"Rice", "Polish"}, T{"TomatoSauce", "ChineseMayo", "Polish", "SoySauce", "Rice"},
            T{"TomatoSauce", "ChineseMayo", "SoySauce", "Broccoli", "Polish", "Rice"}}},
          {"ChickenWingsDish",
           "ChickenWings",
           {T{"Rice", "TomatoSauce"}, T{"Rice", "TomatoSauce", "ChineseMayo", "SoySauce", "Polish"},
            T{"Rice", "TomatoSauce", "ChineseMayo", "SoySauce", "Polish", "Broccoli"}}},
          {"ShrimpsDish",
           "Shrimps",
           {T{"Rice", "TomatoSauce", "ChineseMayo", "Polish"},
            T{"Rice", "TomatoSauce", "ChineseMayo", "Polish", "SoySauce"},
            T{"Rice", "TomatoSauce", "ChineseMayo", "Polish", "SoySauce", "Broccoli"}}}},
         {{"SoupDish", FoodType::CompletedFood}},
         {"Medal", "Crystal", "Coin"}},
        {5,
         {{"SquaredWafflesDish",
           "SquaredWaffle",
           {T{"Strawberry"}, T{"Honey", "WhipCream", "Strawberry"},
            T{"WhipCream", "Honey", "TubeCream", "Blueberry", "Raspberry", "Strawberry"},
            T{"WhipCream", "Honey", "TubeCream", "Blueberry", "Raspberry", "Strawberry"}}},
          {"RoundWafflesDish",
           "RoundWaffle",
           {T{"Strawberry", "Honey"}, T{"WhipCream", "Honey", "Strawberry"},
            T{"TubeCream", "Blueberry", "Raspberry", "WhipCream", "Honey", "Strawberry"},
            T{"TubeCream", "Blueberry", "Raspberry", "WhipCream", "Honey", "Strawberry"}}}},
         {{"Accessory", FoodType::UnmovableComplete}},
         {"Gloves", "Umbrella", "Fan"}},
    };
    return all;
}

constexpr size_t kMaxStagesPerLevel = 24;

int price(int shop, int k) {
    return 5 + 3 * (k - 1) + 2 * (shop - 1);
}

// A stage as the list of its steps, first step first.
using Steps = std::vector<std::string>;

std::string comboName(const Steps& steps) {
    std::string out;
    for (const std::string& s : steps) out = s + out;
    return out;
}

nlohmann::json stage(const std::string& combo, const std::string& sprite) {
    return {{"comboName", combo}, {"stageImage", sprite}};
}

nlohmann::json level(int shop, int k, nlohmann::json stages) {
    return {{"levelNumber", k}, {"levelCoins", price(shop, k)}, {"FoodStages", std::move(stages)}};
}

nlohmann::json stepDish(int shop, const StepDish& d) {
    std::vector<std::vector<Steps>> levels{{Steps{d.cookedItem}}};
    for (const std::vector<std::string>& toppings : d.toppings) {
        std::vector<Steps> next;
        for (const Steps& before : levels.back())
            for (const std::string& t : toppings) {
                if (std::find(before.begin(), before.end(), t) != before.end()) continue;
                Steps s = before;
                s.push_back(t);
                if (next.size() < kMaxStagesPerLevel) next.push_back(s);
            }
        levels.push_back(std::move(next));
    }
    nlohmann::json out = nlohmann::json::array();
    for (size_t k = 0; k < levels.size(); ++k) {
        nlohmann::json stages = nlohmann::json::array();
        for (const Steps& s : levels[k]) stages.push_back(stage(comboName(s), stageSprite(shop, s)));
        out.push_back(level(shop, static_cast<int>(k) + 1, std::move(stages)));
    }
    return {{"DishName", d.name}, {"foodType", "Food"}, {"LevelsNumber", std::move(out)}};
}

nlohmann::json readyDish(int shop, const std::string& name, FoodType type, int levels, int coins) {
    nlohmann::json out = nlohmann::json::array();
    for (int k = 1; k <= levels; ++k) {
        nlohmann::json stages = nlohmann::json::array({stage(name, stageSprite(shop, {name}))});
        nlohmann::json l = level(shop, k, std::move(stages));
        if (coins > 0) l["levelCoins"] = coins;
        out.push_back(std::move(l));
    }
    return {
        {"DishName", name}, {"foodType", std::string(foodTypeName(type))}, {"LevelsNumber", std::move(out)}};
}

nlohmann::json catalogue(int shop) {
    const ShopRecipes& r = recipes()[shop - 1];
    nlohmann::json dishes = nlohmann::json::array();
    for (const StepDish& d : r.dishes) dishes.push_back(stepDish(shop, d));
    for (const ReadyDish& d : r.readyMade) dishes.push_back(readyDish(shop, d.name, d.type, r.levels, 0));
    for (const char* b : r.belt) dishes.push_back(readyDish(shop, b, FoodType::RollingBandType, 1, 3 + shop));
    return {{"RestaurantName", "Restaurant" + std::to_string(shop)}, {"dish", std::move(dishes)}};
}

// Compact: one stage per line, so a catalogue stays readable and diffs stay small.
std::string render(const nlohmann::json& c) {
    std::string out = "{\n  \"RestaurantName\": " + c["RestaurantName"].dump() + ",\n  \"dish\": [\n";
    for (size_t d = 0; d < c["dish"].size(); ++d) {
        const auto& dish = c["dish"][d];
        out += "    {\"DishName\": " + dish["DishName"].dump() +
               ", \"foodType\": " + dish["foodType"].dump() + ", \"LevelsNumber\": [\n";
        for (size_t k = 0; k < dish["LevelsNumber"].size(); ++k) {
            const auto& l = dish["LevelsNumber"][k];
            out += "      {\"levelNumber\": " + l["levelNumber"].dump() +
                   ", \"levelCoins\": " + l["levelCoins"].dump() + ", \"FoodStages\": [\n";
            for (size_t s = 0; s < l["FoodStages"].size(); ++s)
                out +=
                    "        " + l["FoodStages"][s].dump() + (s + 1 < l["FoodStages"].size() ? ",\n" : "\n");
            out += std::string("      ]}") + (k + 1 < dish["LevelsNumber"].size() ? ",\n" : "\n");
        }
        out += std::string("    ]}") + (d + 1 < c["dish"].size() ? ",\n" : "\n");
    }
    return out + "  ]\n}\n";
}

}  // namespace

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : defaultContentDir();
    std::filesystem::create_directories(std::filesystem::path(dir) / "data/dishes");
    for (int shop = 1; shop <= 4; ++shop) {
        const auto path =
            std::filesystem::path(dir) / ("data/dishes/restaurant" + std::to_string(shop) + ".json");
        std::ofstream(path) << render(catalogue(shop));
        std::cout << "wrote " << path.string() << "\n";
    }
    const ContentProblems problems = ContentLoader::checkContent(dir, &kitchenInventories());
    for (const ContentProblem& p : problems.all()) std::cout << p.text() << "\n";
    return problems.hasErrors() ? 1 : 0;
}
