// The player bot on the shipped levels: a competent bot wins the first and a late level of every shop
// at three stars, an idle one loses every kind of level for the reason that kind gives, the same seed
// plays the same game, decor shows in the pay, and the worker pool hands back what a level played
// in-process gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/store/PreferenceStore.h"
#include "game/data/GameContent.h"
#include "game/data/GameLevelsDB.h"
#include "game/data/GameSetting.h"
#include "support/CaseName.h"
#include "support/FreshPreferences.h"
#include "tools/autoplay/BalanceReport.h"
#include "tools/autoplay/LevelPool.h"
#include "tools/autoplay/LevelRun.h"

namespace {

class BotOnShippedLevels : public FreshPreferences {
  protected:
    void SetUp() override {
        FreshPreferences::SetUp();
        GameSetting::resetToStart();
        std::string problems;
        ASSERT_TRUE(installGameContent(defaultContentDir(), &problems)) << problems;
    }
    void TearDown() override {
        GameContent::uninstall();
        GameSetting::resetToStart();
        FreshPreferences::TearDown();
    }
};

std::string describe(const LevelOutcome& o) {
    return (o.won ? "won " : "lost ") + std::to_string(o.stars) + " stars, coins " + std::to_string(o.coins) +
           " against " + std::to_string(o.star1) + "/" + std::to_string(o.star2) + "/" +
           std::to_string(o.star3) + ", served " + std::to_string(o.served) + ", lost " +
           std::to_string(o.lost) + ", burns " + std::to_string(o.burns) + ", lose type " +
           std::to_string(o.loseType) + (o.error.empty() ? "" : ", " + o.error);
}

struct WinCase {
    const char* name;
    int shop;
    int level;
    KitchenKind kitchen;
};
// Prints the case by what it is about, not as a dump of its bytes.
void PrintTo(const WinCase& c, std::ostream* os) {
    *os << c.name;
}

class CompetentBotWins : public BotOnShippedLevels, public ::testing::WithParamInterface<WinCase> {};

TEST_P(CompetentBotWins, AtThreeStarsWithNobodyLost) {
    const WinCase& c = GetParam();
    LevelRun run;
    run.shop = c.shop;
    run.level = c.level;
    run.kitchen = kitchenFor(c.kitchen, c.level);
    const LevelOutcome o = playLevel(run);
    ASSERT_TRUE(o.finished) << o.error;
    EXPECT_TRUE(o.won) << describe(o);
    EXPECT_EQ(o.stars, 3) << describe(o);
    EXPECT_GE(o.coins, o.star3) << describe(o);
    EXPECT_EQ(o.lost, 0) << describe(o);
    EXPECT_EQ(o.burns, 0) << describe(o);
}

INSTANTIATE_TEST_SUITE_P(Shops, CompetentBotWins,
                         ::testing::Values(WinCase{"FashionLevel1", 1, 1, KitchenKind::Start},
                                           WinCase{"MakeUpLevel1", 2, 1, KitchenKind::Start},
                                           WinCase{"JewelleryLevel1", 3, 1, KitchenKind::Start},
                                           WinCase{"AccessoriesLevel1", 4, 1, KitchenKind::Start},
                                           WinCase{"FashionLevel48", 1, 48, KitchenKind::Bought},
                                           WinCase{"MakeUpLevel48", 2, 48, KitchenKind::Bought},
                                           WinCase{"JewelleryLevel48", 3, 48, KitchenKind::Bought},
                                           WinCase{"AccessoriesLevel48", 4, 48, KitchenKind::Bought}),
                         [](const auto& info) { return caseName(info.param.name); });

// The kinds of level, and why an idle player loses each.
enum class Kind { CustomerCount, Timed, NoBurn, NoWalkOut };

struct IdleCase {
    const char* name;
    int shop;
    Kind kind;
    int loseType;  // all customers gone with too few coins, the clock out, a burn, a walk-out
};
// Prints the case by what it is about, not as a dump of its bytes.
void PrintTo(const IdleCase& c, std::ostream* os) {
    *os << c.name;
}

// The first level of the shop from level 2 on that is of that kind; 0 when there is none.
int firstLevelOf(int shop, Kind kind) {
    for (int l = 2; l <= 50; ++l) {
        const LevelDB* db = GameLevelsDB::instance->level(shop, l);
        if (!db) continue;
        const bool timed = db->levelTime > 0;
        if ((kind == Kind::CustomerCount && db->levelType == 1 && !timed) ||
            (kind == Kind::Timed && db->levelType == 2) || (kind == Kind::NoBurn && db->levelType == 3) ||
            (kind == Kind::NoWalkOut && db->levelType == 4))
            return l;
    }
    return 0;
}

class IdleBotLoses : public BotOnShippedLevels, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(IdleBotLoses, ForTheReasonOfItsKind) {
    const IdleCase& c = GetParam();
    const int level = firstLevelOf(c.shop, c.kind);
    ASSERT_GT(level, 0) << "every shop has every kind of level";
    LevelRun run;
    run.shop = c.shop;
    run.level = level;
    run.skill = BotSkill::idler();
    const LevelOutcome o = playLevel(run);
    ASSERT_TRUE(o.finished) << o.error;
    EXPECT_FALSE(o.won) << "level " << level << ": " << describe(o);
    EXPECT_EQ(o.stars, 0);
    EXPECT_EQ(o.served, 0);
    EXPECT_EQ(o.burns, 0) << "nothing was cooked";
    EXPECT_EQ(o.loseType, c.loseType) << "level " << level << ": " << describe(o);
    // Play on the booster popup, and giving up on the continue offer: nothing else.
    EXPECT_EQ(o.taps, 2);
}

INSTANTIATE_TEST_SUITE_P(Kinds, IdleBotLoses,
                         ::testing::Values(IdleCase{"FashionCustomerCount", 1, Kind::CustomerCount, 1},
                                           IdleCase{"FashionTimed", 1, Kind::Timed, 2},
                                           IdleCase{"FashionNoBurn", 1, Kind::NoBurn, 1},
                                           IdleCase{"FashionNoWalkOut", 1, Kind::NoWalkOut, 4},
                                           IdleCase{"MakeUpCustomerCount", 2, Kind::CustomerCount, 1},
                                           IdleCase{"MakeUpTimed", 2, Kind::Timed, 2},
                                           IdleCase{"MakeUpNoBurn", 2, Kind::NoBurn, 1},
                                           IdleCase{"MakeUpNoWalkOut", 2, Kind::NoWalkOut, 4},
                                           IdleCase{"JewelleryCustomerCount", 3, Kind::CustomerCount, 1},
                                           IdleCase{"JewelleryTimed", 3, Kind::Timed, 2},
                                           IdleCase{"JewelleryNoBurn", 3, Kind::NoBurn, 1},
                                           IdleCase{"JewelleryNoWalkOut", 3, Kind::NoWalkOut, 4},
                                           IdleCase{"AccessoriesCustomerCount", 4, Kind::CustomerCount, 1},
                                           IdleCase{"AccessoriesTimed", 4, Kind::Timed, 2},
                                           IdleCase{"AccessoriesNoBurn", 4, Kind::NoBurn, 1},
                                           IdleCase{"AccessoriesNoWalkOut", 4, Kind::NoWalkOut, 4}),
                         [](const auto& info) { return caseName(info.param.name); });

TEST_F(BotOnShippedLevels, TheSameSeedPlaysTheSameGameAndAnotherSeedAnother) {
    LevelRun run;
    run.shop = 3;
    run.level = 12;
    run.seed = 7;
    const LevelOutcome a = playLevel(run);
    const LevelOutcome b = playLevel(run);
    ASSERT_TRUE(a.finished && b.finished);
    EXPECT_EQ(a.coins, b.coins);
    EXPECT_EQ(a.taps, b.taps);
    EXPECT_EQ(a.served, b.served);
    EXPECT_DOUBLE_EQ(a.gameSeconds, b.gameSeconds);
    run.seed = 8;
    const LevelOutcome c = playLevel(run);
    EXPECT_FALSE(c.coins == a.coins && c.taps == a.taps && c.gameSeconds == a.gameSeconds)
        << "the seed reaches the game's draws";
}

TEST_F(BotOnShippedLevels, DecorBoughtShowsInThePay) {
    // Aquarium and TV at level 3 add coins and tips to every order of the same game.
    LevelRun run;
    run.shop = 1;
    run.level = 1;
    const LevelOutcome plain = playLevel(run);
    run.kitchen.decorLevel = 3;
    const LevelOutcome decorated = playLevel(run);
    ASSERT_TRUE(plain.finished && decorated.finished);
    ASSERT_EQ(plain.served, decorated.served);
    EXPECT_GE(decorated.coins, plain.coins + 3 * plain.served)
        << describe(plain) << " / " << describe(decorated);
}

TEST_F(BotOnShippedLevels, WorkersHandBackWhatALevelPlayedHereGives) {
    std::vector<LevelRun> runs(3);
    runs[0].shop = 1, runs[0].level = 3;
    runs[1].shop = 2, runs[1].level = 2, runs[1].skill = BotSkill::slow();
    runs[2].shop = 4, runs[2].level = 5, runs[2].skill = BotSkill::idler();
    size_t reported = 0;
    const std::vector<LevelOutcome> pooled =
        playLevels(runs, 2, [&](size_t done, size_t) { reported = done; });
    ASSERT_EQ(pooled.size(), runs.size());
    EXPECT_EQ(reported, runs.size()) << "the last progress call counts every run";
    for (size_t i = 0; i < runs.size(); ++i) {
        const LevelOutcome here = playLevel(runs[i]);
        SCOPED_TRACE("run " + std::to_string(i));
        EXPECT_EQ(pooled[i].finished, here.finished);
        EXPECT_EQ(pooled[i].won, here.won);
        EXPECT_EQ(pooled[i].coins, here.coins);
        EXPECT_EQ(pooled[i].star3, here.star3);
        EXPECT_EQ(pooled[i].served, here.served);
        EXPECT_EQ(pooled[i].loseType, here.loseType);
        EXPECT_EQ(pooled[i].taps, here.taps);
        EXPECT_EQ(pooled[i].levelTime, here.levelTime);
        EXPECT_NEAR(pooled[i].shortestGap, here.shortestGap, 1e-3);
    }
}

}  // namespace

