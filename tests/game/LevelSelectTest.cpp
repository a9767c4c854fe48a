// The level list: stars from the records, locks until the level before is won, and starting a level.
#include <gtest/gtest.h>

#include "MapFixture.h"
#include "engine/core/Engine.h"
#include "engine/os/BackButton.h"
#include "game/flow/LevelSelect.h"
#include "game/level/RestaurantManager.h"
#include "support/CaseName.h"

namespace {

class LevelSelectTest : public MapFixture {
  protected:
    void openLevelList(int shop) {
        openMap();
        ASSERT_TRUE(tap("Canvas/Restaurant" + std::to_string(shop)));
        driver->step();
        ASSERT_TRUE(tap("Canvas/PrePlay/Card/PlayBtn"));
        driver->stepFrames(2);
    }
    std::string button(int level) {
        return "Canvas/Levels/Card/LevelsView/Content/Level" + std::to_string(level);
    }
    int starsShown(int level) {
        int n = 0;
        for (int i = 1; i <= 3; ++i) n += shown(button(level) + "/stars/star" + std::to_string(i));
        return n;
    }
    bool locked(int level) { return shown(button(level) + "/levelLocker"); }
};

TEST_F(LevelSelectTest, ShowsOneButtonPerLevelWithStarsOrALock) {
    storeRecord(1, 1, 3);
    storeRecord(1, 2, 1);
    openLevelList(1);
    for (int level = 1; level <= 50; ++level) ASSERT_NE(find(button(level)), nullptr) << level;
    EXPECT_EQ(find(button(51)), nullptr);
    EXPECT_EQ(starsShown(1), 3);
    EXPECT_EQ(starsShown(2), 1);
    EXPECT_TRUE(shown(button(2) + "/stars/star1"));
    EXPECT_EQ(starsShown(3), 0);
    EXPECT_FALSE(locked(3));
    EXPECT_TRUE(shown(button(3) + "/leveltext"));
    for (int level : {4, 5, 50}) {
        EXPECT_TRUE(locked(level)) << level;
        EXPECT_FALSE(shown(button(level) + "/leveltext")) << level;
    }
    auto* select = find(button(3))->getComponent<LevelSelect>();
    EXPECT_EQ(select->currentLevel, "Restaurant1_level_3");
    EXPECT_EQ(select->previousLevel, "Restaurant1_level_2");
}

TEST_F(LevelSelectTest, TheFirstLevelOfAShopIsNeverLocked) {
    prefs().setInt("UnlockedRestaurant", 2);
    openLevelList(2);
    EXPECT_FALSE(locked(1));
    EXPECT_EQ(starsShown(1), 0);
    EXPECT_TRUE(locked(2));
}

TEST_F(LevelSelectTest, ALockedLevelDoesNothing) {
    storeRecord(1, 1, 3);
    storeRecord(1, 2, 1);
    openLevelList(1);
    ASSERT_TRUE(tap(button(4)));
    driver->runFor(6);
    EXPECT_EQ(sceneName(), "Map");
    EXPECT_FALSE(shown("Canvas/Loading"));
    EXPECT_EQ(prefs().getInt("currentRestaurantLevel"), 0);
}

TEST_F(LevelSelectTest, ALockedLevelShowsItsNumberAndATapShakesItAndSaysWhichLevelOpensIt) {
    storeRecord(1, 1, 3);
    openLevelList(1);
    EXPECT_EQ(text(button(7) + "/levelLocker/Number"), "7") << "the number reads under the lock";
    const float restX = find(button(7))->localPosition().x;
    audio->clearRecords();
    ASSERT_TRUE(tap(button(7)));
    EXPECT_EQ(clipsPlayed("Sound/button_click"), 1) << "the tap is heard";
    EXPECT_EQ(text("Canvas/Levels/Card/Hint"), "Level 7 opens when you win level 6");
    driver->runFor(0.1);
    EXPECT_NE(find(button(7))->localPosition().x, restX) << "the button shakes";
    // A second tap mid-shake starts it again from where the button stands at rest.
    ASSERT_TRUE(tap(button(7)));
    driver->runFor(1);
    EXPECT_FLOAT_EQ(find(button(7))->localPosition().x, restX) << "and comes back to its place";
    ASSERT_TRUE(tap(button(3)));
    EXPECT_EQ(text("Canvas/Levels/Card/Hint"), "Level 3 opens when you win level 2");
    EXPECT_EQ(sceneName(), "Map");
}

TEST_F(LevelSelectTest, TheMouseWheelScrollsTheList) {
    openLevelList(1);
    eng::SceneObject* content = find("Canvas/Levels/Card/LevelsView/Content");
    eng::SceneObject* view = find("Canvas/Levels/Card/LevelsView");
    const float top = content->localPosition().y;
    const eng::Vec3 at = view->position();
    driver->engine().input().queueScroll({at.x, at.y}, {0, -3});
    driver->step();
    EXPECT_GT(content->localPosition().y, top + 1) << "down the list, towards level 50";
    driver->engine().input().queueScroll({at.x, at.y}, {0, 10});
    driver->step();
    EXPECT_FLOAT_EQ(content->localPosition().y, top) << "back at level 1, and no further";
}

struct StartCase {
    int shop, level;
};
// Prints the case by what it is about, not as a dump of its bytes.
void PrintTo(const StartCase& c, std::ostream* os) {
    *os << "shop " << c.shop << " level " << c.level;
}

class LevelSelectStart : public LevelSelectTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(LevelSelectStart, APlayableLevelIsStoredAndItsShopLoadsBehindTheLoadingScreen) {
    const auto [shop, level] = GetParam();
    prefs().setInt("UnlockedRestaurant", shop);
    for (int n = 1; n < level; ++n) storeRecord(shop, n, 2);
    data->setLevel(shop, level, TestCatalogue::defaultLevel());
    openLevelList(shop);
    ASSERT_TRUE(tap(button(level)));
    EXPECT_EQ(prefs().getInt("currentRestaurantLevel"), level);
    driver->step();
    EXPECT_TRUE(shown("Canvas/Loading"));
    const std::string scene = "Restaurant" + std::to_string(shop);
    ASSERT_TRUE(runUntilScene(scene));
    driver->step();
    ASSERT_TRUE(RestaurantManager::instance);
    EXPECT_EQ(GameSetting::currentLevel, level);
}

INSTANTIATE_TEST_SUITE_P(Table, LevelSelectStart,
                         ::testing::Values(StartCase{1, 1}, StartCase{1, 3}, StartCase{2, 2}));

}  // namespace

