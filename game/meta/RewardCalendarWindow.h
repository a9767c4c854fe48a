#pragma once
// The daily calendar window ("Game/DailyRewards"): every day of the list as a tile, the open day lit
// with a claim button, or a countdown to the next day; a claim shows what it granted in a panel and
// pays it into the wallet and the booster counts. Lives on the same object as its calendar.

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/meta/RewardCalendar.h"
#include "game/meta/RewardDayTile.h"

class RewardCalendarWindow : public eng::Behaviour {
  public:
    eng::Ref<RewardCalendar> calendar;
    const char* dayTilePrefab = nullptr;  // template path of one tile
    bool isDebug = false;
    eng::Ref<eng::SceneObject> panelDebug;
    eng::Ref<eng::Button> buttonAdvanceDay, buttonAdvanceHour, buttonReset, buttonReloadScene;
    eng::Ref<eng::SceneObject> panelReward;
    eng::Ref<eng::Text> textReward;
    eng::Ref<eng::Button> buttonCloseReward;
    eng::Ref<eng::Image> imageReward;
    eng::Ref<eng::Button> buttonClaim, buttonCloseWindow;
    eng::Ref<eng::Text> textTimeDue;
    eng::Ref<eng::SceneObject> dayTileGroup;
    eng::Ref<eng::ScrollView> scrollRect;
    bool readyToClaim = false;
    std::vector<eng::Ref<RewardDayTile>> dayTiles;
    // Coins, Gems, XP, noBurnBooster, profitBooster, fastCookingBooster of panelReward.
    std::array<eng::Ref<eng::SceneObject>, 6> rewardLines;

    void UpdateUI();
    void OnClaimPrize(int day);
    void OnInitialize(bool error, const std::string& message);
    // The claim button.
    void claim();
    void closeWindow();
    void closeReward();
    // The back key: the reward panel first, then the window.
    void back();

  protected:
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;

  private:
    void countdownCheck();
    void scrollToOpenDay();

    RewardCalendar::ListenerId initListener_{}, claimListener_{};
};
