/*
 * Builds the decor of one shop: four items, each with a child for levels 0 to 3. Object names come
 * from upgradePaths, so code that shows a level can find the child by the same path. The group and
 * every level child start inactive, so nothing is seen until the group and one level per item are
 * switched on. With `room` set, each item also gets its title, level bullets and particles;
 * without it the decor is a smaller backdrop.
 */
#include "content/scenes/DecorLooks.h"

#include <array>

#include "content/ui/UiKit.h"
#include "engine/ui/ParticleBurst.h"
#include "game/contract/UpgradePaths.h"

namespace {

using eng::SceneObject;
using eng::Vec2;
namespace pal = ui::palette;
namespace paths = upgradePaths;

// Per shop, in InteriorType order: Aquarium, TV, Tables, Plants.
const std::array<std::array<DecorLook, 4>, 4> kLooks{{
    {{{"MIRROR WALL", "More coins for every order", "🪞", "✨"},
      {"RUNWAY SCREEN", "Bigger tips", "📺", "👗"},
      {"FITTING SOFAS", "Faster sewing", "🛋️", "🧵"},
      {"FLOWER STANDS", "More patient customers", "💐", "🌷"}}},
    {{{"PERFUME FOUNTAIN", "More coins for every order", "⛲", "🫧"},
      {"BEAUTY SCREEN", "Bigger tips", "📺", "💄"},
      {"MAKE-UP CHAIRS", "Faster mixing", "💺", "🪞"},
      {"ORCHIDS", "More patient customers", "🌸", "🌺"}}},
    {{{"PEARL AQUARIUM", "More coins for every order", "🐠", "🐚"},
      {"SHOWCASE SCREEN", "Bigger tips", "📺", "💎"},
      {"VELVET TABLES", "Faster setting", "🪑", "🕯️"},
      {"BONSAI TREES", "More patient customers", "🪴", "🌿"}}},
    {{{"FISH TANK", "More coins for every order", "🐟", "🐡"},
      {"CATALOGUE SCREEN", "Bigger tips", "📺", "👜"},
      {"DISPLAY TABLES", "Faster pressing", "🪑", "🧳"},
      {"PALM POTS", "More patient customers", "🌴", "🪴"}}},
}};

// The prefix asks the renderer for the glyph directly, so decor needs no entry in the art table.
std::string emoji(const char* glyph) {
    return std::string("emoji:") + glyph;
}

// Level 0 is the bare spot; each level bought adds to it, and level 3 stands on a golden plinth.
void levelLook(SceneObject* item, const DecorLook& look, int level, float s, bool room) {
    // Made before any case is chosen, so each level has a child to switch on even when it stays
    // empty.
    SceneObject* o = ui::node(item, paths::levelChild(level));
    if (level == 0 && !room) {
        // Behind a level, decor not yet bought is simply not there.
    } else if (level == 0) {
        // The bare spot shows a faint frame and the item's own picture at 0.3 alpha, a preview of
        // what can be bought there.
        eng::Image* spot =
            ui::panel(o, "Spot", {0, -0.05f * s}, {1.3f * s, 1.3f * s}, eng::Color{1, 1, 1, 0.3f}, 0.3f * s);
        spot->shape.outline = 0.04f * s;
        eng::Image* ghost = ui::picture(o, "Picture", emoji(look.glyph), {0, 0}, {0.9f * s, 0.9f * s});
        ghost->color.a = 0.3f;
    } else {
        // The plinth and the glow are added before the picture, so that they lie behind it.
        if (level == 3) {
            eng::Image* plinth =
                ui::panel(o, "Plinth", {0, -0.62f * s}, {1.8f * s, 0.28f * s}, pal::gold, 0.12f * s);
            plinth->shape.gloss = 0.5f;
            eng::Image* glow = ui::picture(o, "Glow", "", {0, 0.05f * s}, {1.9f * s, 1.9f * s});
            glow->shape.kind = eng::ShapeKind::Sparkle;
            glow->color = eng::Color{1.0f, 0.85f, 0.3f, 0.45f};
        }
        // The picture grows with each level: 1.07, 1.19 and 1.31 times the scale `s`.
        const float size = (0.95f + 0.12f * static_cast<float>(level)) * s;
        ui::picture(o, "Picture", emoji(look.glyph), {0, 0}, {size, size});
        // Additions pile up: level 2 has the left extra, and level 3 has both.
        if (level >= 2)
            ui::picture(o, "ExtraLeft", emoji(look.extra), {-0.72f * s, -0.32f * s}, {0.5f * s, 0.5f * s});
        if (level >= 3)
            ui::picture(o, "ExtraRight", emoji(look.extra), {0.72f * s, -0.32f * s}, {0.5f * s, 0.5f * s});
    }
    // Every level is built hidden. Switching to another level means turning the old child off as
    // well, or the two pictures overlap.
    o->setActive(false);
}

}  // namespace

const DecorLook& decorLook(int shop, InteriorType type) {
    // A number outside 1 to 4 falls back to the first shop, the same rule GamePalette::shop
    // follows. The type is used as an index without a check, so it must be one of the four kinds.
    const size_t s = static_cast<size_t>(shop >= 1 && shop <= 4 ? shop - 1 : 0);
    return kLooks[s][static_cast<size_t>(type)];
}

SceneObject* buildDecorGroup(SceneObject* parent, int shop, bool room, const DecorSpots& spots) {
    SceneObject* group = ui::node(parent, paths::shopGroup(shop));
    // One factor scales offsets, sizes and corner radii together in levelLook, so the room and the
    // backdrop keep the same proportions.
    const float s = room ? 1.6f : 0.85f;
    for (InteriorType type : kInteriorTypes) {
        const DecorLook& look = decorLook(shop, type);
        // `spots` is indexed by the type's value, in the same order as the rows of kLooks.
        SceneObject* item = ui::node(group, std::string(interiorTypeName(type)),
                                     spots[static_cast<size_t>(type)], room ? Vec2{3.0f, 3.2f} : Vec2{});
        for (int level = 0; level <= 3; ++level) levelLook(item, look, level, s, room);
        if (!room) continue;
        ui::label(item, "Title", look.title, {0, -1.55f}, {3.4f, 0.4f}, 0.34f, pal::ink);
        SceneObject* bullets = ui::node(item, "LevelBullets", {0, -2.05f});
        // Bullets are named from 1, one per level that can be bought, and sit at x = -0.5, 0 and
        // 0.5.
        for (int j = 1; j <= 3; ++j) {
            SceneObject* bullet = &ui::picture(bullets, "Bullet" + std::to_string(j), "",
                                               {-0.5f + 0.5f * static_cast<float>(j - 1), 0}, {0.34f, 0.34f})
                                       ->object();
            bullet->getComponent<eng::Image>()->shape.kind = eng::ShapeKind::Circle;
            bullet->getComponent<eng::Image>()->color = pal::mist;
            // The gold disc covers the pale one exactly and starts hidden; switching it on marks
            // the level as reached.
            eng::Image* full = ui::picture(bullet, "full", "", {0, 0}, {0.34f, 0.34f});
            full->shape = {.kind = eng::ShapeKind::Circle, .gloss = 0.5f};
            full->color = pal::gold;
            full->object().setActive(false);
        }
        auto* burst = ui::node(item, paths::DecorParticles)->addComponent<eng::ParticleBurst>();
        burst->kind = eng::ParticleKind::Sparkles;
        burst->color = pal::gold;
        burst->count = 20;
        burst->spread = 1.8f;
    }
    // Hidden last, once complete. The caller gets the group back and has to activate it to show
    // this shop.
    group->setActive(false);
    return group;
}
