/*
 * Builds the level popup for the shop that is current at the moment of building: a card with a
 * scrolling grid and one button per level. Each button is made with its stars and its lock already
 * in place but hidden, and carries a LevelSelect that starts the level on a tap. All buttons share
 * the one hint label below the grid.
 */
#include "content/templates/LevelListTemplate.h"

#include <algorithm>

#include "content/ui/PopupCard.h"
#include "content/ui/UiKit.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"
#include "game/contract/ObjectNames.h"
#include "game/data/GameConstant.h"
#include "game/flow/LevelSelect.h"
#include "game/flow/LevelsController.h"
#include "game/progress/LevelsSet.h"

namespace {

using eng::SceneObject;
using eng::Vec2;
namespace pal = ui::palette;

constexpr Vec2 kCell{1.35f, 1.4f};
// Eight cells of 1.35, seven gaps of 0.16 and the padding of 0.12 on both sides make 12.16, which
// fits the view's width of 12.4. A ninth column would not.
constexpr int kColumns = 8;
constexpr Vec2 kView{12.4f, 6.5f};

void levelButton(SceneObject* grid, int level, eng::Text* hint) {
    // LevelSelect gets no number from this function; the level is found only in the object's name,
    // "Level12" for 12, and in the labels. Keep that form when changing the name.
    SceneObject* o = ui::node(grid, "Level" + std::to_string(level), {}, kCell);
    auto* face = o->addComponent<eng::Image>();
    // Levels 10, 20, 30 and so on stand out in another colour.
    face->color = level % 10 == 0 ? pal::lilac : pal::rose;
    face->shape = {.kind = eng::ShapeKind::Rounded,
                   .cornerRadius = 0.3f,
                   .outline = 0.05f,
                   .gloss = 0.35f,
                   .bevel = 0.08f};
    auto* select = o->addComponent<LevelSelect>();
    select->lockedHint = hint;
    auto* button = o->addComponent<eng::Button>();
    button->addListener([select] { select->startLevel(); });

    eng::Text* number =
        ui::label(o, "leveltext", std::to_string(level), {0, 0.16f}, {1.1f, 0.6f}, 0.52f, pal::white);
    number->outline = true;
    SceneObject* stars = ui::node(o, "stars", {0, -0.4f});
    for (int i = 1; i <= 3; ++i) {
        // The stars sit at x -0.36, 0 and 0.36, with the middle one raised by 0.06.
        Vec2 at{-0.36f + 0.36f * static_cast<float>(i - 1), i == 2 ? 0.06f : 0};
        ui::picture(stars, "slot" + std::to_string(i), "Images/star_off", at, {0.34f, 0.34f});
        ui::picture(stars, "star" + std::to_string(i), "Images/star_on", at, {0.36f, 0.36f})
            ->object()
            .setActive(false);
    }
    // As large as the cell and created last, so it covers the face, the number and the stars while
    // it is active.
    eng::Image* locker =
        ui::panel(o, names::LevelLocker, {0, 0}, kCell, eng::Color::rgba(132, 120, 144), 0.3f);
    ui::picture(&locker->object(), "Padlock", "Images/lock", {0, 0.17f}, {0.62f, 0.62f});
    // The number stays readable under the lock, so a player sees which level it is.
    ui::label(&locker->object(), "Number", std::to_string(level), {0, -0.4f}, {1.1f, 0.36f}, 0.32f,
              pal::white)
        ->outline = true;
    locker->object().setActive(false);
}

}  // namespace

void buildLevelList(eng::SceneObject& root) {
    auto* controller = root.addComponent<LevelsController>();
    SceneObject* card = ui::popupCard(root, {13.4f, 8.9f}, pal::lilac);
    ui::label(card, "Title", "CHOOSE A LEVEL", {0, 3.8f}, {8, 0.6f}, 0.56f, pal::rose)->shadow = true;
    ui::closeButton(card, {6.15f, 3.9f}, [controller] { controller->closeLevelPopup(); });

    SceneObject* view = ui::node(card, "LevelsView", {0, -0.55f}, kView);
    auto* scroll = view->addComponent<eng::ScrollView>();
    scroll->horizontal = false;
    SceneObject* grid = ui::node(view, "Content", {}, {kView.x, kView.y});
    auto* layout = grid->addComponent<eng::GridLayout>();
    layout->cellSize = kCell;
    layout->spacing = {0.16f, 0.16f};
    layout->padding = 0.12f;
    layout->columns = kColumns;
    layout->fitHeight = true;
    scroll->content = grid;
    // The shop is used as an index less one, so the clamp keeps that from going negative: a stored
    // 0 counts as shop 1 and reads entry 0.
    const int shop = std::clamp(LevelsSet::getCurrentRestaurant(), 1, GameConstant::RestaurantsNumber);
    const int levels = GameConstant::RESTAURANT_MAX_LEVELS[static_cast<size_t>(shop - 1)];
    eng::Text* hint =
        ui::label(card, "Hint", "Drag to see more levels", {0, -4.1f}, {10, 0.34f}, 0.3f, pal::ink, false);
    for (int level = 1; level <= levels; ++level) levelButton(grid, level, hint);
    // The grid fits its height to the buttons, so it is laid out after the last one is added and
    // before the scroll position is set, which is relative to that height.
    layout->layout();
    scroll->setNormalizedPosition({0, 1});  // the list opens at level 1
}
