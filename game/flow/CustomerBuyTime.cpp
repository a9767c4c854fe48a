/*
 * Runs the offer to continue a level that was about to be lost. Enabling the object resets the
 * choice and fills in the texts; the player then pays gems, watches a video or declines. Both ways
 * of accepting end in continueGame, which grants what GameSetting::gameLoseType calls for and sets
 * the game playing again. decided_ lets just one choice take effect per showing, and the level's
 * counters are shared through GameSetting and the top bar.
 */
#include "game/flow/CustomerBuyTime.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/StoreTransaction.h"
#include "game/audio/SoundManager.h"
#include "game/contract/ObjectNames.h"
#include "game/contract/Tags.h"
#include "game/data/GameConstant.h"
#include "game/data/GameSetting.h"
#include "game/flow/VideoAds.h"
#include "game/level/CookingTimer.h"
#include "game/level/CountTimeOrder.h"
#include "game/level/GameTopBar.h"
#include "game/level/PlayerController.h"
#include "game/level/RestaurantManager.h"
#include "game/progress/GlobalFunctions.h"

namespace {
void fillBar(float amount) {
    if (GameTopBar* bar = GameTopBar::instance.get())
        if (bar->imgTimeProccess) bar->imgTimeProccess->setFillAmount(amount);
}

// Raises the level's total and the number still to come together, since the bar's fill is the
// ratio of the two.
void addCustomers(int count) {
    GameSetting::CUS_NUM += count;
    if (GameTopBar* bar = GameTopBar::instance.get()) bar->countCustomer += count;
}

int customersToCome() {
    GameTopBar* bar = GameTopBar::instance.get();
    return bar ? bar->countCustomer : 0;
}
}  // namespace

void CustomerBuyTime::onEnable() {
    decided_ = false;
    showGoalText();
    showReason();
    // The video and decline buttons exclude each other here: with a video already counted,
    // LoseGame appears in place of WatchVideo.
    const bool videoAllowed = GlobalFunctions::GetCustomerBuyTimeVideo() <= 0;
    if (WatchVideo) WatchVideo->setActive(videoAllowed);
    if (LoseGame) LoseGame->setActive(!videoAllowed);
    if (BuyTime)
        if (eng::SceneObject* cost = BuyTime->find(names::CustomerCostGems))
            if (auto* text = cost->getComponent<eng::Text>())
                text->text = std::to_string(GameConstant::customerBuyTimeGems);
    if (LevelTypeContainer) GlobalFunctions::ShowLevelTypes(LevelTypeContainer.get());
}

// The goal shown is the highest star threshold reached, or STAR1 below that. With thresholds 100,
// 200 and 300, 250 coins read "250/200" and 50 coins read "50/100".
void CustomerBuyTime::showGoalText() {
    const int c = GameSetting::Current_Coins;
    int target = GameSetting::STAR1;
    if (c >= GameSetting::STAR3)
        target = GameSetting::STAR3;
    else if (c >= GameSetting::STAR2)
        target = GameSetting::STAR2;
    // Negative coins are set to 0 in the shared setting itself, not just in the label.
    if (GameSetting::Current_Coins < 0) GameSetting::Current_Coins = 0;
    if (Goal) Goal->text = std::to_string(GameSetting::Current_Coins) + "/" + std::to_string(target);
}

void CustomerBuyTime::showReason() {
    const char* reason = "";
    const char* offer = "";
    // The same test as in moreTimeOrCustomer, so the offer names what that method grants. The
    // amounts are written out in these texts while the time and the customers of case 1 are
    // granted from GameConstant, so change them together.
    const bool timed = GameSetting::TIME_LEVEL > 0;
    switch (GameSetting::gameLoseType) {
        case 1:
            reason = "No more customers today!";
            offer = "+2 customers";
            break;
        case 2:
            reason = "Time is up!";
            offer = "+30 seconds";
            break;
        case 3:
            reason = "Something got ruined!";
            offer = timed ? "No more damage, +30 seconds" : "No more damage, +1 customer";
            break;
        case 4:
            reason = "A customer walked out!";
            offer = timed ? "Fresh patience, +30 seconds" : "Fresh patience, +1 customer";
            break;
        default:
            break;
    }
    if (Reason) Reason->text = reason;
    if (Offer) Offer->text = offer;
}

void CustomerBuyTime::BuyGemAndContinue() {
    if (decided_) return;
    SoundManager::instance()->SoundButtonClick();
    // decided_ is still false here, so a player short of gems can still choose another way out.
    if (!GlobalFunctions::checkEnoughGems(GameConstant::customerBuyTimeGems)) return;
    // Lives to the end of the function, so the payment and the continue fall within one
    // transaction.
    eng::StoreTransaction buying;
    GlobalFunctions::SubtractGems(GameConstant::customerBuyTimeGems);
    continueGame();
}

