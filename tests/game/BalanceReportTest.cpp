// The balance report's arithmetic: the CSV and the worker pipe keep every figure of a run, and the
// checks flag exactly the levels that miss them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/autoplay/BalanceReport.h"
#include "tools/autoplay/LevelPool.h"

namespace {

LevelOutcome outcome(int coins, int star3, bool won) {
    LevelOutcome o;
    o.finished = true;
    o.won = won;
    o.coins = coins;
    o.star1 = star3 / 2;
    o.star2 = star3 * 3 / 4;
    o.star3 = star3;
    o.stars = !won ? 0 : coins >= star3 ? 3 : coins >= o.star2 ? 2 : 1;
    return o;
}

// `coins` for each seed of one level at one skill, against a 3-star goal of 100.
void add(std::vector<BalanceRow>& rows, int shop, int level, const char* skill, const std::vector<int>& coins,
         KitchenKind kitchen = KitchenKind::Start) {
    uint64_t seed = 1;
    for (int c : coins) {
        BalanceRow r;
        r.shop = shop;
        r.level = level;
        r.skill = skill;
        r.kitchen = kitchen;
        r.seed = seed++;
        r.outcome = outcome(c, 100, c >= 50);
        rows.push_back(r);
    }
}

TEST(BalanceReport, EveryFigureOfARunSurvivesTheCsvAndThePipe) {
    BalanceRow r;
    r.shop = 3;
    r.level = 27;
    r.skill = "slow";
    r.kitchen = KitchenKind::Bought;
    r.seed = 4000327;
    LevelOutcome& o = r.outcome;
    o = outcome(212, 255, true);
    o.levelType = 3, o.levelTime = 130, o.customers = 24, o.served = 9, o.lost = 2, o.burns = 1,
    o.loseType = 0;
    o.taps = 77, o.gameSeconds = 130.5, o.shortestGap = 0.2501;
    BalanceRow back;
    ASSERT_TRUE(parseCsvLine(csvLine(r), back)) << csvLine(r);
    EXPECT_EQ(csvLine(back), csvLine(r));
    EXPECT_EQ(back.kitchen, KitchenKind::Bought);
    EXPECT_EQ(back.seed, 4000327u);
    EXPECT_EQ(back.outcome.levelTime, 130);
    const std::string header = csvHeader(), line = csvLine(r);
    EXPECT_EQ(std::count(header.begin(), header.end(), ','), std::count(line.begin(), line.end(), ','));

    o.error = "the level did not end\nwithin 900 s";
    LevelOutcome piped;
    ASSERT_TRUE(decodeOutcome(encodeOutcome(o), piped));
    EXPECT_EQ(encodeOutcome(piped), encodeOutcome(o));
    EXPECT_EQ(piped.error, "the level did not end within 900 s");
    EXPECT_EQ(piped.stars, o.stars);
    EXPECT_DOUBLE_EQ(piped.gameSeconds, 130.5);
    EXPECT_NEAR(piped.shortestGap, 0.2501, 1e-4);

    std::string misspelt = csvLine(r);
    misspelt.replace(misspelt.find("bought"), 6, "bougth");
    for (const std::string& bad : {csvHeader(), std::string("3,27,3"), misspelt})
        EXPECT_FALSE(parseCsvLine(bad, back)) << bad;
}

TEST(BalanceReport, ChecksFlagTheLevelsThatMissThem) {
    std::vector<BalanceRow> rows;
    // Shop 1: level 1 at 3 stars on 9 of 10 seeds passes, level 2 on 8 of 10 does not.
    add(rows, 1, 1, "competent", {150, 150, 150, 150, 150, 150, 150, 150, 150, 90});
    add(rows, 1, 2, "competent", {150, 150, 150, 150, 150, 150, 150, 150, 90, 90});
    // The slow bot must win every seed up to level 10; a loss on level 11 is allowed.
    add(rows, 1, 10, "slow", {60, 40});
    add(rows, 1, 11, "slow", {60, 40});
    // The idle bot must lose everything.
    add(rows, 2, 5, "idle", {0, 70});
    add(rows, 2, 6, "idle", {0, 0});
    // Shop 3: level 21 far below both neighbours is a spike; level 31, below only one, is not.
    add(rows, 3, 20, "competent", {200});
    add(rows, 3, 21, "competent", {120});
    add(rows, 3, 22, "competent", {200});
    add(rows, 3, 30, "competent", {200});
    add(rows, 3, 31, "competent", {150});
    add(rows, 3, 32, "competent", {140});

    const std::vector<BalanceVerdict> verdicts = judge(rows);
    ASSERT_EQ(verdicts.size(), 1u) << "only the kitchen that was played";
    const BalanceVerdict& v = verdicts.front();
    EXPECT_EQ(v.kitchen, KitchenKind::Start);
    EXPECT_EQ(v.competentShort, std::vector<std::string>{"shop 1 level 2: 8/10 at 3 stars"});
    EXPECT_EQ(v.slowLost, std::vector<std::string>{"shop 1 level 10: won 1/2"});
    EXPECT_EQ(v.idleWon, std::vector<std::string>{"shop 2 level 5: won 1/2"});
    ASSERT_EQ(v.spikes.size(), 1u);
    EXPECT_EQ(v.spikes.front().rfind("shop 3 level 21:", 0), 0u) << v.spikes.front();
    EXPECT_FALSE(v.ok());
    EXPECT_NEAR(competentMargin(rows, KitchenKind::Start, 3, 21), 0.2, 1e-9);

    // The 3-star check is held for the bought kitchen only.
    BalanceVerdict shortOnly;
    shortOnly.competentShort = v.competentShort;
    shortOnly.kitchen = KitchenKind::Start;
    EXPECT_TRUE(shortOnly.ok());
    shortOnly.kitchen = KitchenKind::Bought;
    EXPECT_FALSE(shortOnly.ok());

    const std::string md = markdownSummary(rows, verdicts, "balance --test");
    EXPECT_NE(md.find("shop 1 level 2: 8/10 at 3 stars"), std::string::npos);
    EXPECT_NE(md.find("`balance --test`"), std::string::npos);
}

TEST(BalanceReport, TheBoughtKitchenGrowsWithTheLevel) {
    int items = 1, decor = 0;
    for (int level = 1; level <= 50; ++level) {
        const KitchenSetup k = boughtKitchen(level);
        EXPECT_GE(k.itemLevel, items) << level;
        EXPECT_GE(k.decorLevel, decor) << level;
        items = k.itemLevel;
        decor = k.decorLevel;
        EXPECT_EQ(kitchenFor(KitchenKind::Start, level).itemLevel, 1);
        EXPECT_EQ(kitchenFor(KitchenKind::Start, level).decorLevel, 0);
    }
    EXPECT_EQ(items, 3);
    EXPECT_EQ(decor, 3);
}

}  // namespace
