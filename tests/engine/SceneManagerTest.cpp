// Scene loading: background progress, held activation, surviving objects.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/driver/HeadlessDriver.h"

namespace {

using eng::SceneObject;

// The scenes are registered as build functions that run when a scene is loaded. The one for
// "Restaurant1" counts its runs in shopBuilds, which is how a rebuild can be told from a scene
// that was kept.
class SceneManagerTest : public ::testing::Test {
  protected:
    SceneManagerTest() {
        auto& scenes = engine.scenes();
        scenes.registerScene("Map", [](eng::Scene& s) { s.create("MapRoot"); });
        scenes.registerScene("Restaurant1", [this](eng::Scene& s) {
            s.create("ShopRoot");
            ++shopBuilds;
        });
    }
    eng::HeadlessDriver driver;
    eng::Engine& engine = driver.engine();
    int shopBuilds = 0;
};

TEST_F(SceneManagerTest, LoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    driver.loadScene("Map");
    // A Ref turns false once its object is destroyed, so it can be tested safely after the scene
    // change, where a plain pointer would dangle.
    eng::Ref<SceneObject> mapRoot(engine.find("MapRoot"));
    SceneObject* survivor = engine.create("Service");
    engine.dontDestroyOnLoad(survivor);

    auto load = engine.scenes().loadSceneAsync("Restaurant1");
    load->allowSceneActivation = false;
    EXPECT_LT(load->progress(), 0.3f);
    // Two seconds are enough for the background part to finish, so what holds the load at 0.9 is
    // the flag and not a lack of time.
    driver.runFor(2);
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_TRUE(mapRoot);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Map");

    load->allowSceneActivation = true;
    // Setting the flag changes nothing by itself; the old scene is replaced in the next frame.
    EXPECT_FALSE(load->isDone());
    driver.step();
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_FALSE(mapRoot);
    EXPECT_NE(engine.find("ShopRoot"), nullptr);
    EXPECT_EQ(engine.find("Service"), survivor);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Restaurant1");
}

TEST_F(SceneManagerTest, LoadingTheActiveSceneAgainBuildsItAfresh) {
    driver.loadScene("Restaurant1");
    eng::Ref<SceneObject> first(engine.find("ShopRoot"));
    engine.scenes().loadScene(engine.scenes().activeSceneName());
    driver.stepFrames(2);
    EXPECT_FALSE(first);
    EXPECT_NE(engine.find("ShopRoot"), nullptr);
    EXPECT_EQ(shopBuilds, 2);
}

TEST_F(SceneManagerTest, SurvivorsKeepTheirChildrenAndCallbacks) {
    driver.loadScene("Map");
    SceneObject* service = engine.create("Service");
    service->createChild("Child");
    auto* b = service->addComponent<eng::Behaviour>();
    int ticks = 0;
    b->invokeRepeating("tick", 0.5, 0.5, [&] { ++ticks; });
    engine.dontDestroyOnLoad(service->find("Child"));  // a child takes its root along
    engine.scenes().loadScene("Restaurant1");
    // The first tick comes after 0.5 seconds and the next at 1.0, so 1.1 seconds hold exactly two
    // if the timer runs on through the scene change.
    driver.runFor(1.1);
    EXPECT_NE(engine.find("Service/Child"), nullptr);
    EXPECT_EQ(ticks, 2);
}

}  // namespace
