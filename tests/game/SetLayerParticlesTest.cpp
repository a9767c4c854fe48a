// A particle effect takes its parent's sibling place and drawing layer, once, before its first frame.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/ui/ParticleBurst.h"
#include "game/ui/SetLayerParticles.h"

namespace {

using eng::ParticleBurst;
using eng::SceneObject;

// Checks how SetLayerParticles fits an effect in under its parent: on the first frame it moves its
// object to the parent's sibling index and copies the parent's sorting order to the burst. SetUp
// builds the tree without the component, and each test adds it only after arranging the parent,
// because the values are read once, at the next step.
class SetLayerParticlesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Keeps the console quiet while lines still reach the history, which is cleared so that a
        // line from an earlier test cannot satisfy log::contains.
        eng::log::setEcho(false);
        eng::log::clearHistory();
        // Canvas: [A, B, Plate]; Plate: [Food, Rim, Shine, Sparkle]. The plate is the canvas's third child.
        SceneObject* canvas = engine.create("Canvas");
        engine.create("A", canvas);
        engine.create("B", canvas);
        plate = engine.create("Plate", canvas);
        engine.create("Food", plate);
        engine.create("Rim", plate);
        engine.create("Shine", plate);
        sparkle = engine.create("Sparkle", plate);
        burst = sparkle->addComponent<ParticleBurst>();
        // Differs from the 3 and the 0 that the tests expect, so a layer that was not copied shows
        // up.
        burst->sortingOrder = 5;
    }
    // The echo setting is global and would otherwise stay off for later tests.
    void TearDown() override { eng::log::setEcho(true); }

    eng::HeadlessDriver driver;
    // Bound to the driver's engine, so `driver` must stay declared above it.
    eng::Engine& engine = driver.engine();
    SceneObject* plate = nullptr;
    SceneObject* sparkle = nullptr;
    ParticleBurst* burst = nullptr;
};

TEST_F(SetLayerParticlesTest, TakesTheParentsSiblingIndexAndLayer) {
    plate->addComponent<ParticleBurst>()->sortingOrder = 3;
    sparkle->addComponent<SetLayerParticles>();
    EXPECT_EQ(sparkle->siblingIndex(), 3) << "nothing happens before the first frame";
    driver.step();
    // The plate is at index 2, so the sparkle moves from 3 to 2 and the shine slides behind it.
    EXPECT_EQ(sparkle->siblingIndex(), plate->siblingIndex());
    EXPECT_EQ(plate->child(2), sparkle);
    EXPECT_EQ(burst->sortingOrder, 3);
    EXPECT_TRUE(eng::log::contains("Sparkle layer 5"));
    EXPECT_TRUE(eng::log::contains("Sparkle layer now 3"));
}

TEST_F(SetLayerParticlesTest, MovesBeforeEarlierSiblings) {
    // The plate first among the canvas's children: the sparkle goes first among the plate's.
    plate->setSiblingIndex(0);
    sparkle->addComponent<SetLayerParticles>();
    driver.step();
    EXPECT_EQ(plate->child(0), sparkle);
    EXPECT_EQ(plate->child(1)->name(), "Food");
    EXPECT_EQ(burst->sortingOrder, 0) << "a plain picture draws on layer 0";
}

TEST_F(SetLayerParticlesTest, ActsOnlyOnce) {
    auto* plateBurst = plate->addComponent<ParticleBurst>();
    plateBurst->sortingOrder = 3;
    sparkle->addComponent<SetLayerParticles>();
    driver.step();
    // Both results are now disturbed. A second run would copy the 9 and move the sparkle back to
    // index 2.
    plateBurst->sortingOrder = 9;
    sparkle->setSiblingIndex(0);
    driver.stepFrames(3);
    EXPECT_EQ(burst->sortingOrder, 3);
    EXPECT_EQ(sparkle->siblingIndex(), 0);
}

TEST_F(SetLayerParticlesTest, ARootEffectIsLeftAloneWithALogLine) {
    // Created without a parent, so there is no index or layer to take over.
    SceneObject* loose = engine.create("Loose");
    auto* looseBurst = loose->addComponent<ParticleBurst>();
    looseBurst->sortingOrder = 4;
    loose->addComponent<SetLayerParticles>();
    driver.step();
    EXPECT_EQ(looseBurst->sortingOrder, 4);
    EXPECT_TRUE(eng::log::contains("Loose has no parent"));
}

}  // namespace
