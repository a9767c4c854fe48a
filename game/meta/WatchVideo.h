#pragma once
// The free-coins popup ("Game/WatchVideo"): a rewarded video that plays to the end pays 200 coins and
// 2 gems, as often as the player likes. The popup closes as the video starts; the answer arrives
// later, pays without it and shows the plain reward popup with what was paid.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/services/AdvertisingService.h"
#include "engine/ui/Text.h"

class WatchVideo : public eng::Behaviour {
  public:
    static constexpr const char* Placement = "rewardedVideo";
    // The reward popup's caption after a video that paid.
    static constexpr const char* FinishedText = "Thanks for watching!";
    // What the popup says when it comes back after a video that paid nothing.
    static constexpr const char* SkippedText = "Watch to the end to earn!";
    static constexpr const char* FailedText = "No video played. Try again!";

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

  private:
    static void reopenSaying(const std::string& reason);
};
