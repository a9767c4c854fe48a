// Writes the level database, content/data/levels.json: 50 levels for each of the four shops.
//
//   generate_levels [OUTPUT]        (default: the content folder's data/levels.json)
//   generate_levels --table         print the curve as a table instead of writing
//
// Everything follows from the formulas below; there is no randomness, so running it twice writes the
// same file. content/data/README.md explains the curve. After writing, the file is read back through
// the game's own loader and any problem is printed (exit code 1).
//
// The coin thresholds come from an estimate of what a level can pay: the number of orders the player
// can complete times the average order price, with dish prices estimated as
//   levelCoins(shop, k) = 5 + 3 (k - 1) + 2 (shop - 1)
// for a dish of composition level k. The dish catalogues are authored to these prices.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/data/ContentFile.h"
#include "game/data/GameLevelsDB.h"
#include "game/data/LevelsFile.h"

namespace {

constexpr int kShops = 4;
constexpr int kLevels = 50;

// --- richness: the first level of each shop at which orders may ask for composition level k ---
// Index k - 1. Shop 1's toppings come in at levels 3 and 4 and its dishes reach 3 levels; shops 2 and
// 3 reach 4 levels, shop 4 (waffles with many toppings) 5. 99 = never.
constexpr std::array<std::array<int, 5>, kShops> kFirstLevelOfRichness{{
    {1, 4, 12, 99, 99},
    {1, 1, 3, 9, 99},
    {1, 1, 4, 10, 99},
    {1, 1, 3, 6, 13},
}};

// The first level with orders of up to two, and up to three dishes.
constexpr std::array<int, kShops> kTwoDishesFrom{6, 4, 3, 3};
constexpr std::array<int, kShops> kThreeDishesFrom{20, 16, 14, 12};

// Level types of the guided first ten levels of each shop: 1 coins, 2 timer, 3 no burning, 4 nobody
// leaves. Shop 1 level 5 teaches the no-burn booster on a no-burn level, level 7 the fast-cooking one
// on a timer level.
// The tenth level, a milestone with two more customers, is never a nobody-leaves level: with both, it is
// the first level that a slow player cannot win.
constexpr std::array<std::array<int, 10>, kShops> kFirstTypes{{
    {1, 1, 2, 1, 3, 1, 2, 4, 1, 3},
    {1, 2, 1, 3, 1, 4, 2, 1, 3, 1},
    {1, 2, 1, 3, 4, 1, 2, 3, 1, 1},
    {1, 2, 1, 4, 3, 1, 2, 1, 3, 1},
}};
// From level 11 on, every block of ten levels holds each type, rotated per shop.
constexpr std::array<int, 10> kTypeCycle{1, 2, 3, 1, 4, 2, 1, 3, 2, 4};

// Dish types that a shop's first levels do not offer yet: {shop, dish, last level without it}.
struct LateDish {
    int shop;
    const char* dish;
    int lastLevelWithout;
};
constexpr std::array<LateDish, 8> kLateDishes{{
    {1, "hotdogDish", 1},
    {2, "fishDish", 1},
    {2, "SoupDish", 1},
    {3, "ChickenWingsDish", 1},
    {3, "SoupDish", 1},
    {3, "ShrimpsDish", 2},
    {4, "RoundWafflesDish", 1},
    {4, "Accessory", 1},
}};
// Each shop's first dish, whose regulars stick to its first two stages on "favourites" levels.
constexpr std::array<const char*, kShops> kSignatureDish{"burgerDish", "pastaDish", "SpringRollsDish",
                                                         "SquaredWafflesDish"};

int dishPrice(int shop, int k) {
    return 5 + 3 * (k - 1) + 2 * (shop - 1);
}

int maxFoodId(int shop, int level) {
    int k = 0;
    for (int i = 0; i < 5; ++i) {
        if (kFirstLevelOfRichness[shop - 1][i] <= level) k = i + 1;
    }
    return k;
}

int maxDishes(int shop, int level) {
    if (level >= kThreeDishesFrom[shop - 1]) return level % 5 == 3 ? 2 : 3;  // a lighter level now and then
    return level >= kTwoDishesFrom[shop - 1] ? 2 : 1;
}

int levelType(int shop, int level) {
    if (level <= 10) return kFirstTypes[shop - 1][level - 1];
    return kTypeCycle[(level - 11 + 3 * (shop - 1)) % 10];
}

bool milestone(int level) {
    return level % 10 == 0;
}

// Timer levels are always timed; no-burn and nobody-leaves levels sometimes are, after the first ten: a
// timed level with one of those rules must take every customer who comes, which a slow player cannot.
bool timed(int shop, int type, int level) {
    return type == 2 || (type != 1 && level > 10 && (level + shop) % 3 == 0);
}

int levelSeconds(int shop, int level) {
    const int seconds = std::min(180, 70 + 2 * (level - 1) + 5 * (shop - 1));
    return seconds / 5 * 5;
}

int customerCount(int shop, int type, int level) {
    // The guided first level of a shop stays short.
    int n = level == 1 ? 3 : 4 + (level - 1) * 34 / 100 + (shop - 1) + (milestone(level) ? 2 : 0);
    if (type == 4) n -= 1;  // nobody may leave: fewer, so a slip is rarer
    return std::min(n, 24);
}

// Patience per dish: generous at first, tightening along the shop and from shop to shop.
int patience(int shop, int type, int level, int dishes) {
    double seconds = 46.0 - 0.45 * (level - 1) - 2.0 * (shop - 1);
    seconds = std::max(seconds, 18.0) + 3.0 * (dishes - 1);
    // Nobody may leave: more patience, and more again while a shop's first ten levels teach the rule.
    if (type == 4) seconds += level <= 10 ? 12 : 6;
    return static_cast<int>(std::lround(seconds));
}

double averageDishes(int maxPerCustomer) {
    return (1.0 + maxPerCustomer) / 2.0;
}

double averagePrice(int shop, int richness) {
    double sum = 0;
    for (int k = 1; k <= richness; ++k) sum += dishPrice(shop, k);
    return sum / richness;
}

// Orders a good player completes: every customer of a customer-count level; on a timed level the
// customers who arrive (one every 6 s while a place is free) less those still waiting when the clock
// runs out: the balance report measures a competent player serving 85 to 90 % of them, at every
// richness.
double ordersServed(const LevelDB& l) {
    if (l.levelTime <= 0) return l.customerNbr;
    return 0.9 * (l.levelTime - 10) / 6.0;
}

// What the level can pay before decor, boosters, combos and belt orders, which are the player's margin.
double reachableCoins(int shop, const LevelDB& l) {
    const double orderPrice =
        averageDishes(l.maxDishesPerCustomer) * averagePrice(shop, l.maxFoodId) + 1;  // + tip
    return ordersServed(l) * orderPrice;
}

int roundCoins(double coins) {
    if (coins < 100) return std::max(1, static_cast<int>(std::lround(coins)));
    return static_cast<int>(std::lround(coins / 5)) * 5;
}

// Shares of the estimate: one star 42 % on a shop's first level to 55 % on its last, three stars 82 %
// to 95 %, two stars halfway between. A competent player takes about 1.45 times the estimate on the first
// levels and 1.2 times on the last (tips, combos and belt orders), so the margin over three stars
// shrinks evenly along a shop from about +75 % to +25 %.
void setThresholds(int shop, int level, LevelDB& l) {
    const double reach = reachableCoins(shop, l);
    const double along = static_cast<double>(level - 1) / (kLevels - 1);
    const double f1 = 0.42 + 0.13 * along;
    const double f3 = 0.82 + 0.13 * along;
    l.star1 = roundCoins(reach * f1);
    l.star2 = std::max(l.star1 + 2, roundCoins(reach * (f1 + f3) / 2));
    l.star3 = std::max(l.star2 + 2, roundCoins(reach * f3));
}

std::vector<ExcludedFood> rules(int shop, int level) {
    std::vector<ExcludedFood> out;
    for (const LateDish& late : kLateDishes) {
        if (late.shop == shop && level <= late.lastLevelWithout) out.push_back({late.dish, 0, 0, true});
    }
    if (level > 10 && level % 7 == 0) out.push_back({kSignatureDish[shop - 1], 0, 2, false});
    return out;
}

LevelDB makeLevel(int shop, int level) {
    LevelDB l;
    l.LevelNumber = level;
    l.levelType = levelType(shop, level);
    l.maxFoodId = maxFoodId(shop, level);
    l.maxDishesPerCustomer = maxDishes(shop, level);
    l.customerWaitingTime = patience(shop, l.levelType, level, l.maxDishesPerCustomer);
    if (timed(shop, l.levelType, level)) {
        l.levelTime = levelSeconds(shop, level);
        // More customers than can ever arrive, so the clock, not the count, ends the level.
        l.customerNbr = l.levelTime / 6 + 3;
    } else {
        l.levelTime = 0;
        l.customerNbr = customerCount(shop, l.levelType, level);
    }
    setThresholds(shop, level, l);
    l.gems = 2 + level / 10 + (shop - 1) + (milestone(level) ? 2 : 0);
    l.ExcludedFood = rules(shop, level);
    return l;
}

nlohmann::ordered_json toJson(const LevelDB& l) {
    nlohmann::ordered_json rulesJson = nlohmann::ordered_json::array();
    for (const ExcludedFood& r : l.ExcludedFood) {
        rulesJson.push_back({{"DishName", r.DishName},
                             {"maxLevelNumber", r.maxLevelNumber},
                             {"maxFoodStageNumber", r.maxFoodStageNumber},
                             {"removeAllLevels", r.removeAllLevels}});
    }
    return {{"LevelNumber", l.LevelNumber},
            {"gems", l.gems},
            {"customerNbr", l.customerNbr},
            {"maxFoodId", l.maxFoodId},
            {"levelType", l.levelType},
            {"customerWaitingTime", l.customerWaitingTime},
            {"levelTime", l.levelTime},
            {"star1", l.star1},
            {"star2", l.star2},
            {"star3", l.star3},
            {"maxDishesPerCustomer", l.maxDishesPerCustomer},
            {"ExcludedFood", rulesJson}};
}

// One level per line keeps the file readable and its diffs small.
std::string render() {
    std::string out = "{\n  \"restaurantDB\": [\n";
    for (int s = 1; s <= kShops; ++s) {
        out += "    {\n      \"RestaurantName\": \"Restaurant" + std::to_string(s) +
               "\",\n      \"levelDB\": [\n";
        for (int l = 1; l <= kLevels; ++l) {
            out += "        " + toJson(makeLevel(s, l)).dump() + (l < kLevels ? ",\n" : "\n");
        }
        out += std::string("      ]\n    }") + (s < kShops ? ",\n" : "\n");
    }
    return out + "  ]\n}\n";
}

void printTable() {
    std::printf("shop level type food dishes wait time cust star1 star2 star3 gems\n");
    for (int s = 1; s <= kShops; ++s) {
        for (int l = 1; l <= kLevels; ++l) {
            const LevelDB v = makeLevel(s, l);
            std::printf("%4d %5d %4d %4d %6d %4d %4d %4d %5d %5d %5d %4d\n", s, l, v.levelType, v.maxFoodId,
                        v.maxDishesPerCustomer, v.customerWaitingTime, v.levelTime, v.customerNbr, v.star1,
                        v.star2, v.star3, v.gems);
        }
    }
}

int readBack(const std::string& path) {
    ContentProblems problems;
    const std::filesystem::path file(path);
    const std::string dir = file.has_parent_path() ? file.parent_path().string() : ".";
    const std::string name = file.filename().string();
    GameLevelsDB db;
    if (auto doc = ContentFile::parse(dir, name, problems))
        LevelsFile::read(JsonCursor(*doc, name, problems), db);
    std::cout << problems.report();
    return problems.hasErrors() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string arg = argc > 1 ? argv[1] : "";
    if (arg == "--table") {
        printTable();
        return 0;
    }
    const std::string out = arg.empty() ? std::string(GLIMMORA_CONTENT_DIR) + "/data/levels.json" : arg;
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    if (!file) {
        std::cerr << "cannot write " << out << "\n";
        return 1;
    }
    file << render();
    file.close();
    std::cout << "wrote " << out << "\n";
    return readBack(out);
}
