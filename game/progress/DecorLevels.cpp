/*
 * Loads a shop's four decor levels as one value and converts a level into the filled fraction of a
 * bar.
 */
#include "game/progress/DecorLevels.h"

#include "game/data/GameConstant.h"
#include "game/progress/StoredRange.h"

DecorLevels DecorLevels::read(int restaurant) {
    // Through the stored range: a damaged save cannot show or sell a level outside 0 to 3.
    const auto stored = [&](InteriorType type) { return StoredRange::decorLevel(type, restaurant); };
    // The values fill the struct by position, so their order must match the fields: Aquarium, TV,
    // Tables, Plants.
    return {stored(InteriorType::Aquarium), stored(InteriorType::TV), stored(InteriorType::Tables),
            stored(InteriorType::Plants)};
}

int DecorLevels::of(InteriorType type) const {
    switch (type) {
        case InteriorType::Aquarium:
            return Aquarium;
        case InteriorType::TV:
            return TV;
        case InteriorType::Tables:
            return Tables;
        case InteriorType::Plants:
            return Plants;
    }
    return 0;
}

float DecorLevels::strength(int level) {
    // Dividing as integers would give 0 for every level below the maximum.
    return static_cast<float>(level) / static_cast<float>(GameConstant::maxInteriorUpgradeLevelPerItem);
}