namespace {

// The back key while the loading screen shows does nothing (the screen that asked for the load stays
// as it is), and a load finishes even when the screen that asked for it is destroyed meanwhile.
struct LoadRoute {
    const char* name;
    const char* button;  // tapped on the level list or the pre-play popup
    const char* scene;
    bool destroyRequester;  // the requesting popup goes (not by the back key)
};
// Prints the case by what it is about, not as a dump of its bytes.
void PrintTo(const LoadRoute& c, std::ostream* os) {
    *os << c.name;
}

class LoadingSurvives : public LevelSelectTest, public ::testing::WithParamInterface<LoadRoute> {};

TEST_P(LoadingSurvives, TheSceneArrivesAndLaterLoadsStillWork) {
    const LoadRoute& r = GetParam();
    data->setLevel(1, 1, TestCatalogue::defaultLevel());
    openLevelList(1);
    const bool fromList = std::string(r.button).starts_with("Canvas/Levels");
    if (!fromList) {
        ASSERT_TRUE(tap("Canvas/Levels/Card/btnClose"));
        driver->step();
    }
    ASSERT_TRUE(tap(r.button));
    driver->step();
    ASSERT_TRUE(shown("Canvas/Loading"));
    const char* requester = fromList ? "Canvas/Levels" : "Canvas/PrePlay";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(eng::BackButton::press(driver->engine()), nullptr);
        driver->step();
    }
    EXPECT_TRUE(shown(requester)) << "the back key closed the screen under the loading screen";
    if (r.destroyRequester) eng::destroy(find(requester));
    ASSERT_TRUE(runUntilScene(r.scene, 6));
    EXPECT_FALSE(driver->engine().scenes().isLoading());
    // Nothing is left at the head of the queue: the next load goes through as usual.
    driver->step();
    eng::Engine& engine = driver->engine();
    eng::SceneObject* someone = engine.create("Asker", engine.findWithTag("Canvas"));
    someone->addComponent<eng::Behaviour>()->startRoutine(GlobalFunctions::LoadNewScene("Map"));
    ASSERT_TRUE(runUntilScene("Map", 6));
}

INSTANTIATE_TEST_SUITE_P(
    Routes, LoadingSurvives,
    ::testing::Values(
        LoadRoute{"level button", "Canvas/Levels/Card/LevelsView/Content/Level1", "Restaurant1", false},
        LoadRoute{"level button, list destroyed", "Canvas/Levels/Card/LevelsView/Content/Level1",
                  "Restaurant1", true},
        LoadRoute{"interior", "Canvas/PrePlay/Card/upgradeInteriorBtn", "InteriorUpgrade", false},
        LoadRoute{"interior, popup destroyed", "Canvas/PrePlay/Card/upgradeInteriorBtn", "InteriorUpgrade",
                  true}),
    [](const auto& info) { return caseName(info.param.name); });

// Two screens ask for scene changes one after the other; both are served in order, and asking twice
// for the scene already on its way joins that load instead of building the scene twice.
TEST_F(MapFixture, LoadsAskedWhileOneIsUnderWayAreServedInOrder) {
    int builtA = 0, builtB = 0;
    for (auto [name, counter] : {std::pair{"SceneA", &builtA}, std::pair{"SceneB", &builtB}})
        driver->engine().scenes().registerScene(name, [counter](eng::Scene& s) {
            ++*counter;
            s.create("Canvas")->setTag("Canvas");
        });
    openMap();
    eng::Engine& engine = driver->engine();
    auto ask = [&](const char* scene) {
        eng::SceneObject* o = engine.create(std::string("Ask") + scene, engine.findWithTag("Canvas"));
        o->addComponent<eng::Behaviour>()->startRoutine(GlobalFunctions::LoadNewScene(scene));
    };
    ask("SceneA");
    ask("SceneA");
    ask("SceneB");
    ASSERT_TRUE(runUntilScene("SceneA", 6));
    ASSERT_TRUE(runUntilScene("SceneB", 8));
    driver->runFor(6);
    EXPECT_EQ(builtA, 1);
    EXPECT_EQ(builtB, 1);
    EXPECT_FALSE(engine.scenes().isLoading());
}

}  // namespace
