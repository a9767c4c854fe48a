#pragma once
// The map between levels, "Map": a little shopping street with the four shops, the top bar with
// coins, gems, experience and level, and the popups of the road back (pre-play, level list, shop
// unlocking, level-up), and the dock of reward buttons (wheel, achievements, daily calendar, free
// coins, social rewards) on the road. Also registers the map's popup templates (the workshop among
// them) and the decor room, "InteriorUpgrade".

namespace eng {
class Engine;
}

void registerMapScene(eng::Engine& engine);
