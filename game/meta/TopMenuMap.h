#pragma once
// The map's controller: the top bar with coins, gems, experience and player level, and the follow-up
// popups a finished level asks for through stored flags. It listens to the wallet, so every change of
// coins, gems or experience shows at once; `instance` reads as empty whenever no map is loaded (a
// level is running, the interior room is open).

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/contract/TemplatePaths.h"
#include "game/progress/WalletListener.h"

class TopMenuMap : public WalletListener {
  public:
    static inline eng::Ref<TopMenuMap> instance;

    // Templates of the popups the flags open.
    static constexpr const char* KitchenUpgradesPopup = TemplatePaths::KitchenUpgrades;
    static constexpr const char* PrePlayPopupPath = TemplatePaths::PrePlay;
    static constexpr const char* NewRestaurantPopup = TemplatePaths::UnlockRestaurantComplete;

    eng::Ref<eng::Text> txtCoins;
    eng::Ref<eng::Text> txtGems;
    eng::Ref<eng::Text> txtXp;
    eng::Ref<eng::Text> txtLvl;
    // Refreshes since the map started; the first one plays the chime.
    int countInit = 0;
    // The scene this controller started in; the pre-play popup only opens by flag on the map itself.
    std::string sceneName;

    // Shows the stored coins, gems, experience text and player level. Reading the level runs the
    // level check, so a refresh can raise the player level by one.
    void updateCoinsGemsXp();
    void walletChanged() override { updateCoinsGemsXp(); }

  protected:
    void start() override;

  private:
    // A popup template copied under the canvas; later ones lie above earlier ones.
    static void openPopup(const char* path);
};
