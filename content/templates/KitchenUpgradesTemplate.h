#pragma once
// "Game/KitchenUpgrades": the workshop popup over the map. Every shop's kitchen items from the shop's
// kitchen table, each as a picture with three level markers on the left and a detail object with three
// level panels (price, experience, buy button, the finished text) on the right.

namespace eng {
class Templates;
}

void registerKitchenUpgradesTemplate(eng::Templates& templates);
