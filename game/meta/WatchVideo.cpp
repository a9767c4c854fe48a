#include "game/meta/WatchVideo.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/store/StoreTransaction.h"
#include "game/audio/SoundManager.h"
#include "game/contract/RewardPaths.h"
#include "game/contract/Tags.h"
#include "game/data/GameConstant.h"
#include "game/meta/RewardPopup.h"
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

// An unpaid video brings the popup back with the reason in its title, so the player sees why no
// coins came and can try again at once.
void WatchVideo::reopenSaying(const std::string& reason) {
    eng::Engine& engine = eng::Engine::current();
    eng::SceneObject* canvas = engine.findWithTag(Tags::Canvas);
    if (!canvas) return;
    eng::SceneObject* popup =
        engine.templates().instantiate(RewardPaths::WatchVideo, canvas, eng::Layout::Reset);
    if (!popup) return;
    popup->setActive(true);
    if (WatchVideo* w = popup->getComponent<WatchVideo>(); w && w->topTxt) w->topTxt->text = reason;
}

void WatchVideo::HandleShowResult(eng::AdResult result) {
    switch (result) {
        case eng::AdResult::Finished: {
            eng::StoreTransaction paying;
            GlobalFunctions::AddCoins(GameConstant::REWARDED_COINS);
            GlobalFunctions::AddGems(GameConstant::REWARDED_GEMS);
            eng::log::info("Video completed - Offer a reward to the player");
            // The coins land in the top bar; the popup says where they came from.
            RewardPopup::open(FinishedText, GameConstant::REWARDED_COINS, GameConstant::REWARDED_GEMS);
            break;
        }
        case eng::AdResult::Skipped:
            eng::log::warning("Video was skipped - Do NOT reward the player");
            reopenSaying(SkippedText);
            break;
        case eng::AdResult::Failed:
            eng::log::error("Video failed to show");
            reopenSaying(FailedText);
            break;
    }
}

void WatchVideo::closePopup() {
    SoundManager::instance()->SoundButtonClick();
    eng::destroy(&object());
}
