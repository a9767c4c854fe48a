#pragma once
// How each shop dresses its four decor items (stored as "Aquarium", "TV", "Tables", "Plants"): the words
// the player reads and the pictures of levels 0 to 3, and the builder of one shop's decor group, used by
// the decor room and, smaller and without bullets, behind every level.

#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "game/data/InteriorUpgrade.h"

struct DecorLook {
    const char* title;   // "MIRROR WALL"
    const char* effect;  // what a level does in play, "More coins for every order"
    const char* glyph;   // the item itself
    const char* extra;   // what later levels add around it
};

const DecorLook& decorLook(int shop, InteriorType type);

// Where each item stands, in InteriorType order (Aquarium, TV, Tables, Plants).
using DecorSpots = std::array<eng::Vec2, 4>;

// "Restaurant" r with one child per item at its spot, each holding "level0" to "level3" (hidden).
// `room`: the items are bigger and carry their title, three level bullets and particles.
eng::SceneObject* buildDecorGroup(eng::SceneObject* parent, int shop, bool room, const DecorSpots& spots);
