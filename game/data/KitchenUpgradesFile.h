#pragma once
// The kitchen upgrade catalogue file (data/kitchen_upgrades.json).

#include "game/data/JsonCursor.h"
#include "game/data/KitchenUpgradesLevels.h"

struct KitchenUpgradesFile {
    static constexpr const char* path = "data/kitchen_upgrades.json";

    static void read(const JsonCursor& root, KitchenUpgradesLevels& out);
};
