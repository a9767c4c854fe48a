#pragma once
// The continue offer after a first loss: more customers or more time, for gems or (once in two hours)
// for a rewarded video. Declining it lets the level controller end the level on the loss screen.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/services/AdvertisingService.h"
#include "engine/ui/Text.h"

class CustomerBuyTime : public eng::Behaviour {
  public:
    eng::Ref<eng::Text> Goal;
    eng::Ref<eng::SceneObject> LoseGame;
    eng::Ref<eng::SceneObject> WatchVideo;
    eng::Ref<eng::SceneObject> BuyTime;  // its child "CustomerCostGems" shows the price
    eng::Ref<eng::SceneObject> LevelTypeContainer;
    // Optional: why the level stopped and what a continue gives, in the player's words.
    eng::Ref<eng::Text> Reason;
    eng::Ref<eng::Text> Offer;

    void showGoalText();
    void BuyGemAndContinue();
    void ShowRewardedVideo();
    void HandleShowResult(eng::AdResult result);
    void LoseAndHide();
    void continueGame();

  protected:
    void onEnable() override;

  private:
    void showReason();
    void moreTimeOrCustomer();
    void restartWaitingCustomers();
    void stopBurning();

    bool decided_ = false;  // taken or declined: further presses do nothing
};
