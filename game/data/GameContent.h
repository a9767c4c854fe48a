#pragma once
// All authored content loaded at start: the level database, the dish catalogue, both upgrade
// catalogues, the links and the daily calendar. One process-wide content owns them; installing it
// puts every holder in its `instance` slot, where the rules read them for the rest of the run.

#include <memory>

#include "game/data/DayReward.h"
#include "game/data/FoodStages.h"
#include "game/data/GameLevelsDB.h"
#include "game/data/GameLinks.h"
#include "game/data/InteriorUpgradeDB.h"
#include "game/data/KitchenUpgradesLevels.h"

class GameContent {
  public:
    GameLevelsDB levels;
    FoodStages dishes;
    KitchenUpgradesLevels kitchenUpgrades;
    InteriorUpgradeDB interiorUpgrades;
    GameLinks links;
    DailyRewardList dailyRewards;

    // Makes `content` the game's content and registers its holders. Refused (false, and `content` is
    // dropped) while another content is installed, as a second copy of a catalogue is.
    static bool install(std::unique_ptr<GameContent> content);
    // Drops the installed content; every slot reads as empty afterwards. For tests and shutdown.
    static void uninstall();
    static const GameContent* installed();
};
