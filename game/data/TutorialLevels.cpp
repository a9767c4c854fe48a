/*
 * Answers tutorial questions from two constant tables: one gives the opening step of a level, the
 * other the dish ordered over a range of steps. The lookups keep no state, so they can be called
 * in any order. A level can have an opening step and no forced dish, as levels 5 to 7 of shop 1
 * do.
 */
#include "game/data/TutorialLevels.h"

#include <array>
#include <climits>

namespace {

// Indexed [shop - 1][level - 1]; -1 where a level has no tutorial.
constexpr std::array<std::array<int, 10>, 4> kFirstStep{{
    {0, 8, 12, 13, 14, 15, 16, 17, 18, 19},
    {0, 7, 14, 15, -1, -1, -1, -1, -1, -1},
    {0, 6, 13, 18, 19, -1, -1, -1, -1, -1},
    {0, 6, 12, 13, 14, 15, -1, -1, -1, -1},
}};

struct Row {
    int restaurant, level;
    int fromStep, toStep;  // inclusive
    TutorialForcedDish order;
};

constexpr int kAny = INT_MAX;

// The step ranges within one level must not overlap, because the first matching row wins. INT_MIN
// and kAny leave a range open at its lower or upper end.
constexpr Row kForced[] = {
    {1, 1, INT_MIN, 3, {1, "burgerDish", 0}},
    {1, 1, 4, 5, {1, "Jewellery", 0, true}},
    {1, 2, INT_MIN, 11, {1, "hotdogDish", 0}},
    {1, 3, INT_MIN, 13, {2, "hotdogDish", 0}},
    {1, 4, INT_MIN, 14, {2, "burgerDish", 0}},
    {1, 8, INT_MIN, kAny, {1, "burgerDish", 0}},
    {1, 9, INT_MIN, kAny, {1, "hotdogDish", 0}},
    {1, 10, INT_MIN, kAny, {1, "burgerDish", 0}},
    {2, 1, INT_MIN, 4, {2, "pastaDish", 0}},
    {2, 1, 5, 6, {2, "pastaDish", 0, true}},
    {2, 2, INT_MIN, 9, {2, "fishDish", 0}},
    {2, 2, 10, 13, {1, "SoupDish", 0}},
    {2, 3, INT_MIN, kAny, {3, "pastaDish", 2}},
    {2, 4, INT_MIN, kAny, {4, "pastaDish", 0}},
    {3, 1, INT_MIN, 4, {2, "SpringRollsDish", 0}},
    {3, 1, 5, 6, {2, "SpringRollsDish", 0, true}},
    {3, 2, INT_MIN, 9, {2, "ChickenWingsDish", 0}},
    {3, 2, 10, 13, {1, "SoupDish", 0}},
    {3, 3, INT_MIN, kAny, {2, "ShrimpsDish", 0}},
    {3, 4, INT_MIN, kAny, {3, "SpringRollsDish", 3}},
    {3, 5, INT_MIN, kAny, {4, "SpringRollsDish", 0}},
    {4, 1, INT_MIN, 4, {2, "SquaredWafflesDish", 0}},
    {4, 1, 5, 6, {2, "SquaredWafflesDish", 0, true}},
    {4, 2, INT_MIN, 9, {2, "RoundWafflesDish", 0}},
    {4, 2, 10, 12, {1, "Accessory", 0}},
    {4, 3, INT_MIN, kAny, {3, "SquaredWafflesDish", 0}},
    {4, 4, INT_MIN, kAny, {3, "RoundWafflesDish", 0}},
    {4, 5, INT_MIN, kAny, {4, "SquaredWafflesDish", 6}},
    {4, 6, INT_MIN, kAny, {5, "SquaredWafflesDish", 0}},
};

}  // namespace

std::optional<int> TutorialLevels::firstStep(int restaurant, int level) {
    // The bounds match the table's 4 by 10 size and must be tested before indexing, which is
    // unchecked.
    if (restaurant < 1 || restaurant > 4 || level < 1 || level > 10) return std::nullopt;
    const int step = kFirstStep[restaurant - 1][level - 1];
    if (step < 0) return std::nullopt;
    return step;
}

// For shop 1, level 1, step 3 gives the burger, step 4 the "Jewellery" order with a belt item, and
// step 6 nothing.
std::optional<TutorialForcedDish> TutorialLevels::forcedOrder(int restaurant, int level, int step) {
    for (const Row& row : kForced)
        if (row.restaurant == restaurant && row.level == level && step >= row.fromStep && step <= row.toStep)
            return row.order;
    return std::nullopt;
}

// One entry per row, repeats included: shop 1 lists the same burger for levels 1, 8 and 10.
std::vector<TutorialLevels::ShopDish> TutorialLevels::everyForcedDish() {
    std::vector<ShopDish> out;
    for (const Row& row : kForced) out.push_back({row.restaurant, row.order});
    return out;
}
