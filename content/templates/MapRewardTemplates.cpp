/*
 * Builds the level-up popup and the gem spark, and registers both under the paths that
 * LevelUpPopup itself declares. The card carries the title and the COLLECT button, while the level
 * and the rewards hang on the root beside it, where their values are looked up by name. Those
 * values are placeholders, 1 for the level and 0 for the rewards.
 */
#include "content/templates/MapRewardTemplates.h"

#include "content/ui/PopupCard.h"
#include "content/ui/UiKit.h"
#include "engine/core/Templates.h"
#include "engine/ui/ParticleBurst.h"
#include "game/contract/ObjectNames.h"
#include "game/level/StarEffect.h"
#include "game/meta/LevelUpPopup.h"

namespace {

using eng::SceneObject;
namespace pal = ui::palette;

void gemSpark(SceneObject& root) {
    SceneObject* child = ui::node(&root, "Spark");
    ui::picture(child, "Picture", "emoji:💎", {0, 0}, {0.6f, 0.6f});
    child->addComponent<StarEffect>()->time = 0.8f;
}

void rewardRow(SceneObject* popup, const char* name, const char* valueName, const char* sprite, float x) {
    // The value label must stay a direct child of this row, as its path is the row's name followed
    // by valueName. Rows 2.7 wide at x -1.55 and 1.55 leave 0.4 between them.
    SceneObject* row = ui::node(popup, name, {x, -0.55f});
    ui::panel(row, "Pill", {0, 0}, {2.7f, 0.9f}, eng::Color::rgba(255, 236, 244), 0.45f);
    ui::picture(row, "Icon", sprite, {-0.75f, 0}, {0.7f, 0.7f});
    ui::label(row, valueName, "0", {0.4f, 0}, {1.5f, 0.5f}, 0.46f, pal::ink);
}

void levelUpPopup(SceneObject& root) {
    auto* popup = root.addComponent<LevelUpPopup>();
    SceneObject* card = ui::popupCard(root, {8.0f, 6.2f}, pal::gold);
    ui::label(card, "Title", "LEVEL UP!", {0, 2.45f}, {6, 0.7f}, 0.64f, pal::rose)->shadow = true;
    // The labels the level-up code fills sit on the popup itself: "Level/LevelNbr", "Coins/CoinsValue".
    SceneObject* level = ui::node(&root, "Level", {0, 1.0f});
    eng::Image* badge = ui::picture(level, "Badge", "", {0, 0}, {1.7f, 1.7f});
    // The shape is replaced as a whole, so fields not named here fall back to their defaults.
    badge->shape = {.kind = eng::ShapeKind::Star, .outline = 0.06f, .gloss = 0.6f};
    badge->color = pal::gold;
    ui::label(level, "LevelNbr", "1", {0, -0.08f}, {1.0f, 0.55f}, 0.5f, pal::white)->outline = true;
    auto* burst = ui::node(level, "Burst")->addComponent<eng::ParticleBurst>();
    burst->kind = eng::ParticleKind::Stars;
    burst->color = pal::gold;
    burst->count = 14;
    burst->spread = 1.6f;
    // The burst plays whenever the popup is enabled. It is not set to destroy itself, as it
    // belongs to the popup.
    burst->playOnEnable = true;
    rewardRow(&root, names::RewardCoins, names::RewardCoinsValue, "Images/coin", -1.55f);
    rewardRow(&root, names::RewardGems, names::RewardGemsValue, "Images/gem", 1.55f);
    ui::button(card, "btnCollect", "COLLECT", {0, -2.1f}, {3.2f, 0.9f}, pal::rose,
               [popup] { popup->Collect(); });
}

}  // namespace

void registerMapRewardTemplates(eng::Templates& templates) {
    templates.add(LevelUpPopup::TemplatePath, levelUpPopup);
    templates.add(LevelUpPopup::GemsEffectPath, gemSpark);
}
