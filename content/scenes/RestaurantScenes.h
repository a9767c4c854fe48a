#pragma once
// The four shop scenes, "Restaurant1" to "Restaurant4": the shop room with its four order places and
// coin piles, the customers' door, the counter, the top bar, the combo display, the closed sign and the
// result panels. The kitchen sits below the counter.

namespace eng {
class Engine;
class SceneObject;
}  // namespace eng

void registerRestaurantScenes(eng::Engine& engine);
