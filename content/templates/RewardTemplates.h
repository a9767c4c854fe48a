#pragma once
// The map's reward screens: the fortune wheel, the achievements list, the daily calendar with its day
// tile, the free-coins video popup, the social rewards popup with its reward popup, and the dock of
// buttons on the map's road that opens them.

namespace eng {
class SceneObject;
class Templates;
}  // namespace eng

void registerRewardTemplates(eng::Templates& templates);

// The five reward buttons along the road, below the shops, with the signs of the achievements and
// the calendar.
void buildRewardDock(eng::SceneObject* canvas);
