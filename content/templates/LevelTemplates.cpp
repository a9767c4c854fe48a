/*
 * Registers the builders for the coin and experience sparks, the star burst, the booster popup and
 * the loading screen. The effects are small and run by a component of their own, StarEffect or
 * ParticleBurst. The booster popup is the large one: its builder stores labels and booster panels
 * in the fields of MissionPopup, and its buttons call back into that component. Each booster panel
 * holds all of its states at once, stacked and mostly hidden, so changing state means switching
 * children on and off.
 */
#include "content/templates/LevelTemplates.h"

#include "content/ui/PopupCard.h"
#include "content/ui/UiKit.h"
#include "engine/core/Templates.h"
#include "engine/os/BackButton.h"
#include "engine/ui/ParticleBurst.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TapCooldown.h"
#include "game/contract/ObjectNames.h"
#include "game/contract/TemplatePaths.h"
#include "game/flow/MissionPopup.h"
#include "game/level/LevelRuleLabel.h"
#include "game/level/StarEffect.h"

namespace {

using eng::SceneObject;
namespace pal = ui::palette;

void spark(SceneObject& root, const char* glyph) {
    SceneObject* child = ui::node(&root, "Spark");
    ui::picture(child, "Picture", glyph, {0, 0}, {0.6f, 0.6f});
    // StarEffect sits on the child, not on the template's root, so the root keeps its own place
    // and role.
    child->addComponent<StarEffect>()->time = 0.8f;
}

void starBurst(SceneObject& root) {
    auto* burst = root.addComponent<eng::ParticleBurst>();
    burst->kind = eng::ParticleKind::Stars;
    burst->duration = 0.8f;
    burst->count = 10;
    burst->spread = 0.9f;
    burst->color = pal::gold;
    // The burst needs no further call: it starts when its object is enabled and removes that
    // object when done. An owner must not count on it still being there afterwards.
    burst->playOnEnable = true;
    burst->destroyWhenDone = true;
}

// One booster panel: its icon, lock, stock, and buy and use buttons.
SceneObject* boosterPanel(SceneObject* parent, MissionPopup* popup, const char* name, const char* key,
                          const char* glyph, const char* caption, float x) {
    // The buy button, the use button and the "isOn" mark share one place and size, so at most one
    // of them may be active. All three are switched off below while the lock is not, so a panel
    // nobody has updated shows as locked.
    eng::Image* card = ui::panel(parent, name, {x, -0.35f}, {2.1f, 2.4f}, pal::white, 0.3f);
    SceneObject* p = &card->object();
    card->shape.outline = 0.05f;
    ui::picture(p, "Icon", glyph, {0, 0.45f}, {1.0f, 1.0f});
    ui::label(p, "Caption", caption, {0, -0.25f}, {2.0f, 0.3f}, 0.25f, pal::ink);
    eng::Image* lock = ui::panel(p, "Locker", {0, 0}, {2.1f, 2.4f}, pal::shade, 0.3f);
    ui::picture(&lock->object(), "Padlock", "emoji:🔒", {0, 0.2f}, {0.8f, 0.8f});
    ui::label(&lock->object(), "Soon", "LOCKED", {0, -0.6f}, {1.8f, 0.3f}, 0.24f, pal::white)->outline = true;
    // The listeners outlive this call, so each captures its own copy of the key instead of the
    // caller's pointer.
    std::string k = key;
    eng::Button* buy = ui::button(p, "btn-buy", "", {0, -0.85f}, {1.7f, 0.55f}, pal::teal,
                                  [popup, k] { popup->BuyBooster(k); });
    ui::picture(&buy->object(), "Gem", "emoji:💎", {-0.45f, 0}, {0.38f, 0.38f});
    ui::label(&buy->object(), "cost", "0", {0.2f, 0}, {0.9f, 0.36f}, 0.3f, pal::white);
    buy->object().setActive(false);
    eng::Button* use = ui::button(p, "btn-use", "USE", {0, -0.85f}, {1.7f, 0.55f}, pal::rose,
                                  [popup, k] { popup->UseBooster(k); });
    // USE takes BUY's place once a stock is bought: a quick second tap must not switch it on as well.
    use->object().addComponent<eng::TapCooldown>();
    use->object().setActive(false);
    // Switched on: said in words where USE was, and the card lights up.
    eng::Image* on = ui::panel(p, "isOn", {0, -0.85f}, {1.7f, 0.55f}, pal::teal, 0.27f);
    on->shape.outline = 0.04f;
    ui::label(&on->object(), "Label", "ON", {0.18f, 0.01f}, {0.9f, 0.36f}, 0.32f, pal::white)->outline = true;
    ui::picture(&on->object(), "Tick", "emoji:✅", {-0.45f, 0}, {0.36f, 0.36f});
    // A child of the mark, so it appears and vanishes with it. The offset of 0.85 cancels the
    // mark's own -0.85, which centres the glow on the card at the card's full size; its low alpha
    // leaves the icon and caption readable.
    eng::Image* glow =
        ui::panel(&on->object(), "Glow", {0, 0.85f}, {2.1f, 2.4f}, eng::Color::rgba(60, 190, 170, 60), 0.3f);
    glow->shape.outline = 0.08f;
    on->object().setActive(false);
    // The stock on a gold badge: the badge is drawn first, the count over it.
    eng::Image* badge = ui::panel(p, "currentNumber", {0.68f, 0.92f}, {0.78f, 0.44f}, pal::gold, 0.22f);
    eng::Text* count = badge->object().addComponent<eng::Text>("X0", 0.3f);
    count->color = pal::white;
    count->bold = true;
    count->outline = true;
    badge->object().setActive(false);
    // The lock was created before the buttons and the badge, so it is moved to the end to cover
    // them. Children added to the panel later must come before this line.
    lock->object().setAsLastSibling();
    return p;
}

void missionPopup(SceneObject& root) {
    // Added first, because the booster panels and buttons below capture this pointer.
    auto* popup = root.addComponent<MissionPopup>();
    ui::backdrop(&root);
    eng::Image* card = ui::panel(&root, "Card", {0, -0.2f}, {9.2f, 6.6f}, pal::cream, 0.5f);
    card->shape.outline = 0.08f;
    card->shape.bevel = 0.06f;
    SceneObject* c = &card->object();
    eng::Image* ribbon = ui::panel(c, "Ribbon", {0, 3.35f}, {6.4f, 1.05f}, pal::rose, 0.52f);
    ribbon->shape.gloss = 0.35f;
    ribbon->shape.bevel = 0.08f;
    popup->LevelTitle = ui::label(c, "LevelTitle", "Level 1", {0, 3.37f}, {6, 0.66f}, 0.6f, pal::white);
    popup->LevelTitle->outline = true;
    eng::Image* goal = ui::panel(c, "Goal", {0, 2.1f}, {5.2f, 0.8f}, pal::white, 0.4f);
    goal->shape.outline = 0.05f;
    ui::label(&goal->object(), "GoalCaption", "Earn at least", {-0.75f, 0}, {2.6f, 0.4f}, 0.34f, pal::ink,
              false);
    ui::picture(&goal->object(), "GoalCoin", "emoji:🪙", {1.0f, 0}, {0.52f, 0.52f});
    popup->coinsGoal =
        ui::label(&goal->object(), "coinsGoal", "0", {1.8f, 0}, {1.0f, 0.44f}, 0.42f, pal::ink);
    ui::label(c, "BoostersCaption", "Boosters for this level", {0, 1.04f}, {6, 0.34f}, 0.28f, pal::ink,
              false);
    SceneObject* types = ui::node(c, "LevelTypeContainer", {-3.75f, 2.55f});
    // Each word serves as both the object's name and its picture's name. The icons lie on top of
    // each other and all start hidden, so only one should be shown at a time.
    for (const char* icon : {"coinsIcon", "timerIcon", "noBurn", "noRun"})
        ui::picture(types, icon, icon, {0, 0}, {0.8f, 0.8f})->object().setActive(false);
    popup->LevelTypeContainer = types;
    // The level's extra rule in words, right under the goal.
    eng::Image* rule = ui::panel(c, "LevelRule", {0, 1.47f}, {3.8f, 0.46f}, pal::coral, 0.23f);
    // The component sits on the coloured pill and is handed the label inside it, which stays empty
    // until a rule is written.
    auto* ruleLabel = rule->object().addComponent<LevelRuleLabel>();
    ruleLabel->text = ui::label(&rule->object(), "Text", "", {0, 0.01f}, {3.6f, 0.38f}, 0.3f, pal::white);
    ruleLabel->text->outline = true;
    popup->noBurnBoost =
        boosterPanel(c, popup, "noBurnBoost", "noBurnBoost", "emoji:🧯", "No burning", -2.6f);
    popup->profitBoost = boosterPanel(c, popup, "profitBoost", "profitBoost", "emoji:💰", "Triple pay", 0);
    // Here the object's name and the booster's key differ: "fastCooking" is the panel,
    // "fastCookBoost" is what the buy and use calls receive. The other two boosters use one word
    // for both.
    popup->fastCooking = boosterPanel(c, popup, "fastCooking", "fastCookBoost", "emoji:⚡", "Fast work", 2.6f);
    // PLAY and the close button leave the popup by different calls, hideMissionPopup here and
    // backToMap there, so their actions can't be merged.
    ui::button(c, "btnPlay", "PLAY", {0, -2.55f}, {3.2f, 0.95f}, pal::rose,
               [popup] { popup->hideMissionPopup(); });
    // Back to the map, by this button or the back key.
    ui::closeButton(c, {4.35f, 3.05f}, [popup] { popup->backToMap(); });
}

void loadingScreen(SceneObject& root) {
    ui::backdrop(&root)->color = pal::ink;
    ui::picture(&root, "Logo", "emoji:🛍", {0, 1.4f}, {1.8f, 1.8f});
    ui::label(&root, "Title", "Glimmora", {0, 0.1f}, {8, 0.9f}, 0.8f, pal::gold)->shadow = true;
    ui::label(&root, names::LoadingText, "", {0, -1.1f}, {12, 0.5f}, 0.34f, pal::cream, false);
    SceneObject* slider = ui::node(&root, names::LoadingSlider, {0, -2.0f}, {7, 0.4f});
    auto* s = slider->addComponent<eng::Slider>();
    // The slider serves as a progress bar: the player can't drag it, and its fill starts at zero.
    s->interactable = false;
    s->fillRect = ui::bar(slider, "Fill", {0, 0}, {7, 0.36f}, pal::rose, 0);
}

}  // namespace

void registerLevelTemplates(eng::Templates& templates) {
    templates.add(TemplatePaths::CoinEffect, [](SceneObject& root) { spark(root, "emoji:🪙"); });
    // Repeats the build of spark() with the drawn experience badge in place of a picture, since
    // spark() accepts only a picture name. Keep the duration of both the same if the effects are
    // to match.
    templates.add(TemplatePaths::XpEffect, [](SceneObject& root) {
        SceneObject* child = ui::node(&root, "Spark");
        ui::xpBadge(child, "Picture", {0, 0}, 0.5f);
        child->addComponent<StarEffect>()->time = 0.8f;
    });
    templates.add(TemplatePaths::StarParticles, starBurst);
    templates.add(TemplatePaths::MissionPopup, missionPopup);
    templates.add(TemplatePaths::Loading, loadingScreen);
}
