#include "game/progress/DecorLevels.h"

#include "engine/store/PreferenceStore.h"
#include "game/data/GameConstant.h"
#include "game/progress/PreferenceKeys.h"

DecorLevels DecorLevels::read(int restaurant) {
    eng::PreferenceStore& store = eng::PreferenceStore::instance();
    const auto stored = [&](InteriorType type) {
        return store.getInt(PreferenceKeys::decorKey(type, restaurant));
    };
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
    return static_cast<float>(level) / static_cast<float>(GameConstant::maxInteriorUpgradeLevelPerItem);
}
