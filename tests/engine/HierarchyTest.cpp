// The scene tree: paths, tags, sibling order, transforms and component lookups.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/driver/HeadlessDriver.h"

namespace {

using eng::SceneObject;
using eng::Vec3;

// Two empty types are enough here, because the lookups tell components apart by type alone.
struct Marker : eng::Behaviour {};
struct Other : eng::Behaviour {};

class HierarchyTest : public ::testing::Test {
  protected:
    eng::HeadlessDriver driver;
    eng::Engine& engine = driver.engine();
};

TEST_F(HierarchyTest, FindsByChildPathIncludingHiddenChildren) {
    SceneObject* bg = engine.create("BG");
    SceneObject* area = bg->createChild("UpgradeArea");
    SceneObject* r1 = area->createChild("Restaurant1");
    area->setActive(false);
    // A search that starts from an object goes through inactive children, unlike the one from the
    // engine below.
    EXPECT_EQ(bg->find("UpgradeArea/Restaurant1"), r1);
    EXPECT_EQ(bg->find("UpgradeArea/Missing"), nullptr);
    // From the roots, only active objects are found.
    EXPECT_EQ(engine.find("BG/UpgradeArea/Restaurant1"), nullptr);
    area->setActive(true);
    EXPECT_EQ(engine.find("BG/UpgradeArea/Restaurant1"), r1);
    // A bare name is matched at any depth, not just among the roots.
    EXPECT_EQ(engine.find("Restaurant1"), r1);
}

TEST_F(HierarchyTest, TagsFindActiveObjectsOnly) {
    SceneObject* canvas = engine.create("Canvas");
    canvas->setTag("Canvas");
    SceneObject* a = canvas->createChild("A");
    SceneObject* b = canvas->createChild("B");
    SceneObject* c = canvas->createChild("C");
    for (SceneObject* o : {a, b, c}) o->setTag("Coins");
    b->setActive(false);
    EXPECT_EQ(engine.findWithTag("Canvas"), canvas);
    // The answer comes in sibling order, with the hidden b left out.
    EXPECT_EQ(engine.findAllWithTag("Coins"), (std::vector<SceneObject*>{a, c}));
    // No frame is stepped after this, so the destroyed object must leave the tag answers at once.
    eng::destroy(a);
    EXPECT_EQ(engine.findAllWithTag("Coins"), (std::vector<SceneObject*>{c}));
}

// Tag answers are kept between changes; every change that could alter one shows at once, in the
// same frame, and an object in the middle of being destroyed is never handed out.
TEST_F(HierarchyTest, TagAnswersFollowEveryChangeAtOnce) {
    SceneObject* root = engine.create("Root");
    SceneObject* a = root->createChild("A");
    a->setTag("Player");
    EXPECT_EQ(engine.findAllWithTag("Player"), (std::vector<SceneObject*>{a}));
    SceneObject* b = root->createChild("B");
    // Adding an untagged child changes the tree but must not change the answer.
    EXPECT_EQ(engine.findAllWithTag("Player"), (std::vector<SceneObject*>{a}));
    b->setTag("Player");
    EXPECT_EQ(engine.findAllWithTag("Player"), (std::vector<SceneObject*>{a, b}));
    b->setAsFirstSibling();
    // Answers follow the order of the tree, not the order in which the tags were set, so moving b
    // to the front reorders them.
    EXPECT_EQ(engine.findAllWithTag("Player"), (std::vector<SceneObject*>{b, a}));
    // Neither a nor b is switched off itself; an inactive ancestor is enough to hide both from the
    // lookup.
    root->setActive(false);
    EXPECT_TRUE(engine.findAllWithTag("Player").empty());
    EXPECT_EQ(engine.findWithTag("Player"), nullptr);
    root->setActive(true);
    SceneObject* keeper = engine.create("Keeper");
    keeper->setTag("Player");
    engine.dontDestroyOnLoad(keeper);
    EXPECT_EQ(engine.findWithTag("Player"), keeper) << "the surviving scene is asked first";
    // Setting another tag replaces the old one, so a drops out while b stays behind the keeper.
    a->setTag("Untagged");
    EXPECT_EQ(engine.findAllWithTag("Player"), (std::vector<SceneObject*>{keeper, b}));

    // A behaviour that asks while its own object is being destroyed does not find it.
    struct AsksOnDestroy : eng::Behaviour {
        std::vector<SceneObject*> seen;
        // Runs inside eng::destroy, while the object is already marked as going but its memory is
        // still there.
        void onDestroy() override { seen = eng::Engine::current().findAllWithTag("Player"); }
    };
    auto* asker = b->addComponent<AsksOnDestroy>();
    // Points into the component itself, so it may be read after the destroy only until the next
    // step ends the frame and frees the object.
    std::vector<SceneObject*>* seen = &asker->seen;
    // Asks once just before the destroy so that an answer holding b is already kept; if the
    // destroy failed to drop it, onDestroy would be handed the dying object.
    engine.findAllWithTag("Player");
    eng::destroy(b);
    EXPECT_EQ(*seen, (std::vector<SceneObject*>{keeper}));
    EXPECT_EQ(engine.findAllWithTag("Player"), (std::vector<SceneObject*>{keeper}));
    // Ending the frame frees b, and the lookup must still not return a pointer to it.
    driver.step();
    EXPECT_EQ(engine.findAllWithTag("Player"), (std::vector<SceneObject*>{keeper}));
}

TEST_F(HierarchyTest, SiblingOrderMovesFirstAndLast) {
    SceneObject* p = engine.create("P");
    SceneObject* a = p->createChild("a");
    SceneObject* b = p->createChild("b");
    SceneObject* c = p->createChild("c");
    // The order goes from a, b, c to c, a, b, which pushes a to index 1.
    c->setAsFirstSibling();
    EXPECT_EQ(c->siblingIndex(), 0);
    EXPECT_EQ(a->siblingIndex(), 1);
    c->setAsLastSibling();
    EXPECT_EQ(c->siblingIndex(), 2);
    // From a, b, c this gives b, a, c: the others shift along and keep their order.
    b->setSiblingIndex(0);
    EXPECT_EQ(p->child(0), b);
    EXPECT_EQ(p->child(1), a);
}

TEST_F(HierarchyTest, WorldPositionFollowsParentScaleAndRotation) {
    SceneObject* p = engine.create("P");
    p->setLocalPosition(2, 1);
    p->setLocalScale(2);
    SceneObject* c = p->createChild("c");
    c->setLocalPosition(1, 0);
    // The parent's scale applies to the child's offset before the parent's position is added: 2 +
    // 2 * 1 = 4.
    EXPECT_FLOAT_EQ(c->position().x, 4);
    EXPECT_FLOAT_EQ(c->position().y, 1);
    p->setLocalRotation(90);
    // A quarter turn counterclockwise takes the scaled offset (2, 0) to (0, 2), and adding the
    // parent's (2, 1) gives (2, 3).
    EXPECT_NEAR(c->position().x, 2, 1e-5);
    EXPECT_NEAR(c->position().y, 3, 1e-5);
    // The target is a world position, so it has to be taken back through the parent's rotation and
    // scale to a local one. Reading it again shows that both directions agree, within float
    // rounding.
    c->setPosition({0, 0, 0});
    EXPECT_NEAR(c->position().x, 0, 1e-5);
    EXPECT_NEAR(c->position().y, 0, 1e-5);
}

TEST_F(HierarchyTest, ReparentingKeepsWorldPositionOrLocalLayout) {
    SceneObject* from = engine.create("From");
    from->setLocalPosition(1, 1);
    SceneObject* to = engine.create("To");
    to->setLocalPosition(-3, 0);
    SceneObject* kept = from->createChild("Kept");
    kept->setLocalPosition(1, 0);
    SceneObject* local = from->createChild("Local");
    local->setLocalPosition(1, 0);
    // With true the world position is held and the local one recalculated; with false the local
    // values are carried over, so the object moves along with its new parent.
    kept->setParent(to, true);
    local->setParent(to, false);
    // Under the old parent it stood at (1, 1) + (1, 0) = (2, 1), and it must still stand there.
    EXPECT_EQ(kept->position(), (Vec3{2, 1, 0}));
    EXPECT_EQ(local->localPosition(), (Vec3{1, 0, 0}));
    EXPECT_EQ(to->childCount(), 2u);
    EXPECT_EQ(from->childCount(), 0u);
}

TEST_F(HierarchyTest, ComponentLookupsInChildrenHonourHiddenObjects) {
    SceneObject* root = engine.create("Root");
    SceneObject* shown = root->createChild("Shown");
    SceneObject* hidden = root->createChild("Hidden");
    shown->addComponent<Marker>();
    auto* hiddenMarker = hidden->addComponent<Marker>();
    hidden->addComponent<Other>();
    hidden->setActive(false);
    // Inactive objects are skipped unless true is passed, so only the marker on the shown child
    // counts.
    EXPECT_EQ(root->getComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root->getComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(root->getComponentInChildren<Other>(), nullptr);
    EXPECT_EQ(root->getComponentInChildren<Other>(true), hidden->getComponent<Other>());
    EXPECT_EQ(hidden->getComponent<Marker>(), hiddenMarker);
    // The search upwards begins at the object itself, and here that object is inactive.
    EXPECT_EQ(hidden->getComponentInParent<Marker>(), hiddenMarker);
}

TEST_F(HierarchyTest, TemplatesKeepOrResetTheirLayout) {
    // The builder is run on a new root for each instance, so the two instances below share no
    // objects.
    engine.templates().add("Game/MissionPopup", [](SceneObject& root) {
        root.setLocalPosition(3, 2);
        root.setLocalScale(0.5f);
        root.createChild("Play")->addComponent<Marker>();
    });
    SceneObject* canvas = engine.create("Canvas");
    SceneObject* kept = engine.templates().instantiate("Game/MissionPopup", canvas, eng::Layout::Keep);
    SceneObject* reset = engine.templates().instantiate("Game/MissionPopup", canvas, eng::Layout::Reset);
    ASSERT_NE(kept, nullptr);
    // The instance is named after the last part of the template's path.
    EXPECT_EQ(kept->name(), "MissionPopup");
    EXPECT_EQ(kept->parent(), canvas);
    EXPECT_EQ(kept->localPosition(), (Vec3{3, 2, 0}));
    // Reset discards the position and scale that the builder gave the root, whereas Keep leaves
    // them as built.
    EXPECT_EQ(reset->localPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(reset->localScale(), Vec3::one());
    EXPECT_NE(kept->find("Play")->getComponent<Marker>(), nullptr);
    EXPECT_EQ(engine.templates().instantiate("Game/Nope", canvas), nullptr);
}

struct Controller : eng::Behaviour {
    // A static outlives every object put in it. Being a Ref and not a bare pointer, it turns empty
    // when the component is destroyed instead of dangling.
    static inline eng::Ref<Controller> instance;
    void awake() override { instance = this; }
};

TEST_F(HierarchyTest, StaticInstanceSlotReadsEmptyOnceItsObjectIsGone) {
    SceneObject* o = engine.create("Controller");
    o->addComponent<Controller>();
    // Adding the component to an active object runs awake before returning, so the slot is filled
    // without a step.
    EXPECT_TRUE(Controller::instance);
    eng::destroy(o);
    EXPECT_FALSE(Controller::instance);
}

}  // namespace
