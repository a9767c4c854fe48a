/*
 * Watches one CookingTimer and warns as a cooked item nears burning. update derives the seconds
 * left and an urgency from 0 to 1, show turns them into glow, smoke and dial size, and beeps mark
 * the last seconds. Without a timer, update does nothing.
 */
#include "game/level/BurnWarning.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManager.h"
#include "game/data/GameSetting.h"

void BurnWarning::update() {
    CookingTimer* clock = timer.get();
    if (!clock) return;
    // Comparing with the count last seen plays the puff once per rise, not on every frame after a
    // burn.
    if (clock->burns > burnsSeen_) {
        burnsSeen_ = clock->burns;
        if (eng::ParticleBurst* p = puff.get()) p->play();
    }
    // A finished item waiting on its pan: the clock still shows, now counting towards the burn.
    counting_ = clock->isDone && clock->isActiveAndEnabled() && clock->_foodOption == FoodOption::CookedFood;
    secondsLeft_ = counting_ ? std::max(0.0f, clock->_timeNum - clock->_timeCook) : 0;
    // With a burn time of 10 s and 7.5 s gone, 2.5 s remain and the urgency is 0.75.
    const float urgency =
        counting_ && clock->_timeNum > 0 ? std::clamp(1 - secondsLeft_ / clock->_timeNum, 0.0f, 1.0f) : 0;
    show(counting_, urgency);

    const bool lastSeconds = counting_ && secondsLeft_ <= kWarningSeconds;
    if (!lastSeconds) {
        // Zero matches no beeping second, so the next countdown starts afresh.
        lastBeep_ = 0;
        return;
    }
    // One beep as each of the last seconds begins (3, 2, 1), never while the level stands still.
    const int second = static_cast<int>(std::ceil(secondsLeft_));
    // Rounding up makes 2.4 s left count as second 3. A pause does not record the second, so its
    // beep is still due when play resumes.
    if (second > 0 && second != lastBeep_ && GameSetting::_gameState == GameState::isPlaying) {
        lastBeep_ = second;
        if (!warningClip.empty()) SoundManager::PlaySound(&object(), warningClip);
    }
}

void BurnWarning::show(bool counting, float urgency) {
    CookingTimer* clock = timer.get();
    const float t = static_cast<float>(eng::Time::time());
    // Throbs faster as the end nears.
    const float throb = 0.5f + 0.5f * std::sin(t * (5.0f + 12.0f * urgency));
    if (eng::SceneObject* g = glow.get()) {
        if (g->activeSelf() != counting) g->setActive(counting);
        if (counting) {
            g->setLocalScale(1.0f + 0.12f * throb * (0.4f + urgency));
            if (auto* img = g->getComponent<eng::Image>())
                img->color.a = 0.35f + 0.5f * urgency * (0.6f + 0.4f * throb);
        }
    }
    if (eng::ParticleBurst* s = smoke.get()) {
        const bool smoking = counting && secondsLeft_ <= kWarningSeconds;
        if (smoking != s->object().activeSelf()) s->object().setActive(smoking);
    }
    // One more pass after counting ends puts the dial back to 1; after that its scale is left
    // alone.
    if (clock && (counting || wasCounting_))
        clock->object().setLocalScale(counting ? kDialScale + 0.25f * urgency * throb : 1.0f);
    wasCounting_ = counting;
}
