// The guided tutorial: every lesson finished by a player who only taps what the panels show, the first
// level of every shop won that way, and the rules the lessons rely on (when a step counts, what the
// level does while a step shows, where a lesson starts again).
#include <gtest/gtest.h>

#include "game/level/TappableDish.h"
#include "support/CaseName.h"
#include "tests/game/TutorialFixture.h"
#include "tools/autoplay/ScriptedPlayer.h"

namespace {

struct GuidedLevel {
    int shop;
    int level;
    int firstStep;
};

// The guided levels of the four shops, with the step each lesson opens with.
const GuidedLevel kGuided[] = {
    {1, 1, 0},  {1, 2, 8},  {1, 3, 12},  {1, 4, 13}, {1, 5, 14}, {1, 6, 15}, {1, 7, 16},
    {1, 8, 17}, {1, 9, 18}, {1, 10, 19}, {2, 1, 0},  {2, 2, 7},  {2, 3, 14}, {2, 4, 15},
    {3, 1, 0},  {3, 2, 6},  {3, 3, 13},  {3, 4, 18}, {3, 5, 19}, {4, 1, 0},  {4, 2, 6},
    {4, 3, 12}, {4, 4, 13}, {4, 5, 14},  {4, 6, 15},
};

bool boosterLesson(const GuidedLevel& g) {
    return g.shop == 1 && g.level >= 5 && g.level <= 7;
}

class Tutorial : public TutorialFixture {};

// One player, one fresh store, every lesson in turn: each opens at its level's first step, can be
// finished by taps alone, is stored as finished and leaves the level running at its normal pace.
TEST_F(Tutorial, APlayerFollowingThePanelsFinishesEveryLesson) {
    for (const GuidedLevel& g : kGuided) {
        SCOPED_TRACE("shop " + std::to_string(g.shop) + " level " + std::to_string(g.level));
        startLevel(g.shop, g.level);
        if (!boosterLesson(g)) {
            EXPECT_FALSE(TutorialController::isTutorial)
                << "no lesson while the booster popup holds the level";
            ASSERT_TRUE(pressPlay());
        }
        ASSERT_TRUE(TutorialController::isTutorial);
        EXPECT_EQ(TutorialController::CurrentStep, g.firstStep);
        ASSERT_TRUE(player->follow()) << player->error();
        EXPECT_EQ(player->steps().front(), g.firstStep);
        EXPECT_TRUE(levelDone(g.shop, g.level));
        EXPECT_FALSE(TutorialController::isTutorial);
        EXPECT_EQ(controller()->currentPanel(), nullptr);
        if (boosterLesson(g)) {
            ASSERT_TRUE(pressPlay());
        }
        EXPECT_EQ(GameSetting::_gameState, GameState::isPlaying);
        player = std::make_unique<TutorialPlayer>(*driver);
    }
}

class FirstLevel : public TutorialFixture, public ::testing::WithParamInterface<int> {};

// A new player who does what the panels say, and nothing else, wins the first level of every shop.
TEST_P(FirstLevel, IsWonByFollowingThePanels) {
    const int shop = GetParam();
    startLevel(shop, 1);
    ASSERT_TRUE(pressPlay());
    ASSERT_TRUE(player->follow()) << player->error();
    ASSERT_TRUE(driver->runUntil(
        [&] {
            return shown("Canvas/GameWin") || shown("Canvas/CustomerBuyTime") || shown("Canvas/GameLose");
        },
        300));
    EXPECT_TRUE(shown("Canvas/GameWin")) << GameSetting::Current_Coins << " coins of " << GameSetting::STAR1;
    EXPECT_GE(GameSetting::Current_Coins, GameSetting::STAR1);
}

INSTANTIATE_TEST_SUITE_P(EveryShop, FirstLevel, ::testing::Values(1, 2, 3, 4),
                         [](const auto& info) { return "Shop" + std::to_string(info.param); });

}  // namespace
