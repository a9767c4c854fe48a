/*
 * Presents a won run and settles it. start fills the labels and launches the star routine, which
 * fixes the stars and the gem reward in GameSetting; a watched video may then double coins and
 * gems there. GoNext stores and pays whatever those shared values hold at that moment, then picks
 * the next scene. A non-empty destination_ means the screen is leaving and blocks the buttons, and
 * videoRequest_ tells a current video answer from an outdated one.
 */
#include "game/flow/GameWin.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/StoreTransaction.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "game/audio/SoundManager.h"
#include "game/contract/Tags.h"
#include "game/contract/TemplatePaths.h"
#include "game/data/GameConstant.h"
#include "game/data/GameSetting.h"
#include "game/flow/VideoAds.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/PreferenceKeys.h"

namespace {
eng::PreferenceStore& store() {
    return eng::PreferenceStore::instance();
}

void setText(eng::Text* label, int value) {
    if (label) label->text = std::to_string(value);
}

// Element i of a stored record; a short record reads 0 where it ends.
int field(const std::vector<int32_t>& record, size_t i) {
    return i < record.size() ? record[i] : 0;
}

bool isLastLevel(int restaurant, int level) {
    // Clamping keeps the table index valid: shop 0 is looked up as shop 1.
    int r = std::clamp(restaurant, 1, GameConstant::RestaurantsNumber);
    return level == GameConstant::RESTAURANT_MAX_LEVELS[static_cast<size_t>(r - 1)];
}
}  // namespace

void GameWin::start() {
    showPopupInfo();
    if (LevelType) GlobalFunctions::ShowLevelTypes(LevelType.get());
    // The routine sets Current_Stars before its first wait, and the rating delay below is worked
    // out from that value, so keep this order.
    startRoutine(starRoutine());
    const int level = LevelsSet::getCurrentLevelRestaurant();
    // The rating comes once the player has seen the stars, not over them.
    if (!store().hasKey(PreferenceKeys::Rating) && level % 5 == 0)
        startRoutine(ratingAfterStars(starsRevealSeconds(GameSetting::Current_Stars) + kRatingAfterStars));
    if (DoubleCoinsBtn) DoubleCoinsBtn->setActive(true);
    // Levels 4, 6, 8 and so on bring the ad; level 2 is spared.
    if (level % 2 == 0 && level >= 4) invoke(kDefaultAdTimer, kDefaultAdDelay, [this] { ShowDefaultAd(); });
}

void GameWin::showPopupInfo() {
    setText(txtCoins.get(), GameSetting::Current_Coins);
    setText(coinsLevel.get(), GameSetting::Current_Coins);
    setText(txtXP.get(), GameSetting::Current_XP);
    setText(clientServed.get(), GameSetting::customersServed);
    setText(coinTips.get(), GameSetting::Current_Bonus);
    setText(txtGems.get(), GameSetting::Current_Gems);
    if (coinsGlobal) coinsGlobal->text = GlobalFunctions::FormatAmount(GlobalFunctions::GetCoins());
}

// Compares the coins with the thresholds from the top down. With thresholds 100, 200 and 300, 250
// coins give two stars, and a reward of 3 gems drops to 2. The deduction changes the shared value,
// so this must run once per win.
eng::Routine GameWin::starRoutine() {
    const int c = GameSetting::Current_Coins;
    int stars = 0;
    if (c >= GameSetting::STAR3) {
        stars = 3;
    } else if (c >= GameSetting::STAR2) {
        stars = 2;
        GameSetting::Current_Gems -= 1;
    } else if (c >= GameSetting::STAR1) {
        stars = 1;
        GameSetting::Current_Gems -= 2;
    }
    if (stars > 0) GameSetting::Current_Stars = stars;
    // showPopupInfo wrote this label before the deduction, so it is written again.
    setText(txtGems.get(), GameSetting::Current_Gems);
    if (stars < 1) co_return;
    popStar(0);
    if (stars < 2) co_return;
    co_await eng::WaitSeconds{kSecondStarDelay};
    popStar(1);
    if (stars < 3) co_return;
    co_await eng::WaitSeconds{kThirdStarDelay};
    popStar(2);
}

