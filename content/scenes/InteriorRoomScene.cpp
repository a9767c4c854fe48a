/*
 * Builds the decor room in code: a canvas carrying the InteriorUpgrades component, the decor
 * groups of shops 1 to 4 with their walls and floors, the two wallet readouts, the ways back to
 * the map and the tutorial. The component is the hub: taps on decor items, the back button and the
 * back key call its methods, and it is handed the text objects and popup path it works with.
 * Registration gives the builder to the engine under the scene's name.
 */
#include "content/scenes/InteriorRoomScene.h"

#include "content/scenes/DecorLooks.h"
#include "content/scenes/ShopTheme.h"
#include "content/templates/InteriorUpgradePopupTemplate.h"
#include "content/tutorial/TutorialScript.h"
#include "content/ui/UiKit.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/os/BackButton.h"
#include "game/audio/SoundMap.h"
#include "game/contract/Tags.h"
#include "game/contract/TemplatePaths.h"
#include "game/contract/UpgradePaths.h"
#include "game/meta/InteriorUpgrades.h"
#include "game/progress/GlobalFunctions.h"
#include "game/ui/ScreenBackdrop.h"

namespace {

using eng::Color;
using eng::SceneObject;
using eng::Vec2;
namespace pal = ui::palette;
namespace paths = upgradePaths;

constexpr float kViewW = eng::Camera::kViewWidth;

// Aquarium, TV, Tables, Plants across the room.
constexpr DecorSpots kRoomSpots{{{-5.7f, 0.9f}, {-1.9f, 1.5f}, {1.9f, 0.6f}, {5.7f, 0.9f}}};

// The shop's own walls, floor and sign behind its decor.
void roomBackdrop(SceneObject* group, int shop) {
    const ShopTheme& theme = ShopTheme::of(shop);
    SceneObject* room = ui::node(group, "Room");
    // Wall and floor reach past the design area, for screens that show more above and below it.
    const float beyond = 4.0f;
    // The extra height goes outward only: the wall spans -1.9 to 9.1 and the floor -9.4 to -1.8,
    // so their meeting edges stay where they would be with beyond at 0, and the trim, from -1.9 to
    // -1.7, covers the seam.
    ui::panel(room, "Wall", {0, 1.6f + beyond / 2}, {kViewW + 0.4f, 7.0f + beyond}, theme.wall, 0);
    ui::panel(room, "Trim", {0, -1.8f}, {kViewW + 0.4f, 0.2f}, theme.wallTrim, 0);
    ui::panel(room, "Floor", {0, -3.6f - beyond / 2}, {kViewW + 0.4f, 3.6f + beyond}, theme.floor, 0);
    eng::Image* awning = ui::panel(room, "Awning", {0, 3.55f}, {kViewW + 0.4f, 0.9f}, theme.accent, 0);
    awning->shape.gloss = 0.3f;
    eng::Text* title =
        ui::label(&awning->object(), "ShopTitle", theme.title, {0, 0}, {10, 0.6f}, 0.52f, pal::white);
    title->outline = true;
    ui::label(room, "Caption", "INTERIOR", {0, 2.8f}, {6, 0.4f}, 0.36f, theme.wallTrim);
    // The group already holds its items, so the room is moved to the front of the child list to
    // lie behind them.
    room->setAsFirstSibling();
}

eng::Text* walletPill(SceneObject* parent, const char* name, const char* sprite, Vec2 at) {
    eng::Image* pill =
        ui::panel(parent, std::string(name) + "Pill", at, {2.4f, 0.66f}, Color::rgba(48, 28, 58, 200), 0.33f);
    ui::picture(&pill->object(), "Icon", sprite, {-0.8f, 0}, {0.55f, 0.55f});
    eng::Text* t = ui::label(&pill->object(), name, "0", {0.25f, -0.01f}, {1.5f, 0.4f}, 0.36f, pal::white);
    t->outline = true;
    return t;
}

void buildRoom(eng::Scene& scene) {
    scene.create("GlobalFunctions")->addComponent<GlobalFunctions>();
    // The room is one of the map's screens and plays the map's tune.
    scene.create("MapMusic")->addComponent<SoundMap>();
    SceneObject* canvas = scene.create("Canvas");
    canvas->setTag(Tags::Canvas);
    auto* room = canvas->addComponent<InteriorUpgrades>();
    room->InteriorUpgradePopup = TemplatePaths::InteriorUpgradePopup;
    canvas->addComponent<ScreenBackdrop>()->color = pal::mist;

    SceneObject* decor = ui::node(canvas, Tags::RestaurantBG);
    decor->setTag(Tags::RestaurantBG);
    for (int shop = 1; shop <= 4; ++shop) {
        SceneObject* group = buildDecorGroup(decor, shop, true, kRoomSpots);
        roomBackdrop(group, shop);
        for (InteriorType type : kInteriorTypes) {
            const std::string name(interiorTypeName(type));
            // buildDecorGroup must name its children by interiorTypeName, as the item found here
            // is used at once.
            SceneObject* item = group->find(name);
            // The name is captured by value, because the listener outlives this pass of the loop.
            item->addComponent<eng::Button>()->addListener([room, name] { room->showPopup(name); });
        }
    }

    ui::label(canvas, "Hint", "Tap a decor item to make your shop finer", {0, -3.35f}, {10, 0.4f}, 0.34f,
              pal::ink, false);
    // The component gets the text inside each pill, not the pill, so it can replace the starting
    // 0.
    room->txtCoins = walletPill(canvas, "txtCoins", "Images/coin", {5.0f, -4.2f});
    room->txtGems = walletPill(canvas, "txtGems", "Images/gem", {7.55f, -4.2f});
    ui::button(canvas, "btnBack", "BACK TO MAP", {-6.6f, -4.2f}, {3.8f, 0.9f}, pal::rose,
               [room] { room->goBackToMap(); });
    canvas->addComponent<eng::BackButton>()->addListener([room] { room->goBackToMap(); });
    buildTutorial(canvas, interiorTutorial(), TutorialKind::interior);
}

}  // namespace

void registerInteriorRoomScene(eng::Engine& engine) {
    // The check keeps a second call from registering the scene twice; the popup template below is
    // registered on each call.
    if (!engine.scenes().hasScene(paths::InteriorScene))
        engine.scenes().registerScene(paths::InteriorScene, buildRoom);
    registerInteriorUpgradePopupTemplate(engine.templates());
}