namespace {

struct BoosterCase {
    const char* name;
    int shop;
    int level;
    int stockLeft;  // of each of the three, from a new game's three
};
// Prints the case by what it is about, not as a dump of its bytes.
void PrintTo(const BoosterCase& c, std::ostream* os) {
    *os << c.name;
}

class BotWithBoosters : public BotOnShippedLevels, public ::testing::WithParamInterface<BoosterCase> {};

TEST_P(BotWithBoosters, SwitchesOnEveryBoosterOfferedAndNoOther) {
    const BoosterCase& c = GetParam();
    LevelRun run;
    run.shop = c.shop;
    run.level = c.level;
    run.skill = *BotSkill::named("competent+boosters");
    ASSERT_TRUE(run.skill.useBoosters);
    const LevelOutcome o = playLevel(run);
    ASSERT_TRUE(o.finished) << o.error;
    EXPECT_TRUE(o.won);
    // The level's store is still in place after the run.
    eng::PreferenceStore& store = eng::PreferenceStore::instance();
    EXPECT_EQ(store.getInt("noBurnBoost"), c.stockLeft);
    EXPECT_EQ(store.getInt("profitBoost"), c.stockLeft);
    EXPECT_EQ(store.getInt("fastCookBoost"), c.stockLeft);
}

INSTANTIATE_TEST_SUITE_P(Levels, BotWithBoosters,
                         ::testing::Values(BoosterCase{"FashionLevel4NoneOffered", 1, 4, 3},
                                           BoosterCase{"FashionLevel7AllOffered", 1, 7, 2},
                                           BoosterCase{"JewelleryLevel1AllOffered", 3, 1, 2}),
                         [](const auto& info) { return caseName(info.param.name); });

}  // namespace

