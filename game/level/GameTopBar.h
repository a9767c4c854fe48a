#pragma once
// The in-level top bar: coins against the star thresholds, the level clock or the customers still to
// come, the experience earned, and the level-type icons.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class GameTopBar : public eng::Behaviour {
  public:
    static inline eng::Ref<GameTopBar> instance;

    eng::Ref<eng::Text> txtCoins;
    eng::Ref<eng::Text> txtCoinsXP;
    eng::Ref<eng::Text> txtCUS_NUM;
    eng::Ref<eng::Image> CoinBar;
    eng::Ref<eng::Image> imgStar1, imgStar2, imgStar3;
    std::string imgStarReplacer = "Images/star_on";
    eng::Ref<eng::Image> imgTimeProccess;
    int countCustomer = 0;
    eng::Ref<eng::SceneObject> LevelTypeContainer;
    eng::Ref<eng::Text> txtCashRegister;  // optional

    void updateProgressCoin();
    void updateCurrentXP(int number);
    void updateProcess();
    void CountDownTimer();
    void InvokeCountTime();

    static constexpr const char* kClockTimer = "CountDownTimer";

  protected:
    void onEnable() override { instance = this; }
    void start() override;

  private:
    void starBurst(eng::Image* mark);
};
