#include "game/meta/WatchVideo.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/store/StoreTransaction.h"
#include "game/audio/SoundManager.h"
#include "game/data/GameConstant.h"
#include "game/progress/GlobalFunctions.h"

void WatchVideo::start() {
    if (coins) coins->text = std::to_string(GameConstant::REWARDED_COINS);
    if (gems) gems->text = std::to_string(GameConstant::REWARDED_GEMS);
}

void WatchVideo::ShowRewardedVideo() {
    SoundManager::instance()->SoundButtonClick();
    eng::AdvertisingService& ads = eng::AdvertisingService::instance();
    // With nothing to show the popup stays and says so, rather than vanishing without a video.
    if (!ads.isReady(Placement)) {
        eng::log::warning("No rewarded video is ready");
        if (topTxt) topTxt->text = "No video right now. Try again later!";
        return;
    }
    ads.show(Placement, &WatchVideo::HandleShowResult);
    eng::destroy(&object());
}

void WatchVideo::HandleShowResult(eng::AdResult result) {
    switch (result) {
        case eng::AdResult::Finished: {
            eng::StoreTransaction paying;
            GlobalFunctions::AddCoins(GameConstant::REWARDED_COINS);
            GlobalFunctions::AddGems(GameConstant::REWARDED_GEMS);
            eng::log::info("Video completed - Offer a reward to the player");
            break;
        }
        case eng::AdResult::Skipped:
            eng::log::warning("Video was skipped - Do NOT reward the player");
            break;
        case eng::AdResult::Failed:
            eng::log::error("Video failed to show");
            break;
    }
}

void WatchVideo::closePopup() {
    SoundManager::instance()->SoundButtonClick();
    eng::destroy(&object());
}
