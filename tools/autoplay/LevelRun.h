#pragma once
// One level played from a fresh in-memory store by the player bot, headless: the small API that tools,
// benchmarks and soak runs use.
//
//   installGameContent(defaultContentDir());          // once per process
//   LevelOutcome o = playLevel({.shop = 2, .level = 17, .skill = BotSkill::slow(), .seed = 3});
//   if (o.won) ... o.stars, o.coins, o.served ...
//
// The store starts as a new game's (first-run wallet, boosters, kitchen at level 1, no decor); the
// kitchen setup then overrides the shop's stored kitchen item levels and decor levels.

#include <cstdint>
#include <string>

#include "tools/autoplay/PlayerBot.h"

struct KitchenSetup {
    int itemLevel = 1;   // every kitchen item of the shop (plates, pans, portions, belt): 1 to 3
    int decorLevel = 0;  // every decor item of the shop (aquarium, TV, tables, plants): 0 to 3
};

struct LevelRun {
    int shop = 1;
    int level = 1;
    BotSkill skill = BotSkill::competent();
    uint64_t seed = 1;  // the game's random draws and the bot's own
    KitchenSetup kitchen;
    double maxSeconds = 1200;  // of game time before the run counts as stuck
    bool trace = false;        // print every tap
    // When set, the screen is saved to this PNG (1280x720) after `screenshotAt` seconds of play.
    std::string screenshotPath;
    double screenshotAt = 30;
};

struct LevelOutcome {
    bool finished = false;  // a win or loss screen showed in time
    bool won = false;
    int stars = 0;
    int coins = 0;
    int star1 = 0, star2 = 0, star3 = 0;
    int levelType = 0;
    int customers = 0;  // the level's customer count (after any continue)
    int served = 0;     // customers served in full
    int lost = 0;       // customers who left unserved
    int burns = 0;
    int loseType = 0;
    int taps = 0;
    double shortestGap = 0;  // the shortest real time between two tapping decisions; 0 with fewer than two
    int levelTime = 0;       // the level's clock in seconds; 0 on a customer-count level
    double gameSeconds = 0;
    std::string error;
};

// Loads the authored content from `dir` and installs it for the rest of the process; false (with the
// problems in `report`) when it has errors.
bool installGameContent(const std::string& dir, std::string* report = nullptr);

// Plays one level; the content must be installed.
LevelOutcome playLevel(const LevelRun& run);

// The stored keys a kitchen setup writes for a shop (the shop's kitchen items, then its decor).
void applyKitchenSetup(int shop, const KitchenSetup& kitchen);