namespace {

// A slow player is slow on every tap: the balance report's early-level check means nothing otherwise.
struct PaceCase {
    const char* name;
    BotSkill skill;
    int shop;
    int level;
};
// Prints the case by what it is about, not as a dump of its bytes.
void PrintTo(const PaceCase& c, std::ostream* os) {
    *os << c.name;
}

class BotPace : public BotOnShippedLevels, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(BotPace, NoTwoDecisionsComeSoonerThanItsReactionAllows) {
    const PaceCase& c = GetParam();
    LevelRun run;
    run.shop = c.shop;
    run.level = c.level;
    run.skill = c.skill;
    const LevelOutcome o = playLevel(run);
    ASSERT_TRUE(o.finished) << o.error;
    ASSERT_GT(o.taps, 10);
    // The reaction time varies by a fifth either way around the skill's.
    EXPECT_GE(o.shortestGap, 0.8 * c.skill.reactionSeconds - 1e-9) << describe(o);
}

INSTANTIATE_TEST_SUITE_P(Skills, BotPace,
                         ::testing::Values(PaceCase{"CompetentFashion12", BotSkill::competent(), 1, 12},
                                           PaceCase{"SlowFashion12", BotSkill::slow(), 1, 12},
                                           PaceCase{"SlowAccessories9", BotSkill::slow(), 4, 9}),
                         [](const auto& info) { return caseName(info.param.name); });

}  // namespace
