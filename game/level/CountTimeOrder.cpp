/*
 * Drains an order's clock picture frame by frame and swaps its sprite once at each mark. The
 * image's own fill is the working value, and imageFillAmount is a copy of it.
 */
#include "game/level/CountTimeOrder.h"

#include "engine/time/Time.h"
#include "game/data/GameSetting.h"
#include "game/tutorial/TutorialController.h"

void CountTimeOrder::onEnable() {
    state50 = false;
    state25 = false;
    imageFillAmount = 1;
    if (img) {
        img->setFillAmount(1);
        img->sprite = kFullSprite;
    }
}

void CountTimeOrder::update() {
    if (!img) return;
    // Handled before the marks, so they are tested against the refilled picture.
    if (ResetTime) {
        img->sprite = kFullSprite;
        img->setFillAmount(1);
        ResetTime = state50 = state25 = false;
    }
    if (img->fillAmount() < 0.5f && !state50) {
        img->sprite = kHalfSprite;
        state50 = true;
    }
    if (img->fillAmount() < 0.25f && !state25) {
        img->sprite = kDangerSprite;
        state25 = true;
    }
    GameState state = GameSetting::_gameState;
    if (TutorialController::isTutorial || state == GameState::isPause || state == GameState::isGameover)
        return;
    float wait = _TimeWait > 0 ? _TimeWait : 1;
    // With _fillmount 1 and a wait of 20 seconds, the half mark comes after about 10.
    img->setFillAmount(img->fillAmount() - _fillmount / wait * eng::Time::deltaTime());
    imageFillAmount = img->fillAmount();
}
