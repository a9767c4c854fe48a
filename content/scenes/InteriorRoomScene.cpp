#include "content/scenes/InteriorRoomScene.h"

#include "content/ui/UiKit.h"
#include "engine/core/Engine.h"
#include "engine/core/Camera.h"
#include "game/audio/SoundMap.h"
#include "game/meta/InteriorRoomStandIn.h"
#include "game/progress/GlobalFunctions.h"
#include "game/ui/ScreenBackdrop.h"
#include "game/contract/Tags.h"

namespace {

using eng::Color;
using eng::SceneObject;
namespace pal = ui::palette;

void buildRoom(eng::Scene& scene) {
    scene.create("GlobalFunctions")->addComponent<GlobalFunctions>();
    // The room is one of the map's screens and plays the map's tune.
    scene.create("MapMusic")->addComponent<SoundMap>();
    SceneObject* canvas = scene.create("Canvas");
    canvas->setTag(Tags::Canvas);
    auto* room = canvas->addComponent<InteriorRoomStandIn>();
    const float w = eng::Camera::kViewWidth + 0.4f;
    const Color wall = Color::rgba(236, 224, 255);
    canvas->addComponent<ScreenBackdrop>()->color = wall;
    // Wall and floor reach past the design area, for screens that show more above and below it.
    const float beyond = 4.0f;
    ui::panel(canvas, "Wall", {0, 1.5f + beyond / 2}, {w, 7.0f + beyond}, wall, 0);
    ui::panel(canvas, "Floor", {0, -3.5f - beyond / 2}, {w, 3.0f + beyond}, Color::rgba(214, 190, 170), 0);
    ui::panel(canvas, "Skirting", {0, -2.0f}, {w, 0.16f}, Color::rgba(176, 150, 196), 0);
    room->shopTitle = ui::label(canvas, "ShopTitle", "", {0, 3.6f}, {10, 0.7f}, 0.62f, pal::rose);
    room->shopTitle->shadow = true;
    ui::label(canvas, "Caption", "INTERIOR", {0, 2.85f}, {6, 0.4f}, 0.36f, pal::ink);
    const char* decor[] = {"emoji:🐠", "emoji:🪑", "emoji:📺", "emoji:🪴"};
    for (int i = 0; i < 4; ++i)
        ui::picture(canvas, "Decor" + std::to_string(i), decor[i], {-4.5f + 3.0f * static_cast<float>(i), -0.6f},
                    {1.6f, 1.6f});
    room->decorLevels = ui::label(canvas, "DecorLevels", "", {0, -2.6f}, {14, 0.4f}, 0.34f, pal::ink, false);
    ui::label(canvas, "Note", "The decorators arrive soon.", {0, 1.4f}, {10, 0.4f}, 0.34f, pal::ink, false);
    ui::button(canvas, "btnBack", "BACK TO MAP", {0, -4.1f}, {3.8f, 0.9f}, pal::rose, [room] { room->backToMap(); });
}

}  // namespace

void registerInteriorRoomScene(eng::Engine& engine) {
    if (!engine.scenes().hasScene("InteriorUpgrade")) engine.scenes().registerScene("InteriorUpgrade", buildRoom);
}
