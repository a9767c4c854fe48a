#pragma once
// The small templates of a shop level: coin and experience sparks, the star burst of the coin bar,
// the booster popup and the loading screen.

namespace eng {
class Templates;
}

void registerLevelTemplates(eng::Templates& templates);
