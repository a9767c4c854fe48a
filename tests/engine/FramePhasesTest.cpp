// The frame walks only the components that really start, update or fixed-update, kept in lists that
// follow the hierarchy: joins, leaves, moves, activation and enabling all show in the next frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/driver/HeadlessDriver.h"

namespace {

using eng::SceneObject;

// Notes its label into a shared order list on every update and fixed update.
class Ticker : public eng::Behaviour {
  public:
    Ticker(std::vector<std::string>& order, std::string label) : order_(order), label_(std::move(label)) {}
    int updates = 0, fixedUpdates = 0, starts = 0;

  protected:
    void start() override { ++starts; }
    void update() override {
        ++updates;
        order_.push_back(label_);
    }
    void fixedUpdate() override { ++fixedUpdates; }

  private:
    std::vector<std::string>& order_;
    std::string label_;
};

// A picture-like component: no update of its own.
class Still : public eng::Component {};

class FramePhasesTest : public ::testing::Test {
  protected:
    std::vector<std::string> order;
    eng::HeadlessDriver driver;
    eng::Engine& engine = driver.engine();

    Ticker* ticker(const char* name, SceneObject* parent = nullptr) {
        return engine.create(name, parent)->addComponent<Ticker>(order, name);
    }
    // The labels updated in the next frame.
    std::vector<std::string> nextFrame() {
        order.clear();
        driver.step();
        return order;
    }
};

TEST_F(FramePhasesTest, ComponentsWithoutUpdateLeaveTheListsAfterTheirFirstFrame) {
    SceneObject* root = engine.create("Root");
    for (int i = 0; i < 50; ++i) root->createChild("Still" + std::to_string(i))->addComponent<Still>();
    Ticker* t = ticker("T", root);
    driver.stepFrames(2);
    eng::Engine::PhaseCounts counts = engine.phaseCounts();
    EXPECT_EQ(counts.updating, 1u);
    EXPECT_EQ(counts.fixedUpdating, 1u);
    EXPECT_EQ(counts.starting, 0u);
    EXPECT_EQ(t->updates, 2);
    EXPECT_EQ(t->starts, 1);
    EXPECT_GT(t->fixedUpdates, 0);
    // A rebuild after a change does not bring them back.
    root->createChild("Late")->addComponent<Still>();
    driver.stepFrames(2);
    EXPECT_EQ(engine.phaseCounts().updating, 1u);
}

TEST_F(FramePhasesTest, UpdateOrderFollowsTheHierarchyAsItChanges) {
    SceneObject* a = engine.create("A");
    ticker("A1", a);
    ticker("A2", a);
    ticker("B");
    EXPECT_EQ(nextFrame(), (std::vector<std::string>{"A1", "A2", "B"}));
    // Sibling moves, re-parenting and roots moved to the surviving scene reorder the walk.
    a->child(1)->setAsFirstSibling();
    EXPECT_EQ(nextFrame(), (std::vector<std::string>{"A2", "A1", "B"}));
    SceneObject* b = engine.find("B");
    b->setParent(a->child(0));
    EXPECT_EQ(nextFrame(), (std::vector<std::string>{"A2", "B", "A1"}));
    engine.dontDestroyOnLoad(engine.create("Keeper"));
    ticker("Kept", engine.find("Keeper"));
    engine.dontDestroyOnLoad(engine.find("Keeper"));
    EXPECT_EQ(nextFrame(), (std::vector<std::string>{"Kept", "A2", "B", "A1"}));
}

TEST_F(FramePhasesTest, ActivationEnablingAndDestroyingShowInTheNextFrame) {
    Ticker* t = ticker("T");
    Ticker* u = ticker("U");
    driver.step();
    t->object().setActive(false);
    EXPECT_EQ(nextFrame(), (std::vector<std::string>{"U"}));
    // Rebuilt while it is hidden, the walk must take it back when it shows again.
    engine.create("Other");
    EXPECT_EQ(nextFrame(), (std::vector<std::string>{"U"}));
    t->object().setActive(true);
    u->setEnabled(false);
    EXPECT_EQ(nextFrame(), (std::vector<std::string>{"T"}));
    u->setEnabled(true);
    EXPECT_EQ(nextFrame(), (std::vector<std::string>{"T", "U"}));
    eng::destroy(&t->object());
    EXPECT_EQ(nextFrame(), (std::vector<std::string>{"U"}));
    // A behaviour added to an object that the walk already has joins it.
    u->object().addComponent<Ticker>(order, "U2");
    EXPECT_EQ(nextFrame(), (std::vector<std::string>{"U", "U2"}));
    u->object().destroyComponent(u);
    EXPECT_EQ(nextFrame(), (std::vector<std::string>{"U2"}));
}

TEST_F(FramePhasesTest, ADisabledBehaviourStartsWhenFirstEnabled) {
    SceneObject* hidden = engine.create("Hidden");
    hidden->setActive(false);
    Ticker* inHidden = ticker("InHidden", hidden);
    Ticker* off = ticker("Off");
    off->setEnabled(false);
    driver.stepFrames(3);
    EXPECT_EQ(inHidden->starts + off->starts, 0);
    off->setEnabled(true);
    driver.step();
    EXPECT_EQ(off->starts, 1);
    EXPECT_EQ(off->updates, 1);
    hidden->setActive(true);
    driver.step();
    EXPECT_EQ(inHidden->starts, 1);
    EXPECT_EQ(engine.phaseCounts().starting, 0u);
}

// Searches made at one hierarchy version hold while it stays: moves and frames do not change it;
// joins, activation, renames and retags do.
TEST_F(FramePhasesTest, TheHierarchyVersionMovesWithWhatSearchesSee) {
    SceneObject* o = engine.create("Thing");
    driver.step();
    uint64_t v = engine.hierarchyVersion();
    o->setLocalPosition(3, 4);
    o->setLocalScale(2);
    driver.stepFrames(3);
    EXPECT_EQ(engine.hierarchyVersion(), v);
    for (auto change : std::vector<std::function<void()>>{
             [&] { o->setName("Renamed"); }, [&] { o->setTag("Player"); }, [&] { o->setActive(false); },
             [&] { o->setActive(true); }, [&] { o->createChild("Child"); }, [&] { o->addComponent<Still>(); },
             [&] { eng::destroy(o->child(0)); }}) {
        change();
        EXPECT_GT(engine.hierarchyVersion(), v);
        v = engine.hierarchyVersion();
    }
}

// Replacing the scene empties the lists of the old one; the surviving scene keeps updating.
TEST_F(FramePhasesTest, SceneChangesRebuildTheLists) {
    engine.scenes().registerScene("Next", [this](eng::Scene&) { ticker("New"); });
    ticker("Old");
    SceneObject* keeper = engine.create("Keeper");
    keeper->addComponent<Ticker>(order, "Kept");
    engine.dontDestroyOnLoad(keeper);
    EXPECT_EQ(nextFrame(), (std::vector<std::string>{"Kept", "Old"}));
    driver.loadScene("Next");
    EXPECT_EQ(nextFrame(), (std::vector<std::string>{"Kept", "New"}));
}

}  // namespace
