// Plays levels with the player bot, headless, and prints how each went: a quick look at one level.
//
//   play_level SHOP LEVEL [SKILL] [SEED] [ITEM_LEVEL] [DECOR_LEVEL]
//
// SKILL is competent (0.25 s between taps), slow (1.5 s) or idle, with "+boosters" to switch on every
// booster in stock; SEED the random seed (default 1).
// With BOT_TRACE set in the environment every tap is printed with its game time; with BOT_SHOT=PATH the
// screen is saved as a PNG after BOT_SHOT_AT seconds of play (default 30).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "content/Content.h"
#include "engine/core/Log.h"
#include "tools/autoplay/LevelRun.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(
            stderr, "usage: play_level SHOP LEVEL [competent|slow|idle] [SEED] [ITEM_LEVEL] [DECOR_LEVEL]\n");
        return 2;
    }
    LevelRun run;
    run.shop = std::atoi(argv[1]);
    run.level = std::atoi(argv[2]);
    if (argc > 3) {
        std::optional<BotSkill> skill = BotSkill::named(argv[3]);
        if (!skill) {
            std::fprintf(stderr, "unknown skill %s\n", argv[3]);
            return 2;
        }
        run.skill = *skill;
    }
    if (argc > 4) run.seed = std::strtoull(argv[4], nullptr, 10);
    if (argc > 5) run.kitchen.itemLevel = std::atoi(argv[5]);
    if (argc > 6) run.kitchen.decorLevel = std::atoi(argv[6]);
    if (run.shop < 1 || run.shop > 4 || run.level < 1 || run.level > 50) {
        std::fprintf(stderr, "shop 1-4, level 1-50\n");
        return 2;
    }
    run.trace = std::getenv("BOT_TRACE") != nullptr;
    if (const char* shot = std::getenv("BOT_SHOT")) run.screenshotPath = shot;
    if (const char* at = std::getenv("BOT_SHOT_AT")) run.screenshotAt = std::atof(at);
    eng::log::setEcho(false);
    std::string problems;
    if (!installGameContent(defaultContentDir(), &problems)) {
        std::fprintf(stderr, "%s", problems.c_str());
        return 1;
    }
    const LevelOutcome o = playLevel(run);
    std::printf(
        "shop %d level %d (type %d) %s seed %llu: %s, %d stars, coins %d against %d/%d/%d, "
        "served %d of %d, lost %d, burns %d, taps %d, %.0f s%s%s\n",
        run.shop, run.level, o.levelType, run.skill.name.c_str(), static_cast<unsigned long long>(run.seed),
        o.won ? "won" : "lost", o.stars, o.coins, o.star1, o.star2, o.star3, o.served, o.customers, o.lost,
        o.burns, o.taps, o.gameSeconds, o.error.empty() ? "" : ": ", o.error.c_str());
    return o.finished ? 0 : 1;
}
