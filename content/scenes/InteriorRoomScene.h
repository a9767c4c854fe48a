#pragma once
// "InteriorUpgrade": the decor room of the current shop. Its four decor items stand in the shop at their
// stored levels, with three level bullets each; a tap on one opens "Game/InteriorUpgradePopup" with the
// shop's decor progress, the four effect bars and the item's next level for sale. The back button and the
// back key lead to the map.
//
// Objects others reach: "Canvas/RestaurantBG/Restaurant" r "/" item (tap: the popup for that item),
// "Canvas/btnBack", and InteriorUpgrades::instance.

namespace eng {
class Engine;
}

void registerInteriorRoomScene(eng::Engine& engine);
