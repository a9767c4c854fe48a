#pragma once
// The deployment settings file (settings.json): the addresses the game opens.

#include "game/data/GameLinks.h"
#include "game/data/JsonCursor.h"

struct SettingsFile {
    static constexpr const char* path = "settings.json";

    static void read(const JsonCursor& root, GameLinks& out);
};
