#pragma once
// The level database file (data/levels.json): read into GameLevelsDB and check what the level rules
// rely on. Its JSON keys are the record fields' names.

#include "game/data/GameLevelsDB.h"
#include "game/data/JsonCursor.h"

struct LevelsFile {
    static constexpr const char* path = "data/levels.json";

    static void read(const JsonCursor& root, GameLevelsDB& out);
    static LevelDB readLevel(const JsonCursor& at, int position);
};