// index must be 0 to 2, as the array access is unchecked. The star starts at a fifth of its size
// and grows to full size, overshooting a little on the way.
void GameWin::popStar(int index) {
    eng::SceneObject* star = Star[static_cast<size_t>(index)].get();
    if (!star) return;
    star->setActive(true);
    star->setLocalScale(0.2f);
    eng::tween::scale(*star, {1, 1, 1}, 0.35f).ease(eng::Ease::OutBack);
    eng::Engine::current().templates().instantiate(TemplatePaths::StarParticles, star, eng::Layout::Reset);
    SoundManager::instance()->Sound_ClickCoin();
}

// Must follow the waits in starRoutine: three stars take 0.5 + 1.0 = 1.5 seconds, so the rating
// popup opens at 2.7.
double GameWin::starsRevealSeconds(int stars) {
    if (stars >= 3) return kSecondStarDelay + kThirdStarDelay;
    if (stars == 2) return kSecondStarDelay;
    return 0;
}

eng::Routine GameWin::ratingAfterStars(double seconds) {
    co_await eng::WaitSeconds{seconds};
    openRatingPopup();
}

void GameWin::openRatingPopup() {
    eng::SceneObject* canvas = eng::Engine::current().findWithTag(Tags::Canvas);
    if (eng::SceneObject* popup =
            eng::Engine::current().templates().instantiate(TemplatePaths::RateUs, canvas))
        popup->setActive(true);
}

void GameWin::DoubleCoins() {
    // One request at a time, and none once the screen is on its way out.
    if (videoPending_ || !destination_.empty()) return;
    SoundManager::instance()->SoundButtonClick();
    videoPending_ = true;
    // Each request gets its own number. If request 1 times out, the counter goes to 2 and the next
    // press makes it 3, so a late answer carrying 1 no longer matches.
    const int request = ++videoRequest_;
    if (VideoNote) VideoNote->object().setActive(false);
    eng::Ref<GameWin> self(this);
    VideoAds::showRewarded([self, request](eng::AdResult result) {
        GameWin* screen = self.get();
        if (screen && screen->videoRequest_ == request) screen->HandleShowResult(result);
    });
    // A service that never answers must not leave the button dead for good.
    invoke(
        kVideoAnswerTimer, kVideoAnswerSeconds, [this] { giveUpOnVideo(); }, eng::Clock::Real);
    // Counted when the video is asked for, whether or not it is watched to the end.
    GlobalFunctions::AddDoubleCoinsVideo(1);
}

void GameWin::giveUpOnVideo() {
    // An answer that comes while showRewarded is still running precedes the timer's start; the
    // timer then finds nothing pending and must do nothing.
    if (!videoPending_) return;
    videoPending_ = false;
    ++videoRequest_;  // a late answer to the old request goes unheard
    eng::log::warning("No answer from the video service; the double-coins button is free again");
    if (VideoNote) {
        VideoNote->text = kVideoNotAvailable;
        VideoNote->object().setActive(true);
    }
}

void GameWin::HandleShowResult(eng::AdResult result) {
    cancelInvoke(kVideoAnswerTimer);
    // Cleared before the early returns, so a video broken off leaves the button ready for another
    // try.
    videoPending_ = false;
    if (!VideoAds::finished(result)) return;
    if (!destination_.empty()) return;  // the run is already recorded
    // Doubles the amounts left after the star deduction: 3 gems at two stars become 2, then 4.
    // GoNext later pays these values; XP stays as it was.
    GameSetting::Current_Coins *= 2;
    GameSetting::Current_Gems *= 2;
    showPopupInfo();
    SoundManager::instance()->Sound_CollectGem();
    // With the button hidden, a run is doubled once.
    if (DoubleCoinsBtn) DoubleCoinsBtn->setActive(false);
}

void GameWin::ShowDefaultAd() {
    VideoAds::ShowDefaultAd();
}

void GameWin::Replay() {
    if (!destination_.empty()) return;
    SoundManager::instance()->SoundButtonClick();
    leaveTo(eng::Engine::current().scenes().activeSceneName());
    eng::Time::setTimeScale(1);
}

