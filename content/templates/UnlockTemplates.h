#pragma once
// "Game/UnlockRestaurant" (the offer that sells the next shop) and "Game/UnlockRestaurantComplete"
// (the popup announcing a shop opened by winning).

namespace eng {
class SceneObject;
}

void buildUnlockRestaurant(eng::SceneObject& root);
void buildUnlockRestaurantComplete(eng::SceneObject& root);
