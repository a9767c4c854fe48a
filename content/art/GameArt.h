#pragma once
// The game's art table: every sprite path and object name the scenes use, mapped to an emoji of the
// colour emoji font and/or a shape the renderer draws. Give it to the renderer:
//
//   eng::SceneRenderer renderer(sdlRenderer, &gameArt());
//   eng::renderScreenshot(engine, 1280, 720, "shot.png", &gameArt());
//
// Paths not listed here can still be drawn: "emoji:👗" for any glyph and "shape:panel" (see
// eng::SpriteResolver) for the renderer's shapes. Shop items are "Items/<shop number>/<name>", e.g.
// "Items/1/dress"; the art board scene shows every entry with its path.

#include <string>
#include <vector>

#include "engine/render/SpriteTable.h"

const eng::SpriteCatalog& gameArt();

// The table's entries in groups, for the art board.
struct ArtGroup {
    std::string title;
    std::vector<std::string> paths;
};
const std::vector<ArtGroup>& gameArtGroups();
