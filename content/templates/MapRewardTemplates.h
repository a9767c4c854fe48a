#pragma once
// The map's small templates: the level-up popup "Game/LevelUp" and the gem spark "Game/GemsEffect".

namespace eng {
class Templates;
}

void registerMapRewardTemplates(eng::Templates& templates);
