#pragma once
// What the result screens ask of the advertising service: the rewarded video behind their rewards,
// and the plain advertisement after some levels. Each screen counts its own allowance.

#include <functional>

#include "engine/services/AdvertisingService.h"

class VideoAds {
  public:
    static constexpr const char* rewardedVideo = "rewardedVideo";

    // Shows the default placement when it is ready; otherwise only says so in the log.
    static void ShowDefaultAd();
    // Asks for the rewarded video; the answer comes on a later frame.
    static void showRewarded(eng::AdvertisingService::ResultCallback onResult);
    // Whether the video played to the end; a skipped or failed one is written to the log.
    static bool finished(eng::AdResult result);
};
