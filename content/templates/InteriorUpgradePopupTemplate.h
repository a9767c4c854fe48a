#pragma once
// "Game/InteriorUpgradePopup": the decor room's upgrade popup. The shop's decor progress and the four
// effect bars on the left; on the right, for every shop and decor item, the panels "level0" to "level3"
// with the offer of the next level (price, experience, effects, buy button), panel 3 the finished item.

namespace eng {
class Templates;
}

void registerInteriorUpgradePopupTemplate(eng::Templates& templates);
