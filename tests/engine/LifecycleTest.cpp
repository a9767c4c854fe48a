// The behaviour lifecycle and scene-object ownership, as game code relies on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/driver/HeadlessDriver.h"

namespace {

using eng::Ref;
using eng::SceneObject;

// Records every hook it sees into a shared journal, tagged with its name.
class Recorder : public eng::Behaviour {
  public:
    // The journal is held by reference and written to as late as onDestroy, so it must outlive the
    // recorder.
    Recorder(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}
    int updates = 0;

  protected:
    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void update() override {
        ++updates;
        // Only the first update is noted, which keeps the expected journals the same length
        // however many frames run; the counter has the full number.
        if (updates == 1) note("update");
    }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }

  private:
    void note(const char* hook) { journal_.push_back(label_ + ":" + hook); }
    std::vector<std::string>& journal_;
    std::string label_;
};

class LifecycleTest : public ::testing::Test {
  protected:
    // Members are destroyed in reverse order of declaration, so this has to stay above the driver.
    std::vector<std::string> journal;  // outlives the driver: hooks still write to it at teardown
    eng::HeadlessDriver driver;
    eng::Engine& engine = driver.engine();
};

TEST_F(LifecycleTest, AwakeEnableStartOnceThenUpdate) {
    SceneObject* o = engine.create("Thing");
    auto* r = o->addComponent<Recorder>(journal, "a");
    // Both hooks run before addComponent returns; start waits for the first frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:awake", "a:onEnable"}));
    driver.stepFrames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:awake", "a:onEnable", "a:start", "a:update"}));
    EXPECT_EQ(r->updates, 3);
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationOnly) {
    SceneObject* o = engine.create("Hidden");
    o->setActive(false);
    o->addComponent<Recorder>(journal, "h");
    driver.step();
    // An object that is inactive when the component is added gets no hooks at all, not even awake.
    EXPECT_TRUE(journal.empty());
    o->setActive(true);
    o->setActive(false);
    o->setActive(true);
    // The second activation enables again without a second awake. There is no start because no
    // frame follows the activation.
    EXPECT_EQ(journal, (std::vector<std::string>{"h:awake", "h:onEnable", "h:onDisable", "h:onEnable"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheSubtreeButNotHiddenChildren) {
    SceneObject* parent = engine.create("Parent");
    SceneObject* shown = parent->createChild("Shown");
    SceneObject* hidden = parent->createChild("Hidden");
    hidden->setActive(false);
    shown->addComponent<Recorder>(journal, "s");
    hidden->addComponent<Recorder>(journal, "x");
    // Drops the awake and onEnable of the shown child, so that only the parent's switch is judged
    // below.
    journal.clear();
    parent->setActive(false);
    EXPECT_FALSE(shown->activeInHierarchy());
    // The child's own flag is untouched, and that is how it comes back with its parent while the
    // hidden one stays off.
    EXPECT_TRUE(shown->activeSelf());
    parent->setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"s:onDisable", "s:onEnable"}));
}

TEST_F(LifecycleTest, BuildBatchWakesAfterTheBuilderHasWiredFields) {
    struct Reader : eng::Behaviour {
        int* seen = nullptr;
        int value = 0;
        void awake() override { *seen = value; }
    };
    int seen = -1;
    {
        // Holds back awake until the scope closes. Without it awake would run inside addComponent,
        // while the pointer it writes through is still null.
        eng::BuildBatch batch;
        auto* r = engine.create("Wired")->addComponent<Reader>();
        r->seen = &seen;
        r->value = 42;
    }
    EXPECT_EQ(seen, 42);
}

TEST_F(LifecycleTest, RefIsEmptyInTheSameFrameAndMemoryLivesToFrameEnd) {
    SceneObject* o = engine.create("Doomed");
    SceneObject* child = o->createChild("Child");
    auto* r = child->addComponent<Recorder>(journal, "c");
    Ref<SceneObject> ref(o), childRef(child);
    Ref<Recorder> compRef(r);
    // Destroying the parent takes the child and its component along, so all three references must
    // read empty before any step.
    eng::destroy(o);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(compRef);
    EXPECT_TRUE(o->destroyed());  // still readable until the frame ends
    EXPECT_EQ(journal.back(), "c:onDestroy");
    EXPECT_EQ(engine.find("Doomed"), nullptr);
    driver.step();
    EXPECT_EQ(engine.activeScene().rootCount(), 0u);
}

TEST_F(LifecycleTest, DestroyDuringUpdateSkipsTheVictimsLaterUpdate) {
    struct Killer : eng::Behaviour {
        // The reference is assigned only after the victim exists, and is first used in update.
        Ref<SceneObject> victim;
        void update() override { eng::destroy(victim); }
    };
    engine.create("Killer")->addComponent<Killer>();
    auto* victim = engine.create("Victim")->addComponent<Recorder>(journal, "v");
    // The killer was created first, which makes it root 0 and puts its update ahead of the
    // victim's.
    engine.activeScene().root(0)->getComponent<Killer>()->victim = &victim->object();
    Ref<Recorder> victimRef(victim);
    driver.step();  // start runs for both, then the killer's update destroys the victim first
    EXPECT_FALSE(victimRef);
    // Looks in the journal, not at the victim's counter, because the step has already freed the
    // victim.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "v:update"), 0);
}

TEST_F(LifecycleTest, ObjectsCreatedDuringAFrameStartOnTheNext) {
    struct Spawner : eng::Behaviour {
        std::vector<std::string>* journal;
        bool spawned = false;
        void update() override {
            // Without this guard every frame would add another child, and the journal would no
            // longer follow a single one.
            if (spawned) return;
            spawned = true;
            object().createChild("Spawned")->addComponent<Recorder>(*journal, "n");
        }
    };
    auto* s = engine.create("Spawner")->addComponent<Spawner>();
    // Setting this after addComponent is early enough, since only update reads it.
    s->journal = &journal;
    driver.step();
    // The child wakes at once in the middle of the frame, but its start and first update wait for
    // the next one.
    EXPECT_EQ(journal, (std::vector<std::string>{"n:awake", "n:onEnable"}));
    driver.step();
    EXPECT_EQ(journal.back(), "n:update");
}

}  // namespace
