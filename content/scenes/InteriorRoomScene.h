#pragma once
// "InteriorUpgrade" while the decor room is still to come: the current shop's decor levels and a way
// back to the map. Registered only when no real room is.

namespace eng {
class Engine;
}

void registerInteriorRoomScene(eng::Engine& engine);
