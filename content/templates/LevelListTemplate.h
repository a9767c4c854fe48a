#pragma once
// "Game/Levels": the level list of the current shop, one button per level in a scrolling grid.

namespace eng {
class SceneObject;
}

void buildLevelList(eng::SceneObject& root);
