/*
 * Static wrappers over the advertising service: a screen passes a callback to showRewarded and can
 * turn the outcome into a yes or no with finished.
 */
#include "game/flow/VideoAds.h"

#include "engine/core/Log.h"

void VideoAds::ShowDefaultAd() {
    eng::AdvertisingService& ads = eng::AdvertisingService::instance();
    if (ads.isReady())
        ads.showDefault();
    else
        eng::log::info("Ads not ready for default placement");
}

void VideoAds::showRewarded(eng::AdvertisingService::ResultCallback onResult) {
    eng::AdvertisingService::instance().show(rewardedVideo, std::move(onResult));
}

bool VideoAds::finished(eng::AdResult result) {
    switch (result) {
        case eng::AdResult::Finished:
            return true;
        case eng::AdResult::Skipped:
            eng::log::warning("Video was skipped - Do NOT reward the player");
            break;
        case eng::AdResult::Failed:
            eng::log::error("Video failed to show");
            break;
    }
    // Skipped and failed both end here, so only Finished counts as watched.
    return false;
}