void GameWin::GoNext() {
    if (!destination_.empty()) return;  // a second press would pay the run twice
    SoundManager::instance()->SoundButtonClick();
    // Read before recordRun, so nothing stored there can change which way the player is sent.
    const int r = LevelsSet::getCurrentRestaurant();
    const int n = LevelsSet::getCurrentLevelRestaurant();
    // The record, the pay, the totals and the flags for the next screen are one action: a kill in
    // the middle must leave either all of them or none (a record without its pay is never paid).
    eng::StoreTransaction paying;
    recordRun();
    // Tested ahead of the odd and even rule, so a shop's last level leads to the map even when its
    // number is even.
    if (isLastLevel(r, n)) {
        // Every win of a shop's last level goes back to the map, a replay as much as the first win.
        if (r == GameConstant::RestaurantsNumber) eng::log::info("the last level of the last shop is won");
        leaveTo("Map");
    } else if (n % 2 == 1) {
        // Odd levels lead to the map with the kitchen upgrade flagged, except the very first level
        // of the game; even ones lead to the interior room.
        if (!(r == 1 && n == 1)) store().setInt(PreferenceKeys::ShowKitchenUpgrade, 1);
        leaveTo("Map");
    } else {
        store().setInt(PreferenceKeys::ShowPrePlay, 1);
        leaveTo("InteriorUpgrade");
    }
    eng::Time::setTimeScale(1);
}

// Pays a replay only for what it adds to the stored run. A record of 2 stars and 200 coins beaten
// by 3 stars and 350 coins pays 150 coins. The record holds stars at 1, coins at 2, XP at 3, gems
// at 4, customers at 5 and dishes at 6.
void GameWin::recordRun() {
    // Copied before the new record is stored, because the differences below need the old figures.
    const std::vector<int32_t> before = LevelsSet::getCurrentLevelRestaurantArray();
    // An empty record means the level was not won before, so the run is paid in full.
    if (before.empty()) {
        recordFirstWin(LevelsSet::getCurrentRestaurant(), LevelsSet::getCurrentLevelRestaurant());
        return;
    }
    if (field(before, 1) >= GameSetting::Current_Stars) return;  // no better: nothing stored or paid
    LevelsSet::setCurrentLevelRestaurantArray();
    // Passes the old and the new star count, so the level changes group instead of being counted
    // twice.
    LevelsSet::moveStarsNbrLevels(field(before, 1), GameSetting::Current_Stars);
    GlobalFunctions::AddGameXP(GameSetting::Current_XP - field(before, 3));
    GlobalFunctions::AddGems(GameSetting::Current_Gems - field(before, 4));
    GlobalFunctions::AddCoins(GameSetting::Current_Coins - field(before, 2));
    // Despite their names, the setTotal calls here are handed the gain over the old record, not a
    // full total.
    LevelsSet::setTotalCustomersServed(GameSetting::customersServed - field(before, 5));
    LevelsSet::setTotalDishesServed(GameSetting::dishesServed - field(before, 6));
    GlobalFunctions::setTotalGemsPerRestaurant(GameSetting::Current_Gems - field(before, 4));
    GlobalFunctions::setTotalCoinsPerRestaurant(GameSetting::Current_Coins - field(before, 2));
}

void GameWin::recordFirstWin(int restaurant, int level) {
    LevelsSet::setCurrentLevelRestaurantArray();
    LevelsSet::setStarsNbrLevels(GameSetting::Current_Stars);
    // Done on the first win only, so a better replay does not count the level as completed again.
    LevelsSet::setNbrCompletedLevelsPerRestaurant();
    GlobalFunctions::AddGameXP(GameSetting::Current_XP);
    GlobalFunctions::AddGems(GameSetting::Current_Gems);
    GlobalFunctions::AddCoins(GameSetting::Current_Coins);
    LevelsSet::setTotalCustomersServed(GameSetting::customersServed);
    LevelsSet::setTotalDishesServed(GameSetting::dishesServed);
    GlobalFunctions::setTotalGemsPerRestaurant(GameSetting::Current_Gems);
    GlobalFunctions::setTotalCoinsPerRestaurant(GameSetting::Current_Coins);
    // The last shop has no successor to unlock. As this runs on a first win only, replaying a
    // shop's last level does not raise the popup again.
    if (isLastLevel(restaurant, level) && restaurant < GameConstant::RestaurantsNumber) {
        GlobalFunctions::UnlockRestaurant(restaurant + 1);
        store().setInt(PreferenceKeys::NewRestaurantUnlockedPopup, 1);
    }
}

void GameWin::leaveTo(const std::string& scene) {
    // Set first, so further presses and a late video answer find the screen already leaving.
    destination_ = scene;
    startRoutine(GlobalFunctions::LoadNewScene(scene));
}
