#pragma once
// The map's small templates: the level-up popup "Game/LevelUp", the gem spark "Game/GemsEffect", and
// the stand-in workshop "Game/KitchenUpgrades".

namespace eng {
class Templates;
}

void registerMapRewardTemplates(eng::Templates& templates);
