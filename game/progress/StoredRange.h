#pragma once
// A saved file is outside input: a stored number the rules index with or count by is read through
// here, clamped into the range the rules can take, with one log line per key and value when it was
// outside (a hand-edited save, a damaged one). Nothing read from the store can then index out of
// bounds or loop for ever.

#include <limits>
#include <string>
#include <string_view>

#include "game/data/InteriorUpgrade.h"

struct StoredRange {
    static int read(std::string_view key, int lowest, int highest);
    // Where 0 means "not chosen yet" (the current shop and level): absent or 0 reads as 1.
    static int readOneWhenUnset(std::string_view key, int highest);

    // Decor level 0 to 3 of an interior item in shop r.
    static int decorLevel(InteriorType item, int restaurant);
    // A kitchen item's level, 0 (never written) to 3.
    static int kitchenLevel(std::string_view key);
    // Boosters owned, upgrade steps bought, levels won: never negative.
    static int count(std::string_view key) { return read(key, 0, std::numeric_limits<int>::max()); }
};
