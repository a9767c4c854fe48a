#pragma once
// "Game/PrePlay": the pre-play popup of a shop, opened from the map.

namespace eng {
class SceneObject;
}

void buildPrePlayPopup(eng::SceneObject& root);
