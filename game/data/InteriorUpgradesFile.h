#pragma once
// The interior upgrade catalogue file (data/interior_upgrades.json).

#include "game/data/InteriorUpgradeDB.h"
#include "game/data/JsonCursor.h"

struct InteriorUpgradesFile {
    static constexpr const char* path = "data/interior_upgrades.json";

    static void read(const JsonCursor& root, InteriorUpgradeDB& out);
};
