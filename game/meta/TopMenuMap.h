#pragma once
// The map's top bar controller. The wallet and experience operations refresh it through `instance`,
// which reads as empty whenever no map is loaded (a level is running, the interior room is open).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class TopMenuMap : public eng::Behaviour {
public:
    static inline eng::Ref<TopMenuMap> instance;

    eng::Ref<eng::Text> txtCoins;
    eng::Ref<eng::Text> txtGems;
    eng::Ref<eng::Text> txtXp;
    eng::Ref<eng::Text> txtLvl;
    // Refreshes since the map started; the first one plays the chime.
    int countInit = 0;

    // Shows the stored coins, gems, experience text and player level. Reading the level runs the
    // level check, so a refresh can raise the player level by one.
    void updateCoinsGemsXp();
};
