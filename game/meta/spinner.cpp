/*
 * Turns the wheel one fixed step at a time and lets the needle settle the spin at rest. Reset arms
 * a spin; fixedUpdate speeds up until round1 is set, brakes until multiplier is no longer
 * positive, then calls checkNeedlePosition once and shows the buttons again.
 */
#include "game/meta/spinner.h"

#include "engine/core/Engine.h"
#include "engine/time/Random.h"
#include "game/audio/SoundManager.h"
#include "game/meta/needle.h"

void spinner::start() {
    if (!audio) audio = object().getComponent<eng::AudioSource>();
    reducer = eng::Random::range(kMinReducer, kMaxReducer);
}

void spinner::Reset() {
    multiplier = 1;
    reducer = eng::Random::range(kMinReducer, kMaxReducer);
    round1 = false;
    isStoped = false;
    prizeDue = true;
    cancelInvoke(HideButtonsTimer);
    invoke(HideButtonsTimer, 0.1, [this] {
        if (spinBtn) showButtons(false);
    });
    if (audio) audio->play();
}

void spinner::fixedUpdate() {
    if (multiplier > 0) {
        if (multiplier < kPitchSpeed && audio) audio->setPitch(multiplier * 0.5f);
        object().setLocalRotation(object().localRotation() + multiplier);
    } else {
        if (spinBtn) showButtons(true);
        // isStoped begins as true, so the opening run never asks the needle; only Reset clears it.
        if (!isStoped)
            if (needleObj)
                if (auto* n = needleObj->getComponent<needle>()) n->checkNeedlePosition();
        isStoped = true;
        if (audio) audio->stop();
    }
    if (multiplier < kTopSpeed && !round1) {
        multiplier += kSpeedUp;
    } else {
        // round1 stays true at rest, which keeps the speed-up branch from starting the wheel
        // again.
        round1 = true;
        // Braking from 20 takes about 40 steps with a reducer of 0.5 and about 2000 with 0.01.
        if (multiplier > 0) multiplier -= reducer;
    }
}

void spinner::showButtons(bool shown) {
    if (spinBtn) spinBtn->object().setActive(shown);
    if (closeBtn) closeBtn->object().setActive(shown);
}

void spinner::closeWheel() {
    SoundManager::instance()->SoundButtonClick();
    eng::destroy(popup ? popup.get() : &object());
}

void spinner::closeCongrats() {
    SoundManager::instance()->SoundButtonClick();
    if (CongratsPopup) CongratsPopup->setActive(false);
}

void spinner::back() {
    if (CongratsPopup && CongratsPopup->activeSelf())
        closeCongrats();
    else if (closeBtn && closeBtn->object().activeInHierarchy())
        closeWheel();
}
