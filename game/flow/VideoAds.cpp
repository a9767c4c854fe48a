#include "game/flow/VideoAds.h"

#include "engine/platform/Log.h"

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
