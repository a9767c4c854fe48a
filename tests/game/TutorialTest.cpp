// The guided tutorial: every lesson finished by a player who only taps what the panels show, the first
// level of every shop won that way, and the rules the lessons rely on (when a step counts, what the
// level does while a step shows, where a lesson starts again).
#include <gtest/gtest.h>

#include "engine/os/BackButton.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "game/level/TappableDish.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"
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
    // A new player's first visit to the map leads, by the lesson's highlights, into level 1.
    driver->loadScene("Map");
    driver->stepFrames(2);
    ASSERT_TRUE(TutorialController::isTutorial);
    EXPECT_EQ(TutorialController::CurrentStep, 0);
    ASSERT_TRUE(player->follow()) << player->error();
    EXPECT_EQ(player->steps(), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(prefs().hasKey(PreferenceKeys::TutMap1));
    EXPECT_FALSE(prefs().hasKey(PreferenceKeys::TutMap2));
    ASSERT_TRUE(runUntilScene("Restaurant1"));
    EXPECT_EQ(prefs().getInt("currentRestaurantLevel"), 1);

    // Level 1: its lesson, the rest of the level, the win; back on the map the second part shows the
    // workshop, where a second dress stand is bought, and leads into level 2.
    ASSERT_NO_FATAL_FAILURE(followTheLessonAndWin(1, 1));
    ASSERT_TRUE(runUntilScene("Map"));
    driver->stepFrames(2);
    ASSERT_TRUE(TutorialController::isTutorial);
    EXPECT_EQ(TutorialController::CurrentStep, 3);
    EXPECT_TRUE(shown("Canvas/KitchenUpgrades"));
    player = std::make_unique<TutorialPlayer>(*driver);
    ASSERT_TRUE(player->follow()) << player->error();
    EXPECT_EQ(player->steps(), (std::vector<int>{3, 4, 5, 6, 7}));
    EXPECT_TRUE(prefs().hasKey(PreferenceKeys::TutMap2));
    EXPECT_TRUE(prefs().hasKey(PreferenceKeys::tutorialMapResume(5)));
    EXPECT_EQ(prefs().getInt("BurgerDishUpgrade"), 2) << "the workshop step bought a second stand";
    ASSERT_TRUE(runUntilScene("Restaurant1"));
    EXPECT_EQ(prefs().getInt("currentRestaurantLevel"), 2);

    // Level 2: its lesson and the win, which leads into the decor room and its lesson.
    ASSERT_NO_FATAL_FAILURE(followTheLessonAndWin(1, 2));
    ASSERT_TRUE(runUntilScene("InteriorUpgrade"));
    driver->stepFrames(2);
    ASSERT_TRUE(TutorialController::isTutorial);
    EXPECT_EQ(TutorialController::CurrentStep, 0);
    player = std::make_unique<TutorialPlayer>(*driver);
    ASSERT_TRUE(player->follow()) << player->error();
    EXPECT_EQ(player->steps(), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(prefs().hasKey(PreferenceKeys::TutInteriorUpgrade));
    EXPECT_TRUE(prefs().hasKey(PreferenceKeys::tutorialInteriorResume(2)));
    EXPECT_EQ(prefs().getInt("Plants_1"), 1) << "the decor step bought the plants";
    ASSERT_TRUE(runUntilScene("Map"));
    driver->stepFrames(2);
    EXPECT_FALSE(TutorialController::isTutorial) << "the map's lesson is over";

    // Every other lesson of every shop.
    for (const GuidedLevel& g : kGuided) {
        if (g.shop == 1 && g.level <= 2) continue;
        SCOPED_TRACE("shop " + std::to_string(g.shop) + " level " + std::to_string(g.level));
        player = std::make_unique<TutorialPlayer>(*driver);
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

namespace {

class TutorialRules : public TutorialFixture {};

struct FlagBefore {
    const char* name;
    bool isTutorial;
};
void PrintTo(const FlagBefore& c, std::ostream* os) {
    *os << c.name;
}

class FinishedLesson : public TutorialFixture, public ::testing::WithParamInterface<FlagBefore> {};

// A level whose lesson is finished starts none and leaves the flag as the last scene left it.
TEST_P(FinishedLesson, StartsNoStepAndLeavesTheFlagAsItWas) {
    prefs().setInt(PreferenceKeys::tutorialLevelDone(1, 1), 1);
    TutorialController::isTutorial = GetParam().isTutorial;
    startLevel(1, 1);
    ASSERT_TRUE(pressPlay());
    driver->runFor(1);
    EXPECT_EQ(TutorialController::isTutorial, GetParam().isTutorial);
    EXPECT_EQ(controller()->currentPanel(), nullptr);
    EXPECT_TRUE(controller()->initTutComplete);
}

INSTANTIATE_TEST_SUITE_P(Flag, FinishedLesson,
                         ::testing::Values(FlagBefore{"clear", false}, FlagBefore{"leftSet", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Unguided {
    int shop, level;
};
void PrintTo(const Unguided& c, std::ostream* os) {
    *os << "shop " << c.shop << " level " << c.level;
}

class UnguidedLevel : public TutorialFixture, public ::testing::WithParamInterface<Unguided> {};

// A level without a lesson hides the controller and clears a flag left set.
TEST_P(UnguidedLevel, HidesTheControllerAndClearsTheFlag) {
    TutorialController::isTutorial = true;
    startLevel(GetParam().shop, GetParam().level);
    ASSERT_TRUE(pressPlay());
    driver->step();
    EXPECT_FALSE(TutorialController::isTutorial);
    EXPECT_FALSE(shown("Canvas/Tutorial"));
    EXPECT_EQ(GameSetting::_gameState, GameState::isPlaying);
}

INSTANTIATE_TEST_SUITE_P(Levels, UnguidedLevel,
                         ::testing::Values(Unguided{2, 5}, Unguided{1, 11}, Unguided{3, 6}, Unguided{4, 7}),
                         [](const auto& info) {
                             return "Shop" + std::to_string(info.param.shop) + "Level" +
                                    std::to_string(info.param.level);
                         });

// Clearing a form nobody wants: a single tap does not count, the double tap that clears it does.
TEST_F(TutorialRules, ADoubleTapStepCountsOnlyTheDiscardingDoubleTap) {
    startLevel(1, 2);
    ASSERT_TRUE(pressPlay());
    ASSERT_TRUE(playUntilStep(21)) << player->error();
    const std::string form = "Canvas/DishesContainer/DishesLeft/BurgerDish1";
    driver->step();  // the form came out with the last tap; the panel opens onto it
    ASSERT_TRUE(shown(form));
    ASSERT_TRUE(driver->tap(form));
    driver->runFor(1);
    EXPECT_EQ(TutorialController::CurrentStep, 21);
    EXPECT_TRUE(TutorialController::isTutorial);
    EXPECT_TRUE(shown(form)) << "one tap leaves the form where it is";
    ASSERT_TRUE(driver->tap(form));
    driver->step();
    ASSERT_TRUE(driver->tap(form));
    driver->step();
    EXPECT_FALSE(shown(form));
    EXPECT_FALSE(TutorialController::isTutorial);
    EXPECT_TRUE(levelDone(1, 2));
}

// A dress still sewing cannot be taken: the opening is covered, the card says why, and even a tap that
// reaches the dress does not count; once done, the tap takes it and the lesson moves on.
TEST_F(TutorialRules, ATapOnAnItemStillCookingDoesNotAdvance) {
    startLevel(1, 1);
    ASSERT_TRUE(pressPlay());
    ASSERT_TRUE(playUntilStep(2)) << player->error();
    const std::string dress = "Canvas/Kitchen/BurgerPan1/BurgerMeat";
    auto* panel = controller()->currentPanel()->getComponent<TutorialStepPanel>();
    driver->step();
    EXPECT_EQ(panel->waiting(), TutorialStepPanel::Waiting::clock);
    EXPECT_EQ(panel->tapTarget(), nullptr);
    EXPECT_TRUE(shown("Canvas/Tutorial/Step2/Card/Hint"));
    EXPECT_FALSE(driver->tap(dress)) << "the cover over the opening takes the tap";
    TutorialClick* click = clickOn(dress, 2);
    ASSERT_NE(click, nullptr);
    click->ShowHideTutorial();
    driver->step();
    EXPECT_EQ(TutorialController::CurrentStep, 2);
    EXPECT_TRUE(shown(dress)) << "the dress stays on its machine";
    ASSERT_TRUE(player->playStep()) << player->error();
    EXPECT_EQ(TutorialController::CurrentStep, 3);
    EXPECT_FALSE(shown(dress));
}

class WaitForCustomer : public TutorialFixture, public ::testing::WithParamInterface<bool> {};

// The hand-over step waits for the customer to show her order; the booster lessons' forced showing
// lifts the wait. Until she is ready no plate reaches her.
TEST_P(WaitForCustomer, IgnoresTheStepUntilTheCustomerShowsHerOrderUnlessForced) {
    const bool forced = GetParam();
    startLevel(1, 1);
    ASSERT_TRUE(pressPlay());
    ASSERT_TRUE(playUntilStep(3)) << player->error();
    ASSERT_FALSE(RestaurantManager::instance->checkCustomerReadyForTutorial()) << "she is still walking in";
    const std::string form = "Canvas/DishesContainer/DishesLeft/BurgerDish1";
    auto* plate = find(form)->getComponent<TappableDish>();
    plate->FeedCustomers();
    EXPECT_FALSE(plate->customerFound) << "nothing is served before the customer shows her order";
    controller()->forceTutorialShow = forced;
    clickOn(form, 3)->ShowHideTutorial();
    EXPECT_EQ(TutorialController::CurrentStep, forced ? 4 : 3);
    if (forced) return;
    ASSERT_TRUE(player->playStep()) << player->error();
    EXPECT_EQ(TutorialController::CurrentStep, 4);
    EXPECT_TRUE(plate->customerFound) << "the dress went to her";
}

INSTANTIATE_TEST_SUITE_P(Booster, WaitForCustomer, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Forced" : "Waits"; });

// While a step shows, the level keeps the lesson's pace: one customer, whose patience stands still,
// food that does not burn, a level clock that does not run.
TEST_F(TutorialRules, WhileAStepShowsTheLevelWaitsForTheLesson) {
    startLevel(1, 1);
    ASSERT_TRUE(pressPlay());
    ASSERT_TRUE(playUntilStep(2)) << player->error();
    driver->runFor(40);
    EXPECT_EQ(TutorialController::CurrentStep, 2);
    EXPECT_EQ(RestaurantManager::instance->CountCus, 1) << "one customer per release";
    ASSERT_EQ(customers().size(), 1u);
    EXPECT_TRUE(customers().front()->isOrder);
    EXPECT_EQ(customers().front()->_timeLeft, 0) << "her patience stands still";
    ASSERT_EQ(customers().front()->randomDish.size(), 1u);
    EXPECT_EQ(customers().front()->randomDish.front()->DishName, "burgerDish")
        << "she orders what the lesson makes";
    EXPECT_EQ(GameSetting::foodBurned, 0);
    EXPECT_TRUE(shown("Canvas/Kitchen/BurgerPan1/BurgerMeat")) << "the dress waits on its machine";

    // A timed level's clock stands still while its lesson shows.
    startLevel(1, 3);
    ASSERT_TRUE(pressPlay());
    const int clock = GameSetting::currentTimeLevel;
    ASSERT_GT(clock, 0);
    driver->runFor(20);
    EXPECT_EQ(TutorialController::CurrentStep, 12);
    EXPECT_EQ(GameSetting::currentTimeLevel, clock);
    ASSERT_TRUE(player->follow()) << player->error();
    driver->runFor(3);
    EXPECT_LT(GameSetting::currentTimeLevel, clock) << "the clock runs once the lesson is over";
}

// Leaving a level in the middle of its lesson starts the lesson again next time; a finished lesson
// never shows again, also after the game is started again on the same store.
TEST_F(TutorialRules, ALeftLessonStartsAgainAndAFinishedOneNeverReturns) {
    startLevel(1, 1);
    ASSERT_TRUE(pressPlay());
    ASSERT_TRUE(playUntilStep(4)) << player->error();
    startLevel(1, 1);  // the player went back to the map and chose the level again
    ASSERT_TRUE(pressPlay());
    EXPECT_TRUE(TutorialController::isTutorial);
    EXPECT_EQ(TutorialController::CurrentStep, 0);
    EXPECT_FALSE(levelDone(1, 1));
    ASSERT_TRUE(player->follow()) << player->error();
    EXPECT_TRUE(levelDone(1, 1));
    startLevel(1, 1);
    ASSERT_TRUE(pressPlay());
    EXPECT_FALSE(TutorialController::isTutorial);
}

// The controller stays the canvas's last child, so its panels lie over a popup opened after it.
TEST_F(TutorialRules, ThePanelsStayOverPopupsOpenedLater) {
    startLevel(1, 5);
    eng::SceneObject* canvas = find("Canvas");
    EXPECT_EQ(canvas->child(canvas->childCount() - 1)->name(), "Tutorial");
    driver->engine().templates().instantiate("Game/PausePopup", canvas, eng::Layout::Reset);
    driver->step();
    EXPECT_EQ(canvas->child(canvas->childCount() - 1)->name(), "Tutorial");
}

}  // namespace

namespace {

struct MapStart {
    const char* name;
    std::vector<const char*> stored;
    int step;  // -1: no step shows
    std::vector<std::string> popups;
};
void PrintTo(const MapStart& c, std::ostream* os) {
    *os << c.name;
}

class MapLesson : public TutorialFixture, public ::testing::WithParamInterface<MapStart> {
  protected:
    std::vector<std::string> popupsOnCanvas() {
        std::vector<std::string> names;
        eng::SceneObject* canvas = find("Canvas");
        for (size_t i = 0; canvas && i < canvas->childCount(); ++i)
            if (const std::string& n = canvas->child(i)->name(); n == "KitchenUpgrades" || n == "PrePlay")
                names.push_back(n);
        return names;
    }
    void openMap() {
        driver->loadScene("Map");
        driver->stepFrames(2);
    }
};

// The map's lesson starts where its stored parts say: step 0 on the first visit, step 3 once the first
// part is done, step 5 after the workshop purchase of the second part, and never once both are done.
TEST_P(MapLesson, StartsWhereItsStoredPartsSay) {
    const MapStart& c = GetParam();
    for (const char* key : c.stored) prefs().setInt(key, 1);
    openMap();
    EXPECT_EQ(TutorialController::isTutorial, c.step >= 0);
    if (c.step >= 0) {
        EXPECT_EQ(TutorialController::CurrentStep, c.step);
    }
    EXPECT_EQ(shown("Canvas/Tutorial"), c.step >= 0);
    EXPECT_EQ(popupsOnCanvas(), c.popups);
    EXPECT_FALSE(shown("Canvas/PrePlay")) << "the map opens no pre-play popup by itself during a lesson";
}

INSTANTIATE_TEST_SUITE_P(
    Visits, MapLesson,
    ::testing::Values(
        MapStart{"FirstVisit", {}, 0, {}}, MapStart{"AfterPartOne", {"TutMap1"}, 3, {"KitchenUpgrades"}},
        MapStart{"AfterTheWorkshopPurchase", {"TutMap1", "TutMap_startFromNext5"}, 5, {"KitchenUpgrades"}},
        MapStart{"BothPartsDone", {"TutMap1", "TutMap2"}, -1, {}},
        MapStart{"MarkerWithoutPartOne", {"TutMap_startFromNext5"}, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Steps 3 and 5 open the workshop unless one is open already (a won level's flag opened it), step 6 the
// pre-play popup unless one is open.
TEST_F(MapLesson, OpensEachPopupOnce) {
    prefs().setInt(PreferenceKeys::TutMap1, 1);
    prefs().setInt("showKitchenUpgrade", 1);
    openMap();
    ASSERT_EQ(TutorialController::CurrentStep, 3);
    EXPECT_EQ(popupsOnCanvas(), (std::vector<std::string>{"KitchenUpgrades"}));
    controller()->ActiveTutorial(5, false);
    driver->step();
    EXPECT_EQ(popupsOnCanvas(), (std::vector<std::string>{"KitchenUpgrades"}));
    controller()->ActiveTutorial(6, false);
    driver->step();
    controller()->ActiveTutorial(6, false);
    driver->step();
    EXPECT_EQ(popupsOnCanvas(), (std::vector<std::string>{"KitchenUpgrades", "PrePlay"}));
}

}  // namespace

namespace {

class LessonInterrupted : public TutorialFixture {};

// The back key pauses a level in the middle of its lesson: the lesson steps aside for the pause popup,
// whose buttons are in reach, and comes back unchanged when play goes on.
TEST_F(LessonInterrupted, ThePausePopupIsInReachAndTheStepComesBack) {
    startLevel(1, 1);
    ASSERT_TRUE(pressPlay());
    ASSERT_TRUE(playUntilStep(1)) << player->error();
    driver->step();
    eng::BackButton::press(driver->engine());
    driver->step();
    ASSERT_TRUE(shown("Canvas/PausePopup"));
    EXPECT_FALSE(shown("Canvas/Tutorial/Step1/DimTop"));
    ASSERT_TRUE(driver->tap("Canvas/PausePopup/Card/btnContinue")) << "the continue button is not covered";
    driver->step();
    EXPECT_FALSE(shown("Canvas/PausePopup"));
    EXPECT_EQ(TutorialController::CurrentStep, 1);
    EXPECT_TRUE(shown("Canvas/Tutorial/Step1/DimTop"));
    ASSERT_TRUE(player->follow()) << player->error();
    EXPECT_TRUE(levelDone(1, 1));
}

// Closing the pre-play popup with the back key in the middle of the map's lesson takes the lesson back
// to the street, from where it can be followed to its end.
TEST_F(LessonInterrupted, AClosedPopupTakesTheMapLessonBackAStep) {
    driver->loadScene("Map");
    driver->stepFrames(2);
    ASSERT_TRUE(player->playStep()) << player->error();
    ASSERT_EQ(TutorialController::CurrentStep, 1);
    driver->stepFrames(2);
    ASSERT_TRUE(shown("Canvas/PrePlay"));
    eng::BackButton::press(driver->engine());
    driver->runFor(1);
    EXPECT_FALSE(shown("Canvas/PrePlay"));
    EXPECT_EQ(TutorialController::CurrentStep, 0);
    ASSERT_TRUE(player->follow()) << player->error();
    EXPECT_TRUE(prefs().hasKey(PreferenceKeys::TutMap1));
}

}  // namespace

namespace {

class TutorialOrders : public TutorialFixture {};

// A customer who arrives while a step shows that asks for no dish orders as any customer of the level
// would, so no bubble stays empty.
TEST_F(TutorialOrders, ACustomerAtAStepWithoutAForcedDishOrdersAsUsual) {
    startLevel(1, 1);
    ASSERT_TRUE(pressPlay());
    ASSERT_TRUE(TutorialController::isTutorial);
    TutorialController::CurrentStep = 6;  // a step of level 1 that forces nothing
    ASSERT_TRUE(driver->runUntil([&] { return !customers().empty() && customers().front()->isOrder; }, 20));
    PlayerController* pc = customers().front();
    ASSERT_FALSE(pc->randomDish.empty());
    EXPECT_EQ(pc->randomDish.size(), pc->randomFoodStage.size());
    EXPECT_GT(pc->dishesTotalCoins, 0);
    EXPECT_TRUE(pc->_OrderBanner->find("Food" + std::to_string(pc->maxDishesPerCustomer))->activeSelf());
    EXPECT_FALSE(pc->smallOrderBanner->activeSelf()) << "no random small order during a lesson";
}

// The second customer of the first lesson asks for jewels and for the belt's item at once.
TEST_F(TutorialOrders, AForcedOrderCanBringASmallOrderFromTheBelt) {
    startLevel(1, 1);
    ASSERT_TRUE(pressPlay());
    ASSERT_TRUE(playUntilStep(5)) << player->error();
    PlayerController* second = nullptr;
    ASSERT_TRUE(driver->runUntil(
        [&] {
            for (PlayerController* pc : customers())
                if (pc->isOrder && !pc->hideOrderBanner && !pc->randomDish.empty()) second = pc;
            return second != nullptr;
        },
        30));
    ASSERT_EQ(second->randomDish.size(), 1u);
    EXPECT_EQ(second->randomDish.front()->DishName, "Jewellery");
    ASSERT_NE(second->smallDish, nullptr);
    EXPECT_TRUE(second->smallOrderBanner->activeSelf());
    EXPECT_TRUE(second->_OrderBanner->find("Food1/Dish1")->activeSelf());
}

}  // namespace

namespace {

class LessonStore : public TutorialFixture {};

// A finished lesson is stored on the device: after the game starts again on the same store it does not
// come back.
TEST_F(LessonStore, AFinishedLessonStaysFinishedAfterTheGameStartsAgain) {
    TempFolder folder;
    const std::string path = folder.file("prefs.sqlite");
    auto newGame = [&] {
        eng::PreferenceStore::install(eng::SqlitePreferenceStore::open(path));
        TutorialController::isTutorial = false;  // a new run of the program
        TutorialController::CurrentStep = 0;
    };
    newGame();
    for (const char* key : PreferenceKeys::KitchenItemUpgrades) prefs().setInt(key, 1);
    startLevel(1, 1);
    ASSERT_TRUE(pressPlay());
    ASSERT_TRUE(player->follow()) << player->error();
    ASSERT_TRUE(levelDone(1, 1));
    driver.reset();
    newGame();
    driver = std::make_unique<eng::HeadlessDriver>();
    registerContent(driver->engine());
    startLevel(1, 1);
    ASSERT_TRUE(pressPlay());
    driver->runFor(1);
    EXPECT_FALSE(TutorialController::isTutorial);
    EXPECT_EQ(controller()->currentPanel(), nullptr);
}

}  // namespace

namespace {

struct RoomStart {
    const char* name;
    std::vector<const char*> stored;
    int step;  // -1: no step shows
};
void PrintTo(const RoomStart& c, std::ostream* os) {
    *os << c.name;
}

class RoomLesson : public TutorialFixture, public ::testing::WithParamInterface<RoomStart> {};

// The decor room's lesson starts at step 0, at step 2 once its purchase is stored, and never again
// once it is finished.
TEST_P(RoomLesson, StartsWhereItsStoredKeysSay) {
    const RoomStart& c = GetParam();
    for (const char* key : c.stored) prefs().setInt(key, 1);
    prefs().setInt("currentRestaurant", 1);
    driver->loadScene("InteriorUpgrade");
    driver->stepFrames(2);
    EXPECT_EQ(TutorialController::isTutorial, c.step >= 0);
    if (c.step >= 0) {
        EXPECT_EQ(TutorialController::CurrentStep, c.step);
        ASSERT_TRUE(player->follow()) << player->error();
        EXPECT_TRUE(prefs().hasKey(PreferenceKeys::TutInteriorUpgrade));
    } else {
        EXPECT_FALSE(shown("Canvas/Tutorial"));
    }
}

INSTANTIATE_TEST_SUITE_P(Visits, RoomLesson,
                         ::testing::Values(RoomStart{"FirstVisit", {}, 0},
                                           RoomStart{
                                               "AfterThePurchase", {"TutInteriorUpgrade_startFromNext2"}, 2},
                                           RoomStart{"Finished", {"TutInteriorUpgrade"}, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Closing the workshop with the back key before its purchase opens it again at the lesson's first
// workshop step; the lesson can still be followed to its end.
TEST_F(LessonInterrupted, AClosedWorkshopOpensAgain) {
    prefs().setInt(PreferenceKeys::TutMap1, 1);
    driver->loadScene("Map");
    driver->stepFrames(2);
    ASSERT_TRUE(player->playStep()) << player->error();
    ASSERT_EQ(TutorialController::CurrentStep, 4);
    eng::BackButton::press(driver->engine());
    driver->runFor(1);
    EXPECT_EQ(TutorialController::CurrentStep, 3);
    EXPECT_TRUE(shown("Canvas/KitchenUpgrades")) << "the lesson opened the workshop again";
    ASSERT_TRUE(player->follow()) << player->error();
    EXPECT_TRUE(prefs().hasKey(PreferenceKeys::TutMap2));
}

}  // namespace
