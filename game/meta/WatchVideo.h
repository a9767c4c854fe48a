#pragma once
// The free-coins popup ("Game/WatchVideo"): a rewarded video that plays to the end pays 200 coins and
// 2 gems, as often as the player likes. The popup closes as the video starts; the answer arrives
// later and pays without it.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/services/AdvertisingService.h"
#include "engine/ui/Text.h"

class WatchVideo : public eng::Behaviour {
  public:
    static constexpr const char* Placement = "rewardedVideo";

    eng::Ref<eng::Text> coins;
    eng::Ref<eng::Text> gems;
    eng::Ref<eng::Text> btnTxt;
    eng::Ref<eng::Text> topTxt;

    void ShowRewardedVideo();
    void closePopup();
    // The advertising service's answer; needs no popup.
    static void HandleShowResult(eng::AdResult result);

  protected:
    void start() override;
};
