/*
 * Registers a builder for each customer of the four shops; a builder assembles the figure, its
 * bubbles and badges under a given root. buildCustomer() calls buildFigure() first, because the
 * PlayerController it then adds is handed the figure's animator. The helpers return the objects
 * they make, and those pointers are stored in the controller's fields, which is how it reaches the
 * parts. The order bubbles, the reaction and the combo badge are left inactive at the end of the
 * build.
 */
#include "content/templates/CustomerTemplates.h"

#include "content/scenes/ShopTheme.h"
#include "content/sound/SoundPaths.h"
#include "content/ui/UiKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Templates.h"
#include "engine/ui/Animator.h"
#include "game/contract/ObjectNames.h"
#include "game/contract/Tags.h"
#include "game/level/CountTimeOrder.h"
#include "game/level/DishItemStage.h"
#include "game/level/PlayerController.h"
#include "game/level/WalkingLegs.h"

namespace {

using eng::SceneObject;
using eng::Vec2;
namespace pal = ui::palette;

constexpr float kSlot = 0.92f;  // one dish picture in a bubble, big enough to read on a phone

// A bubble with a patience bar along its bottom; the bar's fill is the clock.
SceneObject* bubble(SceneObject* parent, const char* name, Vec2 at, Vec2 size, int maxDishes) {
    eng::Image* body = ui::panel(parent, name, at, size, pal::white, 0.3f);
    body->shape.outline = 0.05f;
    SceneObject* b = &body->object();
    // The bar's centre sits 0.11 above the bottom edge: in a bubble 1.25 tall that is y = -0.515,
    // so the bar spans -0.595 to -0.435.
    eng::Image* clock = ui::picture(b, "Clock", CountTimeOrder::kFullSprite, {0, -size.y / 2 + 0.11f},
                                    {size.x - 0.2f, 0.16f});
    clock->fillMethod = eng::FillMethod::Horizontal;
    auto* timer = b->addComponent<CountTimeOrder>();
    timer->img = clock;
    // Each order size has its own group with the slots already centred, so showing n dishes means
    // picking group n, not moving pictures.
    for (int n = 1; n <= maxDishes; ++n) {
        SceneObject* group = ui::node(b, names::orderGroup(n));
        for (int i = 1; i <= n; ++i) {
            // Centres the row on x = 0 with a pitch of 0.98: three dishes sit at -0.98, 0 and
            // 0.98, two at -0.49 and 0.49. Three span 2.88, which fits the 3.05 wide order bubble.
            float x = (static_cast<float>(i) - (static_cast<float>(n) + 1) / 2) * (kSlot + 0.06f);
            eng::Image* slot = ui::picture(group, names::orderDish(i), "", {x, 0.05f}, {kSlot, kSlot});
            slot->object().addComponent<DishItemStage>();
            // Slot, group and bubble are each switched off here, so each has to be switched on for
            // a dish to appear.
            slot->object().setActive(false);
        }
        group->setActive(false);
    }
    b->setActive(false);
    return b;
}

// A leg from the hip down: trousers and a shoe; it swings about its top when the figure walks.
eng::Animator* leg(SceneObject* body, const char* name, float x) {
    // The leg's top reaches y = -0.62 while the torso extends down to -0.885, so the hip overlaps
    // the torso and no gap opens at the waist.
    eng::Image* trousers = ui::panel(body, name, {x, -0.98f}, {0.3f, 0.72f}, pal::ink, 0.15f);
    // The shoe is shifted outward, to the left on the left leg and to the right on the other.
    ui::panel(&trousers->object(), "Shoe", {x < 0 ? -0.05f : 0.05f, -0.33f}, {0.4f, 0.18f},
              eng::Color::rgba(70, 44, 60), 0.09f);
    auto* motion = trousers->object().addComponent<eng::Animator>("Stand");
    for (const char* s : {"Stand", "StepA", "StepB"}) motion->addState(s);
    return motion;
}

// A figure the player reads as a person: the face on a body with arms, and legs that walk.
eng::Animator* buildFigure(SceneObject& root, const std::string& face, eng::Color shirt) {
    SceneObject* body = ui::node(&root, "Body", {0, 0.2f}, {2.2f, 2.4f});
    auto* legs = body->addComponent<WalkingLegs>();
    legs->leftLeg = leg(body, "LegLeft", -0.22f);
    legs->rightLeg = leg(body, "LegRight", 0.22f);
    // One pass per arm, mirrored by the sign: -1 gives the left arm at x = -0.62 turned by -8, and
    // 1 gives the right arm at 0.62 turned by 8. Blending the shirt 15% towards ink sets the arms
    // off from the torso.
    for (float side : {-1.0f, 1.0f}) {
        eng::Image* arm = ui::panel(body, side < 0 ? "ArmLeft" : "ArmRight", {side * 0.62f, -0.42f},
                                    {0.26f, 0.82f}, eng::lerp(shirt, pal::ink, 0.15f), 0.13f);
        arm->object().setLocalRotation(side * 8);
    }
    eng::Image* torso = ui::panel(body, "Torso", {0, -0.36f}, {1.08f, 1.05f}, shirt, 0.42f);
    torso->shape.gloss = 0.3f;
    torso->shape.outline = 0.04f;
    ui::picture(body, "Face", "emoji:" + face, {0, 0.5f}, {1.35f, 1.35f});
    auto* animator = body->addComponent<eng::Animator>("Moving");
    for (const char* s : {"Idle", "Angry", "Moving"}) animator->addState(s);
    // The legs were added before this animator existed, so their link to it is made last.
    legs->figure = animator;
    return animator;
}

void buildCustomer(SceneObject& root, const std::string& face, eng::Color shirt) {
    root.setTag(Tags::Player);
    root.setSize(1.6f, 2.4f);
    eng::Animator* animator = buildFigure(root, face, shirt);

    auto* pc = root.addComponent<PlayerController>();
    pc->animations = animator;
    pc->characterSound = root.addComponent<eng::AudioSource>();
    pc->sound_move = eng::ClipLibrary::load(SoundPaths::Footsteps);
    pc->sound_hello1 = eng::ClipLibrary::load(SoundPaths::CustomerHello);
    pc->sound_angry1 = eng::ClipLibrary::load(SoundPaths::CustomerAngry);
    pc->sound_eatFood = eng::ClipLibrary::load(SoundPaths::Eat);
    pc->sound_drink = eng::ClipLibrary::load(SoundPaths::Drink);
    // The main bubble is built for orders of one to three dishes, the small one for a single dish.
    pc->_OrderBanner = bubble(&root, "OrderBanner", {0.1f, 2.0f}, {3.05f, 1.25f}, 3);
    pc->smallOrderBanner = bubble(&root, "SmallOrderBanner", {1.55f, 1.1f}, {1.2f, 1.2f}, 1);

    eng::Image* reaction = ui::panel(&root, "Expressions", {-1.05f, 1.2f}, {1.2f, 0.9f}, pal::cream, 0.35f);
    ui::picture(&reaction->object(), names::Reaction, "Graphics/CharacterExpressions/good", {0, 0.12f},
                {0.55f, 0.55f});
    SceneObject* gold = ui::node(&reaction->object(), names::GoldBonus, {0, -0.27f});
    ui::label(gold, names::GoldBonusCoins, "+1", {0, 0}, {1.1f, 0.3f}, 0.26f, pal::gold)->outline = true;
    reaction->object().setActive(false);
    pc->Expressions = &reaction->object();

    eng::Image* badge = ui::panel(&root, "Combo", {0, -0.85f}, {1.8f, 0.45f}, pal::rose, 0.22f);
    // The animator sits on the badge itself, so its state concerns the badge and not the walking
    // figure.
    badge->object().addComponent<eng::Animator>()->addState("combo");
    ui::label(&badge->object(), "Combo", "X3 COMBO", {0, 0}, {1.7f, 0.4f}, 0.28f, pal::white)->outline = true;
    badge->object().setActive(false);
    pc->Combo = &badge->object();
}

}  // namespace

void registerCustomerTemplates(eng::Templates& templates) {
    for (int shop = 1; shop <= 4; ++shop) {
        const ShopTheme& theme = ShopTheme::of(shop);
        for (int i = 1; i <= ShopTheme::kCustomerTemplates; ++i) {
            // Faces repeat when a shop has more templates than faces. The theme's list must not be
            // empty, as its size is the divisor.
            std::string face = theme.customers[(i - 1) % theme.customers.size()];
            const eng::Color shirts[] = {pal::rose, pal::teal, pal::lilac, pal::gold, pal::coral};
            // Adding the shop number shifts the colours from shop to shop: customer 1 wears teal
            // in shop 1 and lilac in shop 2. Neighbouring customers get different shirts, and the
            // cycle restarts after five.
            const eng::Color shirt = shirts[static_cast<size_t>(i - 1 + shop) % std::size(shirts)];
            // Face and shirt are captured by value because the loop's locals are gone by the time
            // a builder runs.
            templates.add(ShopTheme::customerTemplatePath(shop, i),
                          [face, shirt](SceneObject& root) { buildCustomer(root, face, shirt); });
        }
    }
}
