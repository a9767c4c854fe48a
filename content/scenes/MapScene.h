#pragma once
// The map between levels, "Map": a little shopping street with the four shops, the top bar with
// coins, gems, experience and level, and the popups of the road back (pre-play, level list, shop
// unlocking, level-up, the workshop). Also registers the map's popup templates and the decor room,
// "InteriorUpgrade".

namespace eng {
class Engine;
}

void registerMapScene(eng::Engine& engine);
