/*
 * Shows the level's running totals from GameSetting as texts, bar fills and star marks. TIME_LEVEL
 * picks the mode: above zero, a one-second timer drives the number and the time bar; otherwise the
 * bar follows countCustomer through updateProcess. Either way, running out makes RestaurantManager
 * check for a win or a loss.
 */
#include "game/level/GameTopBar.h"

#include "engine/core/Engine.h"
#include "game/contract/TemplatePaths.h"
#include "game/data/GameSetting.h"
#include "game/level/RestaurantManager.h"
#include "game/progress/GlobalFunctions.h"
#include "game/tutorial/TutorialController.h"

void GameTopBar::start() {
    GameSetting::currentTimeLevel = GameSetting::TIME_LEVEL;
    if (GameSetting::TIME_LEVEL <= 0) {
        if (txtCUS_NUM) txtCUS_NUM->text = std::to_string(GameSetting::CUS_NUM);
    } else {
        if (txtCUS_NUM) txtCUS_NUM->text = std::to_string(GameSetting::currentTimeLevel);
        InvokeCountTime();
    }
    if (txtCoins) txtCoins->text = "0/" + std::to_string(GameSetting::STAR1);
    updateCurrentXP(0);
    if (LevelTypeContainer) GlobalFunctions::ShowLevelTypes(LevelTypeContainer.get());
}

void GameTopBar::InvokeCountTime() {
    // Dropping the old timer first keeps a repeated call from counting twice as fast. One tick
    // then runs at once, so a 60-second level shows 59 right away unless the clock is held.
    cancelInvoke(kClockTimer);
    CountDownTimer();
    invokeRepeating(kClockTimer, 1, 1, [this] { CountDownTimer(); });
}

void GameTopBar::starBurst(eng::Image* mark) {
    if (mark)
        eng::Engine::current().templates().instantiate(TemplatePaths::StarParticles, mark->objectPtr(),
                                                       eng::Layout::Reset);
}

void GameTopBar::updateProgressCoin() {
    const int c = GameSetting::Current_Coins;
    const int s1 = GameSetting::STAR1, s2 = GameSetting::STAR2, s3 = GameSetting::STAR3;
    float fill = 0;
    int goal = s1;
    int reached = 0;
    // The first star sits at 0.6 of the bar, the second at 0.75. With thresholds 100, 200 and 300,
    // 150 coins give 0.6 + 0.15 * 50 / 100 = 0.675.
    if (c < s1) {
        fill = s1 > 0 ? 0.6f * static_cast<float>(c) / static_cast<float>(s1) : 0;
    } else if (c < s2) {
        reached = 1;
        // This branch needs s1 <= c < s2, so the divisor cannot be zero; the same holds for the
        // next one.
        fill = 0.6f + 0.15f * static_cast<float>(c - s1) / static_cast<float>(s2 - s1);
    } else if (c < s3) {
        reached = 2;
        goal = s2;
        fill = 0.75f + 0.15f * static_cast<float>(c - s2) / static_cast<float>(s3 - s2);
    } else {
        reached = 3;
        goal = s3;
        fill = static_cast<float>(c) / static_cast<float>(s3);
    }
    if (CoinBar) CoinBar->setFillAmount(fill);
    eng::Image* marks[3] = {imgStar1.get(), imgStar2.get(), imgStar3.get()};
    // Sets every reached mark, since one payment can pass two thresholds at once; only the highest
    // gets the burst.
    for (int i = 0; i < reached; ++i)
        if (marks[i]) marks[i]->sprite = imgStarReplacer;
    if (reached > 0) starBurst(marks[reached - 1]);
    // Written back, not just displayed, so a penalty leaves no debt: 5 coins less 10 become 0.
    if (c <= 0) GameSetting::Current_Coins = 0;
    const int shown = GameSetting::Current_Coins;
    if (txtCoins) txtCoins->text = std::to_string(shown) + "/" + std::to_string(goal);
    if (txtCashRegister) txtCashRegister->text = "$" + std::to_string(shown);
}

void GameTopBar::updateCurrentXP(int number) {
    // Zero only refreshes the text, as start does.
    if (number > 0) GameSetting::Current_XP += number;
    if (txtCoinsXP) txtCoinsXP->text = std::to_string(GameSetting::Current_XP);
}

void GameTopBar::updateProcess() {
    if (GameSetting::CUS_NUM <= 0 || !imgTimeProccess) return;
    if (GameSetting::TIME_LEVEL > 0) return;  // the bar is the level clock on timed levels
    float x = static_cast<float>(countCustomer) / static_cast<float>(GameSetting::CUS_NUM);
    // An empty bar at 0 does not end the level; the check waits until the count drops below zero.
    if (x < 0) {
        imgTimeProccess->setFillAmount(0);
        if (RestaurantManager* m = RestaurantManager::instance.get()) m->checkGameWinGameLose();
        return;
    }
    imgTimeProccess->setFillAmount(x);
}

void GameTopBar::CountDownTimer() {
    GameState state = GameSetting::_gameState;
    // The timer keeps firing while held, but these ticks take no time off.
    if (state == GameState::isPause || state == GameState::isGameover || TutorialController::isTutorial)
        return;
    if (GameSetting::TIME_LEVEL > 0 && imgTimeProccess)
        imgTimeProccess->setFillAmount(imgTimeProccess->fillAmount() -
                                       1.0f / static_cast<float>(GameSetting::TIME_LEVEL));
    GameSetting::currentTimeLevel -= 1;
    if (txtCUS_NUM) txtCUS_NUM->text = std::to_string(GameSetting::currentTimeLevel);
    if (GameSetting::currentTimeLevel < 0) {
        GameSetting::currentTimeLevel = 0;
        if (imgTimeProccess) imgTimeProccess->setFillAmount(0);
        if (txtCUS_NUM) txtCUS_NUM->text = "0";
    }
    if (GameSetting::currentTimeLevel == 0) {
        // Stops the ticks before the check, so time running out is reported once.
        cancelInvoke(kClockTimer);
        if (RestaurantManager* m = RestaurantManager::instance.get()) m->checkGameWinGameLose();
    }
}
