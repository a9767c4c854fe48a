// The top bar's coin progress against the star thresholds, and its level clock.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/GameTopBar.h"
#include "support/CaseName.h"
#include "support/ShopLevel.h"

namespace {

// Adds nothing to ShopLevel; it names the suite and is the base of the parameterised fixture
// below. The bar is reached through its static instance, so a level has to be started first.
class GameTopBarTest : public ShopLevel {};

TEST_F(GameTopBarTest, CoinBarBands) {
    LevelDB level = TestCatalogue::defaultLevel();
    level.star1 = 100;
    level.star2 = 200;
    level.star3 = 300;
    startLevel(level);
    GameTopBar& bar = *GameTopBar::instance;
    struct Case {
        int coins;
        float fill;
        int starsReached;
        const char* text;
    };
    // Up to the first threshold the fill grows from 0 to 0.6, and on to the second it grows to
    // 0.75: 150 coins lie half-way between 100 and 200, so 0.6 + 0.5 * 0.15 = 0.675. At the third
    // threshold the bar is full. The text names the next threshold still ahead, except that a
    // threshold just reached is still shown, as in 200/200.
    const Case cases[] = {
        {0, 0.0f, 0, "0/100"},       {50, 0.3f, 0, "50/100"},    {100, 0.6f, 1, "100/100"},
        {150, 0.675f, 1, "150/100"}, {200, 0.75f, 2, "200/200"}, {250, 0.825f, 2, "250/200"},
        {300, 1.0f, 3, "300/300"},   {450, 1.0f, 3, "450/300"},  {-7, 0.0f, 0, "0/100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        // All cases share one bar, and reaching a threshold swaps the star's sprite. Without
        // putting the sprites back, the -7 case would still carry the three stars of the 450 case
        // before it.
        for (auto* star : {bar.imgStar1.get(), bar.imgStar2.get(), bar.imgStar3.get()})
            star->sprite = "Images/star_off";
        GameSetting::Current_Coins = c.coins;
        bar.updateProgressCoin();
        EXPECT_NEAR(bar.CoinBar->fillAmount(), c.fill, 1e-4);  // fills above 1 are drawn full
        EXPECT_EQ(bar.txtCoins->text, c.text);
        eng::Image* marks[3] = {bar.imgStar1.get(), bar.imgStar2.get(), bar.imgStar3.get()};
        // A mark must carry the replacement sprite exactly when its star is reached, so this
        // catches missing stars as well as extra ones: at 150 coins only mark 0 is swapped.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(marks[i]->sprite == bar.imgStarReplacer, i < c.starsReached) << i;
        EXPECT_GE(GameSetting::Current_Coins, 0);  // a burn below zero is clamped when shown
    }
}

// The bar explains itself on every kind of level: what the counter counts, the coins each star mark
// stands for, and the level's extra rule in words.
struct ExplainCase {
    // Also becomes the test's name, after passing through caseName.
    const char* name;
    int levelType;
    int seconds;  // 0: a customer-count level
    const char* counterIcon;
    const char* rule;  // empty: no rule shown
};
// Prints the case by what it is about, not as a dump of its bytes.
void PrintTo(const ExplainCase& c, std::ostream* os) {
    *os << c.name;
}

class TopBarExplains : public GameTopBarTest, public ::testing::WithParamInterface<ExplainCase> {};

TEST_P(TopBarExplains, ItsCounterItsStarsAndItsRule) {
    const ExplainCase& c = GetParam();
    LevelDB level = TestCatalogue::defaultLevel();
    level.levelType = c.levelType;
    level.levelTime = c.seconds;
    level.star1 = 12;
    level.star2 = 125;
    level.star3 = 480;
    startLevel(level);
    driver->step();
    // An object that cannot be found gives the marker text instead of a null access, so a hidden
    // rule can be compared like an ordinary string.
    auto text = [&](const char* path) {
        eng::SceneObject* o = find(path);
        return o ? o->getComponent<eng::Text>()->text : std::string("<hidden>");
    };
    EXPECT_EQ(find("Canvas/TopBar/TimeContainer/Icon")->getComponent<eng::Image>()->sprite, c.counterIcon);
    EXPECT_EQ(text("Canvas/TopBar/CoinsContainer/Goal1"), "12");
    EXPECT_EQ(text("Canvas/TopBar/CoinsContainer/Goal2"), "125");
    EXPECT_EQ(text("Canvas/TopBar/CoinsContainer/Goal3"), "480");
    // The first character of an empty string is the terminating zero, so a case without a rule
    // expects the marker for a hidden object.
    EXPECT_EQ(text("Canvas/TopBar/LevelTypeContainer/LevelRule/Text"), *c.rule ? c.rule : "<hidden>");
    // The booster popup has not been closed in this test, so its card can still be read.
    EXPECT_EQ(text("Canvas/MissionPopup/Card/LevelRule/Text"), *c.rule ? c.rule : "<hidden>")
        << "the booster card too";
}

INSTANTIATE_TEST_SUITE_P(EveryKind, TopBarExplains,
                         ::testing::Values(ExplainCase{"customers", 1, 0, "emoji:🚶", ""},
                                           ExplainCase{"timed", 2, 70, "emoji:⏱", ""},
                                           ExplainCase{"noBurn", 3, 0, "emoji:🚶", "No burning!"},
                                           ExplainCase{"nobodyLeaves", 4, 80, "emoji:⏱",
                                                       "Nobody may leave!"}),
                         [](const auto& info) { return caseName(info.param.name); });

TEST_F(GameTopBarTest, StartShowsTheGoalTheCustomersAndTheLevelType) {
    LevelDB level = TestCatalogue::defaultLevel();
    level.customerNbr = 7;
    level.star1 = 40;
    level.levelType = 1;
    startLevel(level);
    GameTopBar& bar = *GameTopBar::instance;
    EXPECT_EQ(bar.txtCoins->text, "0/40");
    EXPECT_EQ(bar.txtCUS_NUM->text, "7");
    EXPECT_EQ(bar.txtCoinsXP->text, "0");
    // A level of type 1 shows the coins icon and hides the timer icon; the timed level in the next
    // test shows the timer icon.
    EXPECT_TRUE(bar.LevelTypeContainer->find("coinsIcon")->activeSelf());
    EXPECT_FALSE(bar.LevelTypeContainer->find("timerIcon")->activeSelf());
}

TEST_F(GameTopBarTest, LevelClockTicksOncePerSecondOnlyWhilePlaying) {
    LevelDB level = TestCatalogue::defaultLevel();
    level.levelType = 2;
    level.levelTime = 30;
    level.customerNbr = 50;
    startLevel(level);
    GameTopBar& bar = *GameTopBar::instance;
    EXPECT_EQ(bar.txtCUS_NUM->text, "30");
    EXPECT_TRUE(bar.LevelTypeContainer->find("timerIcon")->activeSelf());
    // The booster popup is still open, so the level is not being played yet: time passes, but the
    // clock must stay at 30.
    driver->runFor(2.5);  // half-way between two ticks of the clock's own rhythm
    EXPECT_EQ(GameSetting::currentTimeLevel, 30);
    closeBoosterPopup();
    // Playing starts at 2.5 s and ends just past 7.5 s. The ticks at 3, 4, 5, 6 and 7 s fall
    // inside, so 30 becomes 25. Starting and ending between ticks keeps a small error in the frame
    // times from adding or losing one.
    driver->runFor(5.02);
    EXPECT_EQ(GameSetting::currentTimeLevel, 25);
    EXPECT_EQ(bar.txtCUS_NUM->text, "25");
    // The dial shows the share of time left, not the time used.
    EXPECT_NEAR(bar.imgTimeProccess->fillAmount(), 25.0f / 30.0f, 1e-4);
}

}  // namespace
