#pragma once
// The level's result screens, built hidden under the shop scene's canvas: the win screen, the loss
// screen and the continue offer. The shop scene builder calls these and hands them to the level
// controller.

namespace eng {
class SceneObject;
}

eng::SceneObject* buildGameWinScreen(eng::SceneObject* canvas);
eng::SceneObject* buildGameLoseScreen(eng::SceneObject* canvas);
eng::SceneObject* buildCustomerBuyTimeScreen(eng::SceneObject* canvas);