void CustomerBuyTime::ShowRewardedVideo() {
    if (decided_) return;
    SoundManager::instance()->SoundButtonClick();
    if (GlobalFunctions::GetCustomerBuyTimeVideo() > 0) return;
    // The answer can arrive after this screen is gone, so the callback holds a Ref and checks it
    // before use.
    eng::Ref<CustomerBuyTime> self(this);
    VideoAds::showRewarded([self](eng::AdResult result) {
        if (CustomerBuyTime* offer = self.get()) offer->HandleShowResult(result);
    });
    // Counted on request, whatever the result, which is what closes the video choice the next time
    // the offer opens.
    GlobalFunctions::AddCustomerBuyTimeVideo(1);
}

void CustomerBuyTime::HandleShowResult(eng::AdResult result) {
    if (!VideoAds::finished(result)) return;
    eng::log::info("Video completed - Offer a reward to the player");
    // The player may have paid in gems or given up while the video was up.
    if (!decided_ && object().activeSelf()) continueGame();
}

void CustomerBuyTime::LoseAndHide() {
    if (decided_) return;
    decided_ = true;
    SoundManager::instance()->SoundButtonClick();
    // Set before the check below, so the level controller runs it with the offer already used up.
    GameSetting::customerBuyTimeActivated = true;
    if (RestaurantManager* manager = RestaurantManager::instance.get()) manager->checkGameWinGameLose();
    object().setActive(false);
}

void CustomerBuyTime::continueGame() {
    decided_ = true;
    GameSetting::customerBuyTimeActivated = true;
    RestaurantManager* manager = RestaurantManager::instance.get();
    // Read once, so the grant and the follow-up steps below go by the same reason.
    const int loss = GameSetting::gameLoseType;
    switch (loss) {
        case 1:
            addCustomers(GameConstant::customerBuyTimeCustomers);
            fillBar(1);
            break;
        case 2:
            // The clock gets its extra time before counting is started again.
            GameSetting::currentTimeLevel += GameConstant::customerBuyTimeRecieve;
            fillBar(1);
            if (GameTopBar* bar = GameTopBar::instance.get()) bar->InvokeCountTime();
            break;
        case 3:
            // Clearing the count is not enough by itself: food still on the stations could burn
            // right after the continue, so its clocks are stopped too.
            GameSetting::foodBurned = 0;
            stopBurning();
            moreTimeOrCustomer();
            break;
        case 4:
            moreTimeOrCustomer();
            break;
        default:
            break;
    }
    // Comes after the grants, so customers are brought in with the raised counts in place. A
    // reason outside 1 to 4 grants nothing, yet the game still resumes.
    if (loss >= 1 && loss <= 4 && manager) manager->InitChar();
    if (loss == 4) restartWaitingCustomers();
    GameSetting::_gameState = GameState::isPlaying;
    object().setActive(false);
}

// A level without a time limit gets one customer, a timed one gets seconds. With 10 customers in
// all and none to come, the bar shows 1/11; with 10 of 120 seconds left and a grant of 30, it
// shows 40/120.
void CustomerBuyTime::moreTimeOrCustomer() {
    if (GameSetting::TIME_LEVEL <= 0) {
        addCustomers(1);
        // Keeps the division from a zero total; in the timed branch TIME_LEVEL is already known to
        // be positive.
        if (GameSetting::CUS_NUM > 0)
            fillBar(static_cast<float>(customersToCome()) / static_cast<float>(GameSetting::CUS_NUM));
    } else {
        GameSetting::currentTimeLevel += GameConstant::customerBuyTimeRecieve;
        fillBar(static_cast<float>(GameSetting::currentTimeLevel) /
                static_cast<float>(GameSetting::TIME_LEVEL));
    }
}

void CustomerBuyTime::stopBurning() {
    // Every clock on the stations is done and gone: what is cooking now is ready and can no longer
    // burn, and it can still be moved onto a plate.
    for (eng::SceneObject* item : eng::Engine::current().findAllWithTag(Tags::CookedItem)) {
        eng::SceneObject* clock = item->find(names::Clock);
        if (!clock) continue;
        // A clock without a CookingTimer has nothing to finish, so it is just hidden.
        if (auto* timer = clock->getComponent<CookingTimer>())
            timer->finishForGood();
        else
            clock->setActive(false);
    }
}

void CustomerBuyTime::restartWaitingCustomers() {
    for (eng::SceneObject* customer : eng::Engine::current().findAllWithTag(Tags::Player)) {
        auto* pc = customer->getComponent<PlayerController>();
        // Only customers with an open order banner are waiting; the others have no patience to
        // give back.
        if (!pc || !pc->_OrderBanner || !pc->_OrderBanner->activeSelf()) continue;
        if (auto* clock = pc->_OrderBanner->getComponent<CountTimeOrder>()) clock->ResetTime = true;
        pc->_timeLeft = 0;
    }
    // The count starts over, so the walkouts behind this loss do not carry into the continued run.
    GameSetting::customersLeftUnserved = 0;
}
